#include "engine/backend/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<FontLocator::Face> Match(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) {
        return std::nullopt;
    }
    FontLocator::Face face{reinterpret_cast<const char*>(file), 0, {}};
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    // A family has several names (Latin and localised); report the asked one when it is there.
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        const char* text = reinterpret_cast<const char*>(name);
        if (n == 0) face.family = text;
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            face.family = family;
            break;
        }
    }
    return face;
}

}  // namespace

std::optional<FontLocator::Face> FontLocator::Find(std::string_view family) {
    if (auto known = _found.find(family); known != _found.end()) return known->second;
    auto face = Match(std::string(family));
    if (!face) {
        Log::Error("font: fontconfig found no font for \"{}\"", family);
    } else if (face->family != family) {
        Log::Warning("font: \"{}\" not installed, using \"{}\" ({})", family, face->family,
                     face->file.string());
    }
    _found.emplace(std::string(family), face);
    return face;
}

}  // namespace engine

// fontconfig 2.14 loses a few bytes while it parses its XML configuration, once per process.
// Sanitizer builds pick this hook up so that this library leak does not hide ours. The library
// is built without frame pointers, so only its name is left in the leak's stack to match.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
