#include "engine/replay/ReplaySession.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/replay/ReplayHeader.h"
#include "engine/replay/ReplayWriter.h"

namespace engine {

ReplaySession& ReplaySession::Instance() {
    static ReplaySession session;
    return session;
}

ReplaySession::ReplaySession() : _writer(std::make_unique<ReplayWriter>()) {}

ReplaySession::~ReplaySession() = default;

bool ReplaySession::StartRecording(const std::filesystem::path& file, const ReplayHeader& header) {
    Stop();
    if (!_writer->Open(file, header)) return false;
    _file = file;
    _frame = {};
    Log::SetFaultNote(FaultNote());
    Log::Info("replay: recording this session into {}", file.string());
    return true;
}

void ReplaySession::StartReplaying(const std::filesystem::path& file) {
    Stop();
    _file = file;
    _replaying = true;
    _framesFed = 0;
    _divergence.clear();
    Log::SetFaultNote(FaultNote());
}

void ReplaySession::Feed(ReplayFrame frame) {
    _frame = std::move(frame);
    _nextOutside = 0;
    ++_framesFed;

    MainThreadQueue::Instance().ExpectNextDrain(_frame.delivered);
}

void ReplaySession::Stop() {
    _writer->Close();
    if (_replaying) MainThreadQueue::Instance().ExpectNextDrain(std::nullopt);
    _replaying = false;
    _file.clear();
    Log::SetFaultNote({});
}

bool ReplaySession::Recording() const {
    return _writer->IsOpen();
}

bool ReplaySession::RecordingLost() const {
    return _writer->Lost();
}

std::string ReplaySession::FaultNote() const {
    if (_file.empty()) return {};
    return " (replay: " + _file.string() + ")";
}

const PlatformEvents& ReplaySession::Filter(const PlatformEvents& live, int outputWidth,
                                            int outputHeight) {
    if (_replaying) return _frame.events;
    if (Recording()) {
        _frame.events = live;
        _frame.outputWidth = live.resized ? outputWidth : 0;
        _frame.outputHeight = live.resized ? outputHeight : 0;
    }
    return live;
}

std::optional<std::pair<int, int>> ReplaySession::RecordedResize() const {
    if (!_replaying || !_frame.events.resized || _frame.outputWidth <= 0) return std::nullopt;
    return std::pair{_frame.outputWidth, _frame.outputHeight};
}

std::string ReplaySession::Outside(std::string_view kind,
                                   const std::function<std::string()>& produce) {
    if (_replaying) {
        if (_nextOutside < _frame.outside.size() && _frame.outside[_nextOutside].first == kind)
            return _frame.outside[_nextOutside++].second;
        diverge("frame " + std::to_string(_framesFed) + " asked for a " + std::string(kind) +
                " the recording does not hold there");
        return produce();
    }
    std::string value = produce();
    if (Recording()) _frame.outside.emplace_back(std::string(kind), value);
    return value;
}

void ReplaySession::RecordHostStep(std::string_view kind, std::string value) {
    if (Recording()) _frame.outside.emplace_back(std::string(kind), std::move(value));
}

std::vector<std::string> ReplaySession::TakeHostSteps(std::string_view kind) {
    std::vector<std::string> steps;
    if (!_replaying) return steps;
    while (_nextOutside < _frame.outside.size() && _frame.outside[_nextOutside].first == kind)
        steps.push_back(_frame.outside[_nextOutside++].second);
    return steps;
}

void ReplaySession::EndFrame(float delta) {
    if (_replaying) {
        const MainThreadQueue& queue = MainThreadQueue::Instance();
        if (queue.MissedLastDrain())
            diverge("frame " + std::to_string(_framesFed) +
                    " waited in vain for an answer the recording delivered there");
        if (const size_t lost = queue.LostLastDrain(); lost > 0) {
            Log::Info(
                "replay: frame {}: {} answer(s) the recording delivered there never came; "
                "their senders had let the ad go",
                _framesFed, lost);
        }
        return;
    }
    if (!Recording()) return;
    _frame.delta = delta;
    _frame.delivered = MainThreadQueue::Instance().LastDrained();
    _writer->Append(_frame);
    _frame.outside.clear();
    _frame.events = {};
}

void ReplaySession::diverge(std::string what) {
    if (!_divergence.empty()) return;
    _divergence = std::move(what);
    Log::Warning("replay: {}", _divergence);
}

}  // namespace engine
