// The desktop host: a portrait window, or a headless run for tests and tools.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Autoplay.h"
#include "FramePacer.h"
#include "Gallery.h"
#include "GameApp.h"
#include "GameDriver.h"
#include "HostOptions.h"
#include "ManPage.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "SessionRecording.h"
#include "StopSignal.h"
#include "config/TableChecker.h"
#include "engine/backend/ErrorDialog.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/ResourceSearch.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/replay/ReplayReader.h"
#include "engine/replay/ReplaySession.h"
#include "sdk/sim/AdRuntime.h"
#include "sdk/sim/AdSettings.h"

namespace {

constexpr float kFixedDelta = 1.0f / 60.0f;
// How long a hidden window sleeps on its events between two frames.
constexpr int kHiddenWaitMs = 250;

// Returns the status it was given, so a caller can report and leave in one statement. Status 2
// marks bad options or unreadable input, 1 a run that went wrong.
int Fail(const std::string& message, int status) {
    std::cerr << "tezmo: " << message << "\n";
    return status;
}

// A fresh directory under the system's temporary folder, removed with this object.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tezmo-autoplay-XXXXXX");
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    // Takes over a directory an earlier process of the same session made.
    explicit TempDirectory(std::filesystem::path path) : _path(std::move(path)) {}
    // Keeps the directory: the session goes on in another process.
    void Release() { _path.clear(); }
    ~TempDirectory() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// How many frames the run lasts; nothing means until the player quits.
std::optional<long> FrameBudget(const host::HostOptions& options) {
    std::optional<long> budget = options.frames;
    if (options.seconds) {
        // Rounds up to whole frames: 1.01 s is 60.6 frames and becomes 61. The small subtraction
        // keeps rounding noise just above a whole number from adding a frame.
        const long fromSeconds =
            static_cast<long>(std::ceil(*options.seconds / kFixedDelta - 1e-6));
        // With both limits given the shorter wins: 100 frames and 1 s give 60.
        budget = budget ? std::min(*budget, fromSeconds) : fromSeconds;
    }
    return budget;
}

// The bot and a script decide how long they play and what they capture: a frame budget or a
// screenshot beside them would be ignored, so it is refused.
std::string PlayLengthClash(const host::HostOptions& options) {
    const char* mode = options.autoplay ? "--autoplay" : !options.script.empty() ? "--script" : "";
    if (*mode == '\0') return {};
    const char* ignored = !options.screenshot.empty() ? "--screenshot"
                          : options.frames            ? "--frames"
                          : options.seconds           ? "--seconds"
                                                      : "";
    if (*ignored == '\0') return {};
    return std::string(ignored) + " cannot be used with " + mode +
           (options.autoplay ? " (the bot plays its runs to the end)"
                             : " (the script's own steps say how long it runs and what it "
                               "captures)");
}

// Why the game cannot start, told where the player will see it: stderr and the log always,
// and a message box when the game was started from a menu with a display to show it on.
int CannotStart(const host::HostOptions& options, const std::string& reason) {
    engine::Log::Error("start: {}", reason);
    std::cerr << "tezmo: " << reason << "\n";
    if (options.noTerminal && !options.headless) {
        std::string sentence = reason;
        if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
        engine::ErrorDialog::Show("Tezmo cannot start", sentence);
    }
    return 1;
}

// Why `path` cannot be read as a folder, or empty when it can.
std::string FolderProblem(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "no such folder " + path;
    if (!std::filesystem::is_directory(path, ec)) return path + " is not a folder";
    return {};
}

// Keeps other processes of the game off the data directory for this session; null once the
// reason this one cannot play in it has been told (status 1). Taken before the log or the
// store is opened there, so a second start disturbs neither.
std::unique_ptr<engine::DataDirectoryLock> LockData(const host::HostOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDirectory(options.dataDir);
    const std::filesystem::path directory = engine::Paths::DataDirectory();
    auto lock = std::make_unique<engine::DataDirectoryLock>(directory);
    if (lock->Busy()) {
        CannotStart(options, "another Tezmo is already running with the data directory " +
                                 directory.string() +
                                 "; close it first, or give this one its own with --data-dir DIR");
        return nullptr;
    }
    if (!lock->Problem().empty())
        std::cerr << "tezmo: " << lock->Problem() << "; playing on without the lock\n";
    return lock;
}

// Empty when the resource root holds the game, else what a player can do about it.
std::string ResourceProblem() {
    const std::string problem = engine::ResourceSearch::Problem(engine::Paths::ResourceRoot());
    if (problem.empty()) return {};
    return "the game's resources are missing: " + problem + " (found through " +
           engine::Paths::ResourceOrigin() +
           "). Reinstall the game, or set TEZMO_RESOURCES to its resources folder.";
}

// `recording`, when given, receives what the session starts from (the save files as found).
void PrepareData(const host::HostOptions& options, engine::ReplayHeader* recording = nullptr) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDirectory(options.dataDir);
    engine::Log::OpenFile(engine::Paths::DataDirectory());
    engine::Log::Info("resources: {} ({})", engine::Paths::ResourceRoot().string(),
                      engine::Paths::ResourceOrigin());
    if (recording) *recording = host::SessionRecording::HeaderFor(options, TEZMO_VERSION, {}, {});
    engine::PlayerPrefs::Open(engine::Paths::DataDirectory());
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    } else {
        engine::Random::SeedFromDevice();
    }
    if (recording) recording->seed = engine::Random::CurrentSeed();
}

