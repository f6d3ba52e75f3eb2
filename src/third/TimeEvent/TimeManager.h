#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "manager/IGameManager.h"
#include "third/TimeEvent/TimeTask.h"
#include "third/TimeEvent/TimeTaskDelegate.h"

namespace Tezmo {

// Delayed and repeating calls on game time, ticked once per frame after the scene and views.
class TimeManager : public IGameManager {
public:
    void AddTask(float timeDelay, bool repeat, const TimeTaskDelegate& timeTaskCallback);
    // Ignores a null task and a task object that is already scheduled.
    void AddTask(const std::shared_ptr<TimeTask>& taskToAdd);
    // Removes the first task whose callback equals `taskToRemove`; false when none does.
    bool RemoveTask(const TimeTaskDelegate& taskToRemove);
    bool HasTask(const TimeTaskDelegate& timeTaskCallback) const;
    // The first task with that callback, or null. Its timeDelay and repeat may be changed.
    std::shared_ptr<TimeTask> GetTimeTask(const TimeTaskDelegate& timeTaskCallback) const;

    void OnUpdate() override;
    // Drops every task without calling it.
    void OnRelease() override;

    // Counts every task down by this frame's game time and fires the due ones, in list order.
    void Tick();

    size_t TaskCount() const { return taskList.size(); }

private:
    using TaskList = std::vector<std::shared_ptr<TimeTask>>;

    TaskList::const_iterator FindTask(const TimeTaskDelegate& timeTaskCallback) const;
    // Removes this task object if it is still listed; `expectedAt` is where it usually is.
    void Erase(const std::shared_ptr<TimeTask>& task, size_t expectedAt);
    static void Fire(const TimeTask& task);

    TaskList taskList;
};

}  // namespace Tezmo
