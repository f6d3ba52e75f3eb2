#pragma once

#include <string_view>

namespace Tezmo {

// A preference key with the value a reader gets while it is absent.
template <class T>
struct PrefKey {
    std::string_view name;
    T defaultValue;
};

}  // namespace Tezmo
