#include "HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "HostLimits.h"
#include "third/GameLanguages.h"

namespace host {

namespace {

// The most bot runs one start plays.
constexpr long kMostInterruptTurns = 100000;
constexpr long kMostRuns = 100000;

// True only when the whole text is one number in range for T. "12x", " 12" and an empty text all
// fail, as from_chars skips no spaces and `ptr` must reach the end.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// How ParseHostOptions reads an option. `valueOptional` matters only together with `takesValue`:
// such an option takes its value after '=' alone, never from the next argument.
struct Flag {
    bool takesValue;
    bool valueOptional;
    std::function<std::string(HostOptions&, const std::string&)> apply;  // returns an error
};

// A whole number in [1, most]; the message states the range.
std::string NeedCount(const char* name, const std::string& value, long most, long& out) {
    if (!ParseNumber(value, out) || out <= 0 || out > most) {
        return std::string(name) + " needs a whole number from 1 to " + std::to_string(most) +
               ", not '" + value + "'";
    }
    return {};
}

// Checks only that something was given; whether the path exists is not looked at here.
std::string NeedPath(const char* name, const std::string& value, std::string& out) {
    if (value.empty()) return std::string(name) + " needs a path";
    out = value;
    return {};
}

// Each side from 240 to 8192 pixels and the longer at most three times the shorter: every
// phone, tablet and desktop window, nothing the screen could not be laid out on.
constexpr int kMinSide = 240;
constexpr int kMaxSide = 8192;
constexpr int kMaxStretch = 3;

std::string ParseSize(const std::string& value, FrameSize& out) {
    const std::string wanted = "--size needs WIDTHxHEIGHT in pixels, each from " +
                               std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                               " and neither side more than " + std::to_string(kMaxStretch) +
                               " times the other; not '" + value + "'";
    const size_t x = value.find('x');
    if (x == std::string::npos) return wanted;
    FrameSize size;
    if (!ParseNumber(value.substr(0, x), size.width) ||
        !ParseNumber(value.substr(x + 1), size.height))
        return wanted;
    const auto inRange = [](int side) { return side >= kMinSide && side <= kMaxSide; };
    if (!inRange(size.width) || !inRange(size.height)) return wanted;
    const int longer = std::max(size.width, size.height);
    const int shorter = std::min(size.width, size.height);
    if (longer > kMaxStretch * shorter) return wanted;
    out = size;
    return {};
}

const std::map<std::string, Flag, std::less<>>& Flags() {
    static const std::map<std::string, Flag, std::less<>> flags{
        {"--headless",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--frames",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              long n = 0;
              auto error = NeedCount("--frames", v, kMostFrames, n);
              if (error.empty()) o.frames = n;
              return error;
          }}},
        {"--seconds",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              double s = 0;
              if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > kMostSeconds) {
                  return "--seconds needs a number of seconds above 0 and at most 86400, not '" +
                         v + "'";
              }
              o.seconds = s;
              return std::string();
          }}},
        {"--screenshot",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              if (v.size() < 5 || v.substr(v.size() - 4) != ".png") {
                  return "--screenshot needs a file name ending in .png, not '" + v + "'";
              }
              o.screenshot = v;
              return std::string();
          }}},
        {"--data-dir",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              return NeedPath("--data-dir", v, o.dataDir);
          }}},
        {"--clear-save",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.clearSave = true;
              return std::string();
          }}},
        {"--seed",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              uint64_t seed = 0;
              if (!ParseNumber(v, seed)) {
                  return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v +
                         "'";
              }
              o.seed = seed;
              return std::string();
          }}},
        {"--scene",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              if (v != "loading" && v != "main" && v != "game") {
                  return "--scene is one of loading, main, game; not '" + v + "'";
              }
              o.scene = v;
              return std::string();
          }}},
        {"--autoplay",
         {true, true,
          [](HostOptions& o, const std::string& v) {
              long runs = 1;
              if (!v.empty()) {
                  auto error = NeedCount("--autoplay", v, kMostRuns, runs);
                  if (!error.empty()) return error;
              }
              o.autoplay = static_cast<int>(runs);
              return std::string();
          }}},
        {"--interrupt-every",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              long turns = 0;
              auto error = NeedCount("--interrupt-every", v, kMostInterruptTurns, turns);
              if (!error.empty()) return error;
              o.interruptEvery = static_cast<int>(turns);
              return std::string();
          }}},
        {"--script",
         {true, false,
          [](HostOptions& o, const std::string& v) { return NeedPath("--script", v, o.script); }}},
        {"--check-tables",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              return NeedPath("--check-tables", v, o.checkTables);
          }}},
        {"--gallery",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              return NeedPath("--gallery", v, o.gallery);
          }}},
        {"--ads-config",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              return NeedPath("--ads-config", v, o.adsConfig);
          }}},
        {"--language",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              o.language = Tezmo::GameLanguages::FromOption(v);
              if (o.language) return std::string();
              return "--language is one of zh, en, zh-Hant, ja or 0-3; not '" + v + "'";
              return std::string();
          }}},
        {"--fps",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              int n = 0;
              if (!ParseNumber(v, n) || n < 1 || n > 240) {
                  return "--fps needs a whole number from 1 to 240, not '" + v + "'";
              }
              o.fps = n;
              return std::string();
          }}},
        {"--record",
         {true, false,
          [](HostOptions& o, const std::string& v) { return NeedPath("--record", v, o.record); }}},
        {"--replay",
         {true, false,
          [](HostOptions& o, const std::string& v) { return NeedPath("--replay", v, o.replay); }}},
        {"--window",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.window = true;
              return std::string();
          }}},
        {"--replay-pace",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              double pace = 0;
              if (!ParseNumber(v, pace) || !std::isfinite(pace) || pace < 0 || pace > 100) {
                  return "--replay-pace needs a number from 0 (as fast as possible) to 100, "
                         "not '" +
                         v + "'";
              }
              o.replayPace = pace;
              return std::string();
          }}},
        {"--size",
         {true, false,
          [](HostOptions& o, const std::string& v) {
              FrameSize size;
              auto error = ParseSize(v, size);
              if (error.empty()) o.size = size;
              return error;
          }}},
        {"--help",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
        {"--no-terminal",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.noTerminal = true;
              return std::string();
          }}},
        {"--man",
         {false, false,
          [](HostOptions& o, const std::string&) {
              o.man = true;
              return std::string();
          }}},
    };
    return flags;
}

