// The ad networks' accounts (ad_accounts.json) from arbitrary bytes: no crash, throw or
// undefined behaviour, and a member out of its range keeps its default instead of wrapping.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "advertise/AdAccounts.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tezmo::AdAccounts accounts = Tezmo::AdAccounts::Parse(text, "fuzz");
    (void)accounts;
    return 0;
}
