// Arbitrary text as the font memo: reading it never crashes or throws, and what it accepts
// is only well-formed entries.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/backend/FontLocator.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto memos = engine::FontLocator::ParseMemo(text);
    if (!memos) return 0;
    for (const auto& [family, memo] : *memos) {
        Check(memo.face.family == family);
        Check(memo.face.index >= 0);
    }
    return 0;
}
