#include "sdk/sim/AdSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace sdk::sim {

namespace {

using Json = nlohmann::json;

// These lists say which names deliverTwice and delayCallback accept for each kind of ad. A
// callback missing here cannot be chosen in the settings file, even if the ad does send it. The
// lists differ by network: OnRewardVerify is valid for the taptap reward video and refused for the
// mediation one, which has OnRewardArrived.
constexpr std::array kTapRewardCallbacks = {
    "OnError",      "OnRewardVideoAdLoad", "OnRewardVideoAdCached",
    "OnAdShow",     "OnAdValidShow",       "OnRewardVerify",
    "OnAdClick",    "OnAdClose",           "OnVideoComplete",
    "OnVideoError", "OnSkippedVideo"};
constexpr std::array kTapBannerCallbacks = {"OnError",       "OnBannerAdLoad", "OnAdShow",
                                            "OnAdValidShow", "OnAdClick",      "OnAdClose"};
constexpr std::array kMediationRewardCallbacks = {
    "OnError",         "OnRewardVideoAdLoad", "OnRewardVideoCached", "OnAdShow",
    "OnAdEvent",       "OnRewardArrived",     "OnAdClose",           "OnAdVideoBarClick",
    "OnVideoComplete", "OnVideoError",        "OnVideoSkip"};
// Names are compared with case, so onAdRemoved must keep its small first letter.
constexpr std::array kMediationBannerCallbacks = {
    "OnError",     "OnBannerAdLoad", "OnAdViewRenderSucc", "OnAdViewRenderError", "OnAdShow",
    "OnAdClicked", "OnShow",         "OnSelected",         "onAdRemoved"};

// Reads one JSON object member by member, logging what it cannot use.
class SettingsReader {
public:
    SettingsReader(std::string_view source, std::vector<std::string>* problems)
        : _source(source), _problems(problems) {}

    // Each value is judged alone: videoSeconds 3 with closableAfterSeconds 10 is taken as it
    // stands.
    void Presentation(const Json& node, PresentationSettings& out) {
        if (!Object(node, "presentation")) return;
        Known(node, "presentation",
              {"videoSeconds", "closableAfterSeconds", "validShowSeconds", "autoClose"});
        Seconds(node, "presentation", "videoSeconds", out.videoSeconds);
        Seconds(node, "presentation", "closableAfterSeconds", out.closableAfterSeconds);
        Seconds(node, "presentation", "validShowSeconds", out.validShowSeconds);
        Flag(node, "presentation", "autoClose", out.autoClose);
    }

    // The sizes are deduced from the arrays, so one reader serves lists of different length, such
    // as the banner lists with 6 and 9 names.
    template <size_t R, size_t B>
    void Network(const Json& node, const std::string& path, NetworkSettings& out,
                 const std::array<const char*, R>& rewardNames,
                 const std::array<const char*, B>& bannerNames) {
        if (!Object(node, path)) return;
        Known(node, path, {"initDelayMs", "initFails", "uploadFails", "rewardVideo", "banner"});
        Milliseconds(node, path, "initDelayMs", out.initDelayMs);
        Flag(node, path, "initFails", out.initFails);
        Flag(node, path, "uploadFails", out.uploadFails);
        if (node.contains("rewardVideo")) {
            Behaviour(node["rewardVideo"], path + ".rewardVideo", out.rewardVideo, rewardNames);
        }
        if (node.contains("banner")) {
            Behaviour(node["banner"], path + ".banner", out.banner, bannerNames);
        }
    }

    void Unknown(const Json& root) {
        Known(root, "(top level)", {"presentation", "taptap", "mediation"});
    }

    // A section of the wrong type costs one error and keeps all its defaults; callers must stop on
    // false, since the member lookups need an object.
    bool Object(const Json& node, std::string_view path) {
        if (node.is_object()) return true;
        Fail(path, "must be an object");
        return false;
    }

    // `consequence` is what the game does about it when nobody is handed the problem.
    void Problem(std::string_view problem, std::string_view consequence) {
        if (_problems) {
            _problems->push_back(fmt::format("{}: {}", _source, problem));
            return;
        }
        engine::Log::Error("ad settings {}: {}; {}", _source, problem, consequence);
    }

private:
    // The path grows with the nesting, for example taptap.rewardVideo, so a log line points at the
    // exact member.
    template <size_t N>
    void Behaviour(const Json& node, const std::string& path, AdBehaviour& out,
                   const std::array<const char*, N>& callbacks) {
        if (!Object(node, path)) return;
        Known(node, path,
              {"loadDelayMs", "noFill", "loadError", "renderError", "closeBeforeReward",
               "unverifiedReward", "deliverTwice", "delayCallback", "delaySeconds"});
        LoadDelay(node, path, out);
        Flag(node, path, "noFill", out.noFill);
        Flag(node, path, "loadError", out.loadError);
        Flag(node, path, "renderError", out.renderError);
        Flag(node, path, "closeBeforeReward", out.closeBeforeReward);
        Flag(node, path, "unverifiedReward", out.unverifiedReward);
        CallbackName(node, path, "deliverTwice", callbacks, out.deliverTwice);
        CallbackName(node, path, "delayCallback", callbacks, out.delayCallback);
        Seconds(node, path, "delaySeconds", out.delaySeconds);
    }

