#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace engine_test {

// The variable's value as the process sees it now, or nothing when it is not set.
inline std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine_test
