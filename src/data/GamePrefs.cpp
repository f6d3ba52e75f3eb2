/*
 * Forwards typed preference keys to the engine's store, so callers pass a key object and not a
 * bare name.
 */
#include "data/GamePrefs.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Tezmo {

// The default travels inside the key, which gives every reader of that key the same fallback.
int GamePrefs::Get(const PrefKeys::IntKey& key) {
    return engine::PlayerPrefs::GetInt(key.name, key.defaultValue);
}

std::string GamePrefs::Get(const PrefKeys::StringKey& key) {
    return engine::PlayerPrefs::GetString(key.name, key.defaultValue);
}

bool GamePrefs::Set(const PrefKeys::IntKey& key, int value) {
    return engine::PlayerPrefs::SetInt(key.name, value);
}

bool GamePrefs::Set(const PrefKeys::StringKey& key, std::string_view value) {
    return engine::PlayerPrefs::SetString(key.name, value);
}

bool GamePrefs::DeleteAll() {
    return engine::PlayerPrefs::DeleteAll();
}

bool GamePrefs::HasName(std::string_view name) {
    return engine::PlayerPrefs::HasKey(name);
}

}  // namespace Tezmo
