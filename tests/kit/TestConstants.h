#pragma once

#include <filesystem>

#include "GameDriver.h"

namespace kit {

// The fixed frame of headless runs; tests that step frames by hand step by it too.
inline constexpr float kDelta = host::GameDriver::kDelta;

// The font family the game hands to a language switch (the first of its fonts).
inline constexpr const char* kLanguageFont = "TaoBaoMaiCaiTi-Regular";

// The tables the game ships, in the source tree.
inline const std::filesystem::path kShippedTables =
    std::filesystem::path(TEZMO_RESOURCE_DIR) / "Tables";

}  // namespace kit
