/*
 * Counts scheduled calls down by the frame's delta time and fires those that have run out.
 * Callbacks run inside the loop of Tick and may change the list it walks, so Tick works by index
 * and looks a task up again before erasing it. Tasks are shared, so a caller holding one from
 * GetTimeTask can change its delay or repeat flag while it is scheduled.
 */
#include "third/TimeEvent/TimeManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Tezmo {

void TimeManager::AddTask(float timeDelay, bool repeat, const TimeTaskDelegate& timeTaskCallback) {
    AddTask(std::make_shared<TimeTask>(timeDelay, repeat, timeTaskCallback));
}

void TimeManager::AddTask(const std::shared_ptr<TimeTask>& taskToAdd) {
    if (!taskToAdd) {
        return;
    }
    // Compares task objects, not callbacks: two tasks with equal callbacks may both be listed, and
    // RemoveTask takes out one per call.
    if (std::find(taskList.begin(), taskList.end(), taskToAdd) != taskList.end()) {
        return;
    }
    taskList.push_back(taskToAdd);
}

bool TimeManager::RemoveTask(const TimeTaskDelegate& taskToRemove) {
    const auto found = FindTask(taskToRemove);
    if (found == taskList.end()) {
        return false;
    }
    taskList.erase(found);
    return true;
}

bool TimeManager::HasTask(const TimeTaskDelegate& timeTaskCallback) const {
    return FindTask(timeTaskCallback) != taskList.end();
}

std::shared_ptr<TimeTask> TimeManager::GetTimeTask(const TimeTaskDelegate& timeTaskCallback) const {
    const auto found = FindTask(timeTaskCallback);
    return found == taskList.end() ? nullptr : *found;
}

void TimeManager::OnUpdate() {
    Tick();
}

void TimeManager::OnRelease() {
    taskList.clear();
}

void TimeManager::Tick() {
    const float d = engine::Time::deltaTime();
    size_t i = 0;
    // The count is re-read on every step: callbacks may add, remove or clear tasks.
    while (i < taskList.size()) {
        TimeTask& waiting = *taskList[i];
        if (waiting.timeTaskCallBack().IsExpired()) {
            // Erase takes a reference, and erasing changes the list's own element, so it is given
            // a temporary copy of the pointer.
            Erase(std::shared_ptr<TimeTask>(taskList[i]), i);
            continue;
        }
        // A task added by a callback lands at the end of the list and is reached in this same
        // pass, so this frame's time already counts against it.
        waiting.timeDelay(waiting.timeDelay() - d);
        if (waiting.timeDelay() > 0.0f) {
            ++i;
            continue;
        }
        // A local owner keeps the task alive through its callback, whatever the list does.
        const std::shared_ptr<TimeTask> task = taskList[i];
        Fire(*task);
        // Read after the call: the callback may have changed it.
        if (!task->repeat()) {
            Erase(task, i);
            continue;
        }
        // Restarts from the full interval and drops any overshoot: with 0.1 left, a frame of 0.25
        // and an interval of 1.0, the task fires once and waits 1.0 again.
        task->timeDelay(task->timeDelayOnly());
        ++i;
    }
}

TimeManager::TaskList::const_iterator TimeManager::FindTask(
    const TimeTaskDelegate& timeTaskCallback) const {
    // Two empty delegates compare equal, so without this test an empty argument would match a task
    // that has no callback.
    if (!timeTaskCallback) {
        return taskList.end();
    }
    return std::find_if(taskList.begin(), taskList.end(),
                        [&](const std::shared_ptr<TimeTask>& task) {
                            return task->timeTaskCallBack() == timeTaskCallback;
                        });
}

void TimeManager::Erase(const std::shared_ptr<TimeTask>& task, size_t expectedAt) {
    if (expectedAt < taskList.size() && taskList[expectedAt] == task) {
        taskList.erase(taskList.begin() + static_cast<std::ptrdiff_t>(expectedAt));
        return;
    }
    const auto found = std::find(taskList.begin(), taskList.end(), task);
    if (found != taskList.end()) {
        taskList.erase(found);
    }
}

// An exception stops here so that the remaining tasks still get their turn; the failed task counts
// as fired and re-arms if it repeats.
void TimeManager::Fire(const TimeTask& task) {
    try {
        task.timeTaskCallBack().Invoke();
    } catch (const std::exception& error) {
        engine::Log::Error("TimeManager: timer task failed: {}", error.what());
    } catch (...) {
        engine::Log::Error("TimeManager: timer task failed: unknown exception");
    }
}

}  // namespace Tezmo
