#include "TablesDigest.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace host {

namespace {

constexpr uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kPrime = 0x100000001b3ull;
// The texts change no rule; a translation fix must not make every replay unplayable.
constexpr std::string_view kTexts = "GLocalization.txt";

void Mix(uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= kPrime;
    }
}

}  // namespace

std::string TablesDigest::Of(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".txt" && path.filename() != kTexts) tables.push_back(path);
    }
    if (ec || tables.empty()) return {};
    std::sort(tables.begin(), tables.end());
    uint64_t hash = kOffset;
    for (const auto& table : tables) {
        std::ifstream in(table, std::ios::binary);
        if (!in) return {};
        Mix(hash, table.filename().string());
        Mix(hash,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace host