// Why args[i] is not understood: a word after an option whose value may only be joined to it
// is most likely meant as that value.
std::string Unknown(const std::vector<std::string>& args, size_t i) {
    const std::string& arg = args[i];
    if (i > 0 && !arg.starts_with("-")) {
        const auto before = Flags().find(args[i - 1]);
        if (before != Flags().end() && before->second.valueOptional) {
            return args[i - 1] + " takes its value joined to it, as " + args[i - 1] + "=" + arg +
                   "; '" + arg + "' alone is no option (see --help)";
        }
    }
    return "unknown option '" + arg + "' (see --help)";
}

}  // namespace

ParseResult ParseHostOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        auto it = Flags().find(name);
        if (it == Flags().end()) {
            result.error = Unknown(args, i);
            return result;
        }
        const Flag& flag = it->second;
        std::string value;
        if (eq != std::string::npos) {
            if (!flag.takesValue) {
                result.error = name + " takes no value";
                return result;
            }
            value = arg.substr(eq + 1);
        } else if (flag.takesValue && !flag.valueOptional) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            value = args[++i];
        }
        result.error = flag.apply(result.options, value);
        if (!result.error.empty()) return result;
    }
    return result;
}

std::string HostUsage() {
    // Written by hand, apart from the table in Flags, so the two must be changed together.
    return R"(Usage: tezmo [options]

Tezmo, a puzzle-battle game. Without options it opens a portrait window.

  --headless            no window and no audio device; a fixed 1/60 s frame, as fast as
                        the CPU allows
  --frames N            stop after N frames (1 to 5184000, a day of frames)
  --seconds S           stop after S seconds of frames at the fixed delta (above 0, at
                        most 86400)
  --screenshot F.png    write the last frame to F.png
  --data-dir DIR        keep the save, settings and log in DIR
                        (default: $XDG_DATA_HOME/tezmo, or ~/.local/share/tezmo)
  --clear-save          delete every stored preference at start-up
  --seed N              seed the random source, 0 to 2^64-1 (default: random)
  --scene NAME          start straight in a scene: loading, main or game
  --autoplay[=RUNS]     let a bot play RUNS whole runs (1 to 100000, default 1) and print
                        one JSON line per run
  --interrupt-every K   with --autoplay: end the process every K turns (1 to 100000) and
                        continue the run in a fresh one (the run lines stay the same)
  --script FILE         run a scripted session, one step a line
  --check-tables DIR    check the six design tables in DIR and exit
  --gallery F.png       draw every texture and template on one sheet
  --ads-config FILE     the simulated ad networks' settings (faults to inject)
  --language L          this run in language L: zh, en, zh-Hant, ja (or 0-3), whatever
                        was chosen in the settings or the system's language says
  --fps N               at most N frames a second in the window (1-240; default: the
                        display's refresh rate where it paces the window, else 60)
  --record FILE         record this session into FILE (default: a new file in the data
                        directory's replays folder, which keeps the last 20 sessions)
  --replay FILE         play a recorded session back, ignoring live input; it ends with
                        the same save and last frame (exit 2: not a replay of this game,
                        exit 1: damaged, played up to the damage)
  --window              show the replay in a window (default: headless)
  --replay-pace X       replay at X times the recorded pace (0 to 100; 0: as fast as the
                        CPU allows; default 1 in a window, 0 headless)
  --no-terminal         started from a desktop menu: log to the data directory only and
                        show a failed start in a message box
  --size WxH            the window or headless frame size in pixels, portrait or landscape
                        (default 540x960; e.g. 1080x2340 for a tall phone, 1536x2048 for a
                        tablet)
  --help                show this text
)";
}

}  // namespace host
