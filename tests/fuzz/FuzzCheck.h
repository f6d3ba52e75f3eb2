#pragma once

namespace fuzz {

// Stops the run at a broken promise, where the fuzzer records the input that broke it.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
