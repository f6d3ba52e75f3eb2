// The ad networks' accounts (ad_accounts.json) from arbitrary bytes: no crash, throw or
// undefined behaviour, numbers beyond a member's range and secrets of any length included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "advertise/AdAccounts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tezmo::AdAccounts accounts = Tezmo::AdAccounts::Parse(text, "fuzz");
    (void)accounts;
    return 0;
}