// Records the session from its first frame on (values the start-up takes from outside land
// in that frame). Why --record's file cannot be written, or empty.
std::string StartRecording(const host::HostOptions& options, engine::ReplayHeader header,
                           const std::string& defaultScene, std::optional<int> battleSpeed) {
    header.scene = options.scene.empty() ? defaultScene : options.scene;
    header.battleSpeed = battleSpeed;
    return host::SessionRecording::Start(options, header);
}

// Installs the advertising settings the host was given; false (reported) when they cannot be
// used as written: a session meant to meet these faults must not quietly play without them.
bool InstallAds(const host::HostOptions& options) {
    if (options.adsConfig.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(options.adsConfig, ec)) {
        Fail("--ads-config: no such file " + options.adsConfig, 2);
        return false;
    }
    if (!std::filesystem::is_regular_file(options.adsConfig, ec)) {
        Fail("--ads-config: " + options.adsConfig + " is not a file", 2);
        return false;
    }
    std::vector<std::string> problems;
    const auto settings = sdk::sim::AdSettings::LoadFile(options.adsConfig, &problems);
    for (const std::string& problem : problems)
        Fail("--ads-config: " + problem, 2);
    if (!problems.empty()) return false;
    sdk::sim::AdRuntime::Install(settings);
    return true;
}

// A replay meets the networks as recorded, with whatever the recorded session made of its
// settings file.
void InstallRecordedAds(const host::HostOptions& options) {
    if (!options.adsConfig.empty()) sdk::sim::AdRuntime::InstallFromFile(options.adsConfig);
}

// The game, or null once the reason it cannot start has been told (status 1).
// `battleSpeed` (percent) overrides the player's game speed for this run.
std::unique_ptr<Tezmo::GameApp> StartGame(const host::HostOptions& options,
                                          const std::string& defaultScene,
                                          std::optional<int> battleSpeed = std::nullopt) {
    if (const std::string problem = ResourceProblem(); !problem.empty()) {
        CannotStart(options, problem);
        return nullptr;
    }
    std::string failure;
    Tezmo::GameAppOptions settings{
        .headless = options.headless,
        .clearSave = options.clearSave,
        .startScene = options.scene.empty() ? defaultScene : options.scene,
        .language = options.language,
        .battleSpeed = battleSpeed,
        .drawEveryFrame = std::getenv("TEZMO_DRAW_EVERY_FRAME") != nullptr};
    if (options.size) {
        settings.width = options.size->width;
        settings.height = options.size->height;
    }
    auto app = Tezmo::GameApp::Create(settings, &failure);
    if (!app) CannotStart(options, failure);
    return app;
}

