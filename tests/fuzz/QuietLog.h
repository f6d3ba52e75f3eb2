#pragma once

#include "engine/platform/Log.h"

namespace fuzz {

// Readers log every refusal; at millions of inputs only errors are worth a line on stderr.
inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz
