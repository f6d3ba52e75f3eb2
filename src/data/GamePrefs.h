#pragma once

#include <string>
#include <string_view>

#include "data/PrefKeys.h"

namespace Tezmo {

// The game's access to the preference store, by the keys of PrefKeys.
class GamePrefs {
public:
    template <class T>
    static bool Has(const PrefKey<T>& key) {
        return HasName(key.name);
    }
    static int Get(const PrefKeys::IntKey& key);
    static std::string Get(const PrefKeys::StringKey& key);
    // True once the value is on the disk (see engine::PrefsStore).
    static bool Set(const PrefKeys::IntKey& key, int value);
    static bool Set(const PrefKeys::StringKey& key, std::string_view value);
    // Deletes every key (the `_clearSave` switch).
    static bool DeleteAll();

private:
    static bool HasName(std::string_view name);
};

}  // namespace Tezmo