// Between two window frames: sleeps to the next deadline, or on the events while hidden.
void PaceWindow(Tezmo::GameApp& app, host::FramePacer& pacer) {
    engine::Backend& backend = app.backend();
    if (backend.IsHidden()) {
        backend.WaitForEvents(kHiddenWaitMs);
        return;
    }
    const double delay = pacer.Delay(app.Now(), backend.PresentsWithVsync());
    if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

// Scripts and the bot play at the normal pace, whatever the player chose.
constexpr int kScriptedSpeed = 100;

int RunScript(const host::HostOptions& options) {
    std::error_code ec;
    if (std::filesystem::exists(options.script, ec) &&
        !std::filesystem::is_regular_file(options.script, ec)) {
        return Fail("--script: " + options.script + " is not a file", 2);
    }
    std::ifstream file(options.script);
    if (!file) return Fail("--script: cannot read " + options.script, 2);
    const host::ParsedScript script = host::ParseScript(file);
    if (file.bad()) return Fail("--script: cannot read " + options.script, 2);
    if (!script.error.empty()) return Fail(options.script + ":" + script.error, 2);
    const auto lock = LockData(options);
    if (!lock) return 1;
    engine::ReplayHeader recording;
    PrepareData(options, &recording);
    if (!InstallAds(options)) return 2;
    if (const std::string error =
            StartRecording(options, std::move(recording), "loading", kScriptedSpeed);
        !error.empty())
        return Fail(error, 2);
    auto app = StartGame(options, "loading", kScriptedSpeed);
    if (!app) return 1;
    host::GameDriver driver(*app);
    const int status = host::ScriptRunner(driver, std::cerr).Run(script.steps);
    app->Quit();
    return host::StopSignal::Requested() ? host::StopSignal::ExitStatus() : status;
}

constexpr const char* kResumeVariable = "TEZMO_AUTOPLAY_RESUME";
constexpr const char* kScratchVariable = "TEZMO_AUTOPLAY_SCRATCH";

// Ends this process and starts the program afresh with the same command line on the same data
// directory, marked as the continuation of an interrupted session.
void Relaunch(const std::vector<std::string>& args, const host::HostOptions& options,
              bool scratch) {
    std::vector<std::string> next = args;
    next.insert(next.begin(), "tezmo");
    const auto given = [&args](std::string_view flag) {
        return std::any_of(args.begin(), args.end(),
                           [flag](const std::string& arg) { return arg.starts_with(flag); });
    };
    // The same data and the same seeds, also when the first process chose them.
    if (!given("--data-dir")) next.insert(next.end(), {"--data-dir", options.dataDir});
    if (!given("--seed")) next.insert(next.end(), {"--seed", std::to_string(*options.seed)});
    const std::string& dataDir = options.dataDir;
    ::setenv(kResumeVariable, "1", 1);
    if (scratch) ::setenv(kScratchVariable, dataDir.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : next)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::cout.flush();
    std::cerr.flush();
    // A stop sent from here on stays pending across the exec and reaches the fresh process;
    // one noted already ends the session in this one.
    host::StopSignal::Defer();
    if (host::StopSignal::Requested()) {
        host::StopSignal::Resume();
        return;
    }
    ::execv("/proc/self/exe", argv.data());
    host::StopSignal::Resume();
    engine::Log::Error("autoplay: the fresh process could not be started: {}",
                       std::strerror(errno));
}

int RunAutoplay(host::HostOptions options, const std::vector<std::string>& args) {
    const bool resuming = std::getenv(kResumeVariable) != nullptr;
    ::unsetenv(kResumeVariable);
    // The bot banks gold and best waves: it plays in a save of its own unless told otherwise.
    // An interrupted session's later processes inherit the first one's scratch folder.
    std::optional<TempDirectory> scratch;
    const char* inherited = std::getenv(kScratchVariable);
    if (inherited && options.interruptEvery) {
        scratch.emplace(std::filesystem::path(inherited));
    } else if (options.dataDir.empty()) {
        scratch.emplace();
        options.dataDir = scratch->path().string();
    }
    if (!options.seed) options.seed = std::random_device{}();
    // Every run starts at home and comes back there.
    options.scene.clear();
    const auto lock = LockData(options);
    if (!lock) return 1;
    PrepareData(options);
    if (!InstallAds(options)) return 2;
    auto app = StartGame(options, "main", kScriptedSpeed);
    if (!app) return 1;
    host::GameDriver driver(*app);
    host::AutoplayInterruption interruption;
    interruption.dataDir = options.dataDir;
    if (options.interruptEvery) {
        interruption.every = *options.interruptEvery;
        if (resuming) interruption.resumed = host::AutoplayProgress::Load(options.dataDir);
        if (!interruption.resumed) host::AutoplayProgress::Remove(options.dataDir);
        const bool ownScratch = scratch.has_value();
        interruption.relaunch = [&args, &options, ownScratch, &scratch] {
            if (scratch) scratch->Release();
            Relaunch(args, options, ownScratch);
        };
    }
    const int status = host::RunAutoplay(driver, *options.autoplay, *options.seed, std::cout,
                                         std::move(interruption));
    app->Quit();
    return status;
}

int RunGame(const host::HostOptions& options) {
    const auto lock = LockData(options);
    if (!lock) return 1;
    engine::ReplayHeader recording;
    PrepareData(options, &recording);
    if (!InstallAds(options)) return 2;
    if (const std::string error =
            StartRecording(options, std::move(recording), "loading", std::nullopt);
        !error.empty())
        return Fail(error, 2);
    auto app = StartGame(options, "loading");
    if (!app) return 1;

    const std::optional<long> budget = FrameBudget(options);
    host::FramePacer pacer(options.fps.value_or(host::FramePacer::kDefaultFps));
    double last = app->Now();
    for (long frame = 0; !budget || frame < *budget; ++frame) {
        if (host::StopSignal::Requested() || app->QuitRequested()) break;
        const bool lastFrame = budget && frame + 1 == *budget;
        if (lastFrame && !options.screenshot.empty()) app->CaptureNextFrame(options.screenshot);
        float delta = kFixedDelta;
        if (!options.headless) {
            const double now = app->Now();
            delta = static_cast<float>(now - last);
            last = now;
        }
        app->Frame(delta);
        if (!options.headless) PaceWindow(*app, pacer);
    }
    app->Quit();
    if (host::StopSignal::Requested()) return host::StopSignal::ExitStatus();
    if (!options.screenshot.empty() && !app->CaptureSucceeded())
        return Fail("could not write the screenshot " + options.screenshot, 1);
    return 0;
}

// Keeps a replay at `pace` times the recorded pace (0: as fast as the CPU allows).
class ReplayPacer {
public:
    explicit ReplayPacer(double pace) : _pace(pace), _start(std::chrono::steady_clock::now()) {}
    void After(float delta) {
        if (_pace <= 0.0) return;
        // A recorded delta is what the window's clock said: a machine asleep in the session
        // (or a hostile file) must not keep the replay waiting for hours.
        if (!(delta > 0.0f)) return;
        _recorded += std::min(delta, kLongestFrame);
        std::this_thread::sleep_until(_start +
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::duration<double>(_recorded / _pace)));
    }

private:
    static constexpr float kLongestFrame = 0.25f;

    double _pace;
    std::chrono::steady_clock::time_point _start;
    double _recorded = 0.0;
};

