/*
 * Holds the one shared store, created on first use. Open replaces it, so a reference from Store()
 * must not be kept across that call.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::unique_ptr<PrefsStore>& StoreSlot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& directory) {
    StoreSlot() = std::make_unique<PrefsStore>(directory);
}

PrefsStore& PlayerPrefs::Store() {
    std::unique_ptr<PrefsStore>& store = StoreSlot();
    // SetDataDirectory must come before this to have an effect.
    if (!store) store = std::make_unique<PrefsStore>(Paths::DataDirectory());
    return *store;
}

}  // namespace engine
