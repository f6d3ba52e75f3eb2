#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tezmo {

// The account values and slot ids of both ad networks. None of them is compiled in: they come
// from resources/Config/ad_accounts.json (a file each build can replace), and the two secrets
// may instead come from the environment (TEZMO_TAPTAP_MEDIA_KEY, TEZMO_TAPTAP_CLIENT_TOKEN).
// The file's members carry the names of the fields below.
struct AdAccounts {
    int64_t TAPTAP_MEDIA_ID = 0;
    std::string TAPTAP_MEDIA_NAME;
    std::string TAPTAP_MEDIA_KEY;  // secret
    std::string TAPTAP_CLIENT_ID;
    std::string TAPTAP_CLIENT_TOKEN;  // secret
    int32_t TAPTAP_REWARD_SKIPLEVEL = 0;
    int32_t TAPTAP_REWARD_ADDGOLD = 0;
    int32_t TAPTAP_REWARD_RELIVEHERO = 0;
    int32_t TAPTAP_REWARD_DOUBLEGOLD = 0;
    int32_t TAPTAP_BANNER_SETTING = 0;
    int32_t TAPTAP_BANNER_BATTLERESULT = 0;
    int32_t TAPTAP_BANNER_SKIPLEVEL = 0;
    int32_t TAPTAP_BANNER_RELIVEHERO = 0;

    std::string GROMORE_APP_ID;
    std::string GROMORE_APP_NAME;
    std::string GROMORE_REWARD_SKIPLEVEL;
    std::string GROMORE_REWARD_ADDGOLD;
    std::string GROMORE_REWARD_RELIVEHERO;
    std::string GROMORE_REWARD_DOUBLEGOLD;
    std::string GROMORE_BANNER_SETTING;
    std::string GROMORE_BANNER_BATTLERESULT;
    std::string GROMORE_BANNER_SKIPLEVEL;
    std::string GROMORE_BANNER_RELIVEHERO;
    // The mediation network's own enciphered local configuration, handed over unread.
    std::string GROMORE_LOCAL_CONFIG;

    static constexpr const char* MediaKeyVariable = "TEZMO_TAPTAP_MEDIA_KEY";
    static constexpr const char* ClientTokenVariable = "TEZMO_TAPTAP_CLIENT_TOKEN";

    // Reads the values from JSON text. Malformed text gives empty accounts; a member of the
    // wrong kind keeps its default. Problems are logged with `source`, never with a value.
    static AdAccounts Parse(std::string_view json, std::string_view source);
    // Reads the file; a missing file is logged and gives empty accounts.
    static AdAccounts LoadFile(const std::filesystem::path& file);
    // resources/Config/ad_accounts.json under the resource root.
    static std::filesystem::path DefaultPath();
    // The default file, then the secrets from the environment where they are set.
    static AdAccounts LoadDefault();
    // A secret variable that is set and not empty replaces the file's value.
    void ApplyEnvironment();
};

}  // namespace Tezmo
