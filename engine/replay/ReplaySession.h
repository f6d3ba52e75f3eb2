#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/PlatformEvents.h"
#include "engine/replay/ReplayFrame.h"

namespace engine {

class ReplayWriter;
struct ReplayHeader;

// The session's recording or replay, seen from the frame: what the platform reported, what
// the main-thread queue delivered and every value taken from outside go into the recording,
// or come out of the replay in their place, so the game meets the same session again.
class ReplaySession {
public:
    static ReplaySession& Instance();

    bool StartRecording(const std::filesystem::path& file, const ReplayHeader& header);
    // Replays from now on: each frame is fed before it runs.
    void StartReplaying(const std::filesystem::path& file);
    void Feed(ReplayFrame frame);
    // Ends the recording (its closing mark) or the replay.
    void Stop();

    bool Recording() const;
    // Whether the last recording could not be started or lost frames to a failed write.
    bool RecordingLost() const;
    bool Replaying() const { return _replaying; }
    // The file this session records into or replays; empty when neither.
    const std::filesystem::path& File() const { return _file; }
    // A note for fault reports: " (replay: FILE)", or nothing.
    std::string FaultNote() const;
    // How the replay stopped meeting the recording, empty while it matches.
    const std::string& Divergence() const { return _divergence; }

    // Step 2: the platform's report for this frame, or the recorded one while replaying. A
    // recorded resize keeps the output's new size.
    const PlatformEvents& Filter(const PlatformEvents& live, int outputWidth, int outputHeight);
    // The output size the replayed frame's resize came to; nothing when it has none.
    std::optional<std::pair<int, int>> RecordedResize() const;
    // A value from outside the game (`kind` names it): made by `produce` and recorded, or the
    // recorded one while replaying.
    std::string Outside(std::string_view kind, const std::function<std::string()>& produce);
    // A step the host took between frames that no input shows (a test setting the hero's
    // hit points): recorded before the next frame, and given back by TakeHostSteps before the
    // same frame while replaying.
    void RecordHostStep(std::string_view kind, std::string value);
    std::vector<std::string> TakeHostSteps(std::string_view kind);
    // After the frame: records it.
    void EndFrame(float delta);

private:
    ReplaySession();
    ~ReplaySession();
    void diverge(std::string what);

    std::unique_ptr<ReplayWriter> _writer;
    std::filesystem::path _file;
    bool _replaying = false;
    ReplayFrame _frame;
    size_t _nextOutside = 0;
    long _framesFed = 0;
    std::string _divergence;
};

}  // namespace engine
