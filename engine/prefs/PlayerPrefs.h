#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The process's preference store. It opens in Paths::DataDirectory() on first use, or where
// Open points it (tests, --data-dir). Same rules as PrefsStore.
class PlayerPrefs {
public:
    // (Re)opens the store in `directory`; the previous store is let go (all its writes are
    // already on the disk).
    static void Open(const std::filesystem::path& directory);
    static PrefsStore& Store();
    // Told of every store opened here, this one and the later ones (see
    // PrefsStore::SetSaveListener); an empty listener stops the telling.
    static void SetSaveListener(PrefsStore::SaveListener listener);

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetString(std::string_view key, std::string_view value) {
        return Store().SetString(key, value);
    }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool DeleteAll() { return Store().DeleteAll(); }
};

}  // namespace engine
