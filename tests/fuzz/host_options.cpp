// The host's command line from arbitrary bytes (arguments separated by NUL): no crash or
// undefined behaviour, and whatever it accepts lies in the ranges the usage text states.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "HostOptions.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const host::ParseResult result = host::ParseHostOptions(Arguments(data, size));
    if (!result.error.empty()) return 0;
    const host::HostOptions& options = result.options;
    if (options.frames) Check(*options.frames >= 1 && *options.frames <= 86400L * 60);
    if (options.seconds) {
        Check(std::isfinite(*options.seconds) && *options.seconds > 0.0 &&
              *options.seconds <= 86400.0);
    }
    if (options.autoplay) Check(*options.autoplay >= 1 && *options.autoplay <= 100000);
    if (!options.screenshot.empty()) Check(options.screenshot.ends_with(".png"));
    if (!options.scene.empty()) {
        Check(options.scene == "loading" || options.scene == "main" || options.scene == "game");
    }
    return 0;
}
