// Feeds arbitrary text as the stored "save" to the player record's reader. The reader must
// never crash or throw, must explain every refusal and every member it passed over, and
// whatever record it gives must be written back in the stored form and read back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "data/PlayerModuleCodec.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tezmo::PlayerModuleCodec::Result result = Tezmo::PlayerModuleCodec::Read(text);

    if (!result.record) {
        Check(result.Failed() || text.find_first_not_of(" \t\n\r\v\f") == text.npos);
        return 0;
    }

    const std::string stored = Tezmo::PlayerModuleCodec::Write(*result.record);
    const Tezmo::PlayerModuleCodec::Result again = Tezmo::PlayerModuleCodec::Read(stored);
    Check(again.record && !again.Failed() && *again.record == *result.record);
    Check(Tezmo::PlayerModuleCodec::Write(*again.record) == stored);
    return 0;
}
