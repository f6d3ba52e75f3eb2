#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::sim {

enum class AdKind { RewardVideo, Banner };

// How one kind of ad of one network behaves: how long a load takes and which fault to play.
struct AdBehaviour {
    // A load answers after a delay picked uniformly in [loadDelayMinMs, loadDelayMaxMs].
    int loadDelayMinMs = 300;
    int loadDelayMaxMs = 1500;
    bool noFill = false;             // the load answers with the no-fill error
    bool loadError = false;          // the load answers with a network error
    bool renderError = false;        // show fails: the ad never comes on screen
    bool closeBeforeReward = false;  // the video closes half-way, before it pays out
    bool unverifiedReward = false;   // the reward callback says "not verified"
    // Name of a callback (e.g. "OnRewardVerify") delivered a second time; empty for none.
    std::string deliverTwice;
    // Name of a callback held back by `delaySeconds` of stage time; empty for none.
    std::string delayCallback;
    double delaySeconds = 12.0;
};

struct NetworkSettings {
    int initDelayMs = 200;     // the SDK reports itself initialised after this long
    bool initFails = false;    // the SDK never becomes initialised
    bool uploadFails = false;  // user-action uploads answer with an error (TapTap)
    AdBehaviour rewardVideo;
    AdBehaviour banner;

    const AdBehaviour& For(AdKind kind) const;
};

// How shown ads play on the stage. Seconds of stage time (what the host feeds AdStage::Advance).
struct PresentationSettings {
    double videoSeconds = 5.0;
    double closableAfterSeconds = 5.0;  // the close button appears after this long
    double validShowSeconds = 1.0;      // an ad on screen this long counts as a valid display
    bool autoClose = false;             // a finished video closes itself (headless hosts)
};

// The fault-injection settings of the simulated ad networks (resources/Config/ads.json or the
// file given with --ads-config). Every member is optional in the file; see ads.json for the shape.
struct AdSettings {
    PresentationSettings presentation;
    NetworkSettings taptap;
    NetworkSettings mediation;

    // Reads settings from JSON text. Malformed text gives the defaults; a member of the wrong
    // type or out of range keeps its default. Every problem is logged at error level with
    // `source` and the member's path, or handed to `problems` instead when it is given (the
    // caller then decides what they mean); unknown members are logged as warnings.
    static AdSettings Parse(std::string_view json, std::string_view source,
                            std::vector<std::string>* problems = nullptr);
    // Reads the file; a missing or unreadable file is a problem as above and gives the defaults.
    static AdSettings LoadFile(const std::filesystem::path& file,
                               std::vector<std::string>* problems = nullptr);
    // resources/Config/ads.json under engine::Paths::ResourceRoot().
    static std::filesystem::path DefaultPath();
    static AdSettings LoadDefault();
};

}  // namespace sdk::sim
