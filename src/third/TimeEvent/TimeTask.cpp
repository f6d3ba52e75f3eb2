/*
 * Stores the delay twice, as the running countdown and as the interval to re-arm with; the shorter
 * constructor forwards with repeat set.
 */
#include "third/TimeEvent/TimeTask.h"

#include <utility>

namespace Tezmo {

TimeTask::TimeTask(float timeDelay, bool repeat, TimeTaskDelegate timeTaskCallBack)
    : _timeDelay(timeDelay),
      _timeDelayOnly(timeDelay),
      _repeat(repeat),
      _timeTaskCallBack(std::move(timeTaskCallBack)) {}

TimeTask::TimeTask(float timeDelay, TimeTaskDelegate timeTaskCallBack)
    : TimeTask(timeDelay, true, std::move(timeTaskCallBack)) {}

}  // namespace Tezmo
