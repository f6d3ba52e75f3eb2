#pragma once

#include <cstdint>
#include <filesystem>

#include "data/RunReport.h"

namespace Tezmo {

// runs.jsonl in the data directory: one line per finished run, appended. Bounded like the log:
// past MaxBytes the file becomes runs.1.jsonl (the older one is dropped), so two are kept.
class RunReportFile {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    static std::filesystem::path Path();
    static std::filesystem::path OlderPath();
    // True once the line is written; a failure is logged and the run goes on without it.
    static bool Append(const RunReport& report);
    static bool AppendTo(const std::filesystem::path& file, const RunReport& report);
};

}  // namespace Tezmo