// Plays the recorded frames; the replay's problem, or empty when it met the whole recording.
std::string PlayFrames(Tezmo::GameApp& app, const engine::ReplayReader& reader,
                       const host::HostOptions& options) {
    engine::ReplaySession& session = engine::ReplaySession::Instance();
    const std::vector<engine::ReplayFrame>& frames = reader.frames();
    ReplayPacer pacer(options.replayPace.value_or(options.window ? 1.0 : 0.0));
    for (size_t i = 0; i < frames.size(); ++i) {
        if (host::StopSignal::Requested() || app.QuitRequested()) {
            return "stopped after frame " + std::to_string(i) + " of " +
                   std::to_string(frames.size());
        }
        if (i > 0) session.Feed(frames[i]);
        host::ScriptRunner::ApplyRecorded();
        if (i + 1 == frames.size() && !options.screenshot.empty())
            app.CaptureNextFrame(options.screenshot);
        app.Frame(frames[i].delta);
        pacer.After(frames[i].delta);
    }
    if (!session.Divergence().empty())
        return "it went apart from the recording: " + session.Divergence();
    if (reader.status() != engine::ReplayReader::Status::Complete) {
        return "played " + std::to_string(frames.size()) +
               " frames, then stopped: " + reader.problem();
    }
    return {};
}

