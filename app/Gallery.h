#pragma once

#include <filesystem>

namespace host {

// Draws every texture under resources/Texture and every template under resources/Prefabs
// (shown by the first picture it uses) on one sheet, each with its name, and writes it as a
// PNG. Returns the process exit status.
int WriteGallery(const std::filesystem::path& file);

}  // namespace host
