#pragma once

#include "common/MonoSingleton.h"

namespace Tezmo {

// The component on which plain objects run their routines. Stopping all of its routines
// cancels every routine started through it, whoever started it.
class CoroutineRunner : public MonoSingleton<CoroutineRunner> {
public:
    static constexpr const char* TypeName = "CoroutineRunner";
    static constexpr const char* TypeFullName = "Tezmo.CoroutineRunner";
};

}  // namespace Tezmo
