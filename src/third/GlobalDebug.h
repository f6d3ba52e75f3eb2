#pragma once

#include <string_view>

namespace Tezmo {

// A log facade that writes only while its switch is on. Nothing in the game turns it on;
// the direct log calls elsewhere are always written.
class GlobalDebug {
public:
    static inline bool isDebugEnabled = false;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Tezmo