    // "loadDelayMs": 500 or [300, 1500].
    void LoadDelay(const Json& node, const std::string& path, AdBehaviour& out) {
        // Looking up an absent key with [] on a const Json is undefined behaviour, so the readers
        // here test contains first.
        if (!node.contains("loadDelayMs")) return;
        const Json& value = node["loadDelayMs"];
        // A single number sets both ends: 500 gives the range 500 to 500, a fixed delay.
        if (IsDelay(value)) {
            out.loadDelayMinMs = out.loadDelayMaxMs = value.get<int>();
            return;
        }
        // Size and types are tested before the values are read, as get would throw on a string.
        // [300, 1500] passes; [1500, 300] is refused and both ends keep their defaults.
        if (value.is_array() && value.size() == 2 && IsDelay(value[0]) && IsDelay(value[1]) &&
            value[0].get<int>() <= value[1].get<int>()) {
            out.loadDelayMinMs = value[0].get<int>();
            out.loadDelayMaxMs = value[1].get<int>();
            return;
        }
        Fail(path + ".loadDelayMs", "must be a delay in ms (0..600000) or [min, max]");
    }

    // Compares as long long because a narrowing to int could bring a huge number into range:
    // 4294967296 would become 0. What passes fits an int, so callers may use get<int>. A fraction,
    // even 500.0, is not an integer here and is refused.
    static bool IsDelay(const Json& value) {
        return value.is_number_integer() && value.get<long long>() >= 0 &&
               value.get<long long>() <= 600000;
    }

    void Milliseconds(const Json& node, const std::string& path, const char* key, int& out) {
        if (!node.contains(key)) return;
        if (IsDelay(node[key])) {
            out = node[key].get<int>();
            return;
        }
        Fail(path + "." + key, "must be an integer number of ms in 0..600000");
    }

    // Takes whole and fractional numbers, both limits included, so 0 and 3600 pass.
    void Seconds(const Json& node, std::string_view path, const char* key, double& out) {
        if (!node.contains(key)) return;
        const Json& value = node[key];
        if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 3600.0) {
            out = value.get<double>();
            return;
        }
        Fail(std::string(path) + "." + key, "must be a number of seconds in 0..3600");
    }

    // Nothing is converted: 1 or "true" in place of true is refused.
    void Flag(const Json& node, std::string_view path, const char* key, bool& out) {
        if (!node.contains(key)) return;
        if (node[key].is_boolean()) {
            out = node[key].get<bool>();
            return;
        }
        Fail(std::string(path) + "." + key, "must be true or false");
    }

    template <size_t N>
    void CallbackName(const Json& node, const std::string& path, const char* key,
                      const std::array<const char*, N>& callbacks, std::string& out) {
        if (!node.contains(key)) return;
        const Json& value = node[key];
        if (!value.is_string()) {
            Fail(path + "." + key, "must be a callback name");
            return;
        }
        const auto name = value.get<std::string>();
        // An empty name is accepted and means no callback; otherwise the name must be in this ad's
        // own list. Without the check a misspelt name would match nothing, and the fault would
        // silently never play.
        const bool known = name.empty() || std::any_of(callbacks.begin(), callbacks.end(),
                                                       [&](const char* c) { return name == c; });
        if (!known) {
            Fail(path + "." + key, "names no callback of this ad: \"" + name + "\"");
            return;
        }
        out = name;
    }

    // Only warns, so a misspelt key does not stop the known ones beside it from being read. A new
    // setting must be added to the caller's key list as well, or it is reported as unknown while
    // it works.
    void Known(const Json& node, std::string_view path, std::initializer_list<const char*> keys) {
        for (const auto& item : node.items()) {
            const bool known = std::any_of(keys.begin(), keys.end(),
                                           [&](const char* k) { return item.key() == k; });
            if (!known) {
                engine::Log::Warning("ad settings {}: unknown member {}.{} ignored", _source, path,
                                     item.key());
            }
        }
    }

    void Fail(std::string_view path, std::string_view problem) {
        Problem(fmt::format("{} {}", path, problem), "its default is used");
    }

    std::string _source;
    std::vector<std::string>* _problems;
};

}  // namespace

const AdBehaviour& NetworkSettings::For(AdKind kind) const {
    return kind == AdKind::RewardVideo ? rewardVideo : banner;
}

AdSettings AdSettings::Parse(std::string_view json, std::string_view source,
                             std::vector<std::string>* problems) {
    AdSettings settings;
    SettingsReader reader(source, problems);
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        reader.Problem("not valid JSON", "the defaults are used");
        return settings;
    }
    if (!reader.Object(root, "(top level)")) return settings;
    reader.Unknown(root);
    if (root.contains("presentation"))
        reader.Presentation(root["presentation"], settings.presentation);
    if (root.contains("taptap")) {
        reader.Network(root["taptap"], "taptap", settings.taptap, kTapRewardCallbacks,
                       kTapBannerCallbacks);
    }
    if (root.contains("mediation")) {
        reader.Network(root["mediation"], "mediation", settings.mediation,
                       kMediationRewardCallbacks, kMediationBannerCallbacks);
    }
    return settings;
}

AdSettings AdSettings::LoadFile(const std::filesystem::path& file,
                                std::vector<std::string>* problems) {
    const auto text = engine::Paths::ReadFile(file);
    if (!text) {
        SettingsReader(file.string(), problems).Problem("cannot be read", "the defaults are used");
        return AdSettings{};
    }
    return Parse(*text, file.string(), problems);
}

std::filesystem::path AdSettings::DefaultPath() {
    return engine::Paths::ResourceRoot() / "Config" / "ads.json";
}

AdSettings AdSettings::LoadDefault() {
    return LoadFile(DefaultPath());
}

}  // namespace sdk::sim
