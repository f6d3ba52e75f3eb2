#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Font families by font descriptor: "Fonts/<name>" is resources/Fonts/<name>.json,
// {"family": "..."}. Any other name is taken as a family name. Descriptors are read once.
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFamily = "WenQuanYi Micro Hei";

    static FontLibrary& Instance();

    // The family for `font`; the default family (logged) when a descriptor is missing or
    // has no family, and for an empty name.
    std::string FamilyOf(std::string_view font);
    void ClearCache() { _families.clear(); }

private:
    std::string ReadDescriptor(const std::string& font);

    std::map<std::string, std::string, std::less<>> _families;
};

}  // namespace engine
