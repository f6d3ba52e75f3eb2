#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds font files by family name through fontconfig. Answers are remembered.
class FontLocator {
public:
    struct Face {
        std::filesystem::path file;
        int index = 0;       // the face inside a collection (.ttc)
        std::string family;  // the family fontconfig matched (may differ from the one asked)
    };

    // The best match for `family` (fontconfig falls back to a close one, which is logged);
    // nothing when fontconfig has no font at all.
    std::optional<Face> Find(std::string_view family);

private:
    std::map<std::string, std::optional<Face>, std::less<>> _found;
};

}  // namespace engine
