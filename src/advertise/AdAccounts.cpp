#include "advertise/AdAccounts.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace Tezmo {

namespace {

using Reader = std::function<bool(AdAccounts&, const nlohmann::json&)>;

template <class T>
bool FitsIn(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    }
    if (!value.is_number_integer()) return false;
    const int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
}

template <class T>
Reader ReaderOf(T AdAccounts::*member) {
    return [member](AdAccounts& accounts, const nlohmann::json& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return false;
        } else {
            // A number beyond the member's range would be cut to another id: refused.
            if (!FitsIn<T>(value)) return false;
        }
        accounts.*member = value.get<T>();
        return true;
    };
}

#define TZ_AD_FIELD(name) \
    { #name, ReaderOf(&AdAccounts::name) }

// Built on the first call and then shared. A field that is added to the struct but not listed here
// is reported as an unknown member.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        TZ_AD_FIELD(TAPTAP_MEDIA_ID),
        TZ_AD_FIELD(TAPTAP_MEDIA_NAME),
        TZ_AD_FIELD(TAPTAP_MEDIA_KEY),
        TZ_AD_FIELD(TAPTAP_CLIENT_ID),
        TZ_AD_FIELD(TAPTAP_CLIENT_TOKEN),
        TZ_AD_FIELD(TAPTAP_REWARD_SKIPLEVEL),
        TZ_AD_FIELD(TAPTAP_REWARD_ADDGOLD),
        TZ_AD_FIELD(TAPTAP_REWARD_RELIVEHERO),
        TZ_AD_FIELD(TAPTAP_REWARD_DOUBLEGOLD),
        TZ_AD_FIELD(TAPTAP_BANNER_SETTING),
        TZ_AD_FIELD(TAPTAP_BANNER_BATTLERESULT),
        TZ_AD_FIELD(TAPTAP_BANNER_SKIPLEVEL),
        TZ_AD_FIELD(TAPTAP_BANNER_RELIVEHERO),
        TZ_AD_FIELD(GROMORE_APP_ID),
        TZ_AD_FIELD(GROMORE_APP_NAME),
        TZ_AD_FIELD(GROMORE_REWARD_SKIPLEVEL),
        TZ_AD_FIELD(GROMORE_REWARD_ADDGOLD),
        TZ_AD_FIELD(GROMORE_REWARD_RELIVEHERO),
        TZ_AD_FIELD(GROMORE_REWARD_DOUBLEGOLD),
        TZ_AD_FIELD(GROMORE_BANNER_SETTING),
        TZ_AD_FIELD(GROMORE_BANNER_BATTLERESULT),
        TZ_AD_FIELD(GROMORE_BANNER_SKIPLEVEL),
        TZ_AD_FIELD(GROMORE_BANNER_RELIVEHERO),
        TZ_AD_FIELD(GROMORE_LOCAL_CONFIG),
    };
    return readers;
}

#undef TZ_AD_FIELD

void OverrideFrom(const char* variable, std::string& value) {
    const char* set = std::getenv(variable);
    if (set == nullptr || *set == '\0') return;
    value = set;
    engine::Log::Info("ad accounts: {} taken from the environment", variable);
}

}  // namespace

AdAccounts AdAccounts::Parse(std::string_view json, std::string_view source) {
    AdAccounts accounts;
    // The last argument turns parse exceptions off. Malformed text then gives a discarded value,
    // which is not an object either, so the one test below covers syntax errors as well as arrays
    // and plain values.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("ad accounts '{}': not a JSON object; no ad account configured", source);
        return accounts;
    }
    const auto& readers = Readers();
    for (const auto& [name, value] : document.items()) {
        const auto reader = readers.find(name);
        if (reader == readers.end()) {
            engine::Log::Warning("ad accounts '{}': unknown member '{}'", source, name);
            continue;
        }
        // One bad member does not stop the rest: with TAPTAP_MEDIA_ID 7 and TAPTAP_REWARD_ADDGOLD
        // "9", the first becomes 7 and the second is logged and stays 0.
        if (!reader->second(accounts, value))
            engine::Log::Error("ad accounts '{}': member '{}' has the wrong kind", source, name);
    }
    return accounts;
}

AdAccounts AdAccounts::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::Paths::ReadFile(file);
    if (!text) {
        engine::Log::Error("ad accounts: cannot read '{}'; no ad account configured",
                           file.string());
        return {};
    }
    return Parse(*text, file.string());
}

std::filesystem::path AdAccounts::DefaultPath() {
    return engine::Paths::ResourceRoot() / "Config" / "ad_accounts.json";
}

AdAccounts AdAccounts::LoadDefault() {
    AdAccounts accounts = LoadFile(DefaultPath());
    // Runs even when the file could not be read, so the environment can still supply the two
    // secrets.
    accounts.ApplyEnvironment();
    return accounts;
}

void AdAccounts::ApplyEnvironment() {
    OverrideFrom(MediaKeyVariable, TAPTAP_MEDIA_KEY);
    OverrideFrom(ClientTokenVariable, TAPTAP_CLIENT_TOKEN);
}

}  // namespace Tezmo
