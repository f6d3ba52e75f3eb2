/*
 * Finds a picture's size from its first bytes or its opening tag, without decoding any pixels.
 * Read loads the whole file and tries the PNG header first, then searches the same bytes for an
 * SVG tag. Anything without a usable positive size gives nullopt.
 */
#include "engine/backend/ImageSize.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Paths.h"

namespace engine {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t from = 0;
    while ((from = tag.find(name, from)) != std::string_view::npos) {
        // A match counts only at the start of a name, so looking for "width" passes over the one
        // inside "stroke-width" and searches on from there.
        const bool boundary = from == 0 || tag[from - 1] == ' ' || tag[from - 1] == '\n' ||
                              tag[from - 1] == '\t' || tag[from - 1] == '\r';
        size_t at = from + name.size();
        from = at;
        if (!boundary || at >= tag.size() || tag[at] != '=') continue;
        ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) continue;
        const char quote = tag[at];
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(quote, at + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(at + 1, end - at - 1);
    }
    return {};
}

// A length like "100", "100px" or "12.5"; nothing for percentages and junk.
std::optional<float> Length(std::string_view text) {
    if (text.empty() || text.find('%') != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // strtof stops at the first character it cannot use, so "100px" gives 100. No digits at all
    // leaves end at the start, and the negated comparison also turns away NaN.
    if (end == copy.c_str() || !(value > 0.0f)) return std::nullopt;
    return value;
}

// Takes the third and fourth of four numbers parted by spaces or commas: "0,0,24,32" gives 24 x
// 32. Fewer than four numbers, or a size that is not positive, gives nothing.
std::optional<Vector2> ViewBoxSize(std::string_view viewBox) {
    std::string copy(viewBox);
    for (char& c : copy) {
        if (c == ',') c = ' ';
    }
    const char* p = copy.c_str();
    float values[4];
    for (float& v : values) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(values[2] > 0.0f) || !(values[3] > 0.0f)) return std::nullopt;
    return Vector2{values[2], values[3]};
}

// Reads four bytes, most significant first: 00 00 02 80 gives 640. The caller makes sure that at +
// 4 lies within the bytes.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<Vector2> ImageSize::Read(const std::filesystem::path& file) {
    const auto bytes = Paths::ReadFile(file);
    if (!bytes) return std::nullopt;
    if (auto png = FromPng(*bytes)) return png;
    return FromSvg(*bytes);
}

std::optional<Vector2> ImageSize::FromSvg(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open + 4, close - open - 4);
    const auto w = Length(Attribute(tag, "width"));
    const auto h = Length(Attribute(tag, "height"));
    // Both lengths are needed. With width="100%" the width is missing, so the viewBox decides both
    // sides, even if the height was usable.
    if (w && h) return Vector2{*w, *h};
    return ViewBoxSize(Attribute(tag, "viewBox"));
}

std::optional<Vector2> ImageSize::FromPng(std::string_view bytes) {
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // The first chunk of a PNG is IHDR, with its type at byte 12, width at 16 and height at 20.
    // The 24-byte minimum covers the reads below.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const uint32_t w = BigEndian32(bytes, 16);
    const uint32_t h = BigEndian32(bytes, 20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
