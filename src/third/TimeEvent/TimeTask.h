#pragma once

#include "third/TimeEvent/TimeTaskDelegate.h"

namespace Tezmo {

// One scheduled call: fires when its delay has run down, then re-arms if it repeats.
class TimeTask {
public:
    TimeTask(float timeDelay, bool repeat, TimeTaskDelegate timeTaskCallBack);
    // A repeating task.
    TimeTask(float timeDelay, TimeTaskDelegate timeTaskCallBack);

    // Seconds of game time left until the task fires.
    float timeDelay() const { return _timeDelay; }
    void timeDelay(float value) { _timeDelay = value; }
    // The full interval a repeating task re-arms with.
    float timeDelayOnly() const { return _timeDelayOnly; }
    bool repeat() const { return _repeat; }
    void repeat(bool value) { _repeat = value; }
    const TimeTaskDelegate& timeTaskCallBack() const { return _timeTaskCallBack; }

private:
    float _timeDelay;
    float _timeDelayOnly;
    bool _repeat;
    TimeTaskDelegate _timeTaskCallBack;
};

}  // namespace Tezmo