int RunReplay(host::HostOptions options) {
    const engine::ReplayReader reader = engine::ReplayReader::FromFile(options.replay);
    using Status = engine::ReplayReader::Status;
    if (reader.status() == Status::NoReplay || reader.status() == Status::OtherFormat)
        return Fail("--replay: cannot play " + options.replay + ": " + reader.problem(), 2);
    const engine::ReplayHeader& header = reader.header();
    if (const std::string why = host::SessionRecording::Mismatch(header, TEZMO_VERSION);
        !why.empty()) {
        // Damage can make a header read as another game's: the player is told both.
        const std::string damage = reader.status() == Status::Complete
                                       ? std::string()
                                       : "; or the file is damaged: " + reader.problem();
        return Fail("--replay: cannot play " + options.replay + ": " + why + damage, 2);
    }
    if (reader.frames().empty())
        return Fail("--replay: " + options.replay + " holds no frame: " + reader.problem(), 1);
    // A replay never plays over the player's own save unless told where to play.
    std::optional<TempDirectory> scratch;
    if (options.dataDir.empty()) {
        scratch.emplace();
        options.dataDir = scratch->path().string();
    }
    options.headless = !options.window;
    engine::Paths::SetDataDirectory(options.dataDir);
    const auto lock = LockData(options);
    if (!lock) return 1;
    if (const std::string error = host::SessionRecording::Restore(header, options); !error.empty())
        return Fail("--replay: " + error, 1);
    PrepareData(options);
    InstallRecordedAds(options);
    // A recorded answer that the networks, once idle, have not sent was dropped for an ad the
    // game had let go: the replay need not wait a minute for it.
    engine::MainThreadQueue::Instance().SetSendersIdle(
        [] { return sdk::sim::AdRuntime::Instance().Idle(); });
    engine::ReplaySession& session = engine::ReplaySession::Instance();
    session.StartReplaying(options.replay);
    session.Feed(reader.frames().front());
    auto app = StartGame(options, header.scene, header.battleSpeed);
    if (!app) return 1;
    // An advert closes itself where the recorded session had nobody to close it, and waits
    // for the recorded finger where it had a player.
    sdk::sim::AdRuntime::Instance().Stage().SetAutoClose(header.headless);
    const std::string problem = PlayFrames(*app, reader, options);
    app->Quit();
    session.Stop();
    if (!options.screenshot.empty() && problem.empty() && !app->CaptureSucceeded())
        return Fail("could not write the screenshot " + options.screenshot, 1);
    if (!problem.empty()) return Fail("--replay: " + options.replay + ": " + problem, 1);
    return 0;
}

// What cannot go with --replay, or empty.
std::string ReplayClash(const host::HostOptions& options) {
    if (options.replay.empty()) {
        if (options.window) return "--window goes with --replay";
        if (options.replayPace) return "--replay-pace goes with --replay";
        return {};
    }
    if (options.autoplay || !options.script.empty() || !options.record.empty())
        return "--replay plays a recorded session alone (not with --autoplay, --script or "
               "--record)";
    if (options.frames || options.seconds)
        return "--replay plays the recorded frames (not --frames or --seconds)";
    return {};
}

// A session whose save did not reach the disk in the end has not succeeded, whatever else
// went well (the player was told on screen; the log has the reason).
int WithSave(int status) {
    const engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (status != 0 || store.Saved()) return status;
    return Fail("the save could not be written to " + store.File().string() + " (see the log)", 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const host::ParseResult parsed = host::ParseHostOptions(args);
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    const host::HostOptions& options = parsed.options;
    if (options.help) {
        std::cout << host::HostUsage();
        return 0;
    }
    if (options.man) {
        std::cout << host::ManPage(TEZMO_VERSION, TEZMO_RELEASE_DATE).Render(host::HostUsage());
        return 0;
    }
    if (options.noTerminal) engine::Log::SilenceConsole();
    if (!options.checkTables.empty()) {
        if (const std::string problem = FolderProblem(options.checkTables); !problem.empty())
            return Fail("--check-tables: " + problem, 2);
        return Framework::Scripts::Table::Data::RunTableCheck(options.checkTables, std::cout);
    }
    if (!options.gallery.empty()) return host::WriteGallery(options.gallery);
    host::StopSignal::Install();
    if (options.autoplay && !options.script.empty())
        return Fail("--autoplay and --script cannot be used together", 2);
    if (const std::string clash = PlayLengthClash(options); !clash.empty()) return Fail(clash, 2);
    if (options.interruptEvery && !options.autoplay)
        return Fail("--interrupt-every goes with --autoplay", 2);
    if (const std::string clash = ReplayClash(options); !clash.empty()) return Fail(clash, 2);
    if (!options.replay.empty()) return WithSave(RunReplay(options));
    if (options.autoplay) return WithSave(RunAutoplay(options, args));
    // The last frame is known only with a length: a headless run would never end, and a
    // window closed by the player has no frame left to capture.
    if (options.script.empty() && !options.screenshot.empty() && !FrameBudget(options))
        return Fail("--screenshot needs --frames or --seconds (it writes the last frame)", 2);
    const int played = !options.script.empty() ? RunScript(options) : RunGame(options);
    engine::ReplaySession& recording = engine::ReplaySession::Instance();
    recording.Stop();
    const int status = WithSave(played);
    // The archive's recordings are a convenience; a recording asked for by name is the point.
    if (status == 0 && !options.record.empty() && recording.RecordingLost())
        return Fail("the recording " + options.record + " is not whole (see the log)", 1);
    return status;
}
