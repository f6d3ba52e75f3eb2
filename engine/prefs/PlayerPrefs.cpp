#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::unique_ptr<PrefsStore>& StoreSlot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

PrefsStore::SaveListener& ListenerSlot() {
    static PrefsStore::SaveListener listener;
    return listener;
}

std::unique_ptr<PrefsStore> OpenStore(const std::filesystem::path& directory) {
    auto store = std::make_unique<PrefsStore>(directory);
    store->SetSaveListener(ListenerSlot());
    return store;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& directory) {
    StoreSlot() = OpenStore(directory);
}

PrefsStore& PlayerPrefs::Store() {
    std::unique_ptr<PrefsStore>& store = StoreSlot();
    if (!store) store = OpenStore(Paths::DataDirectory());
    return *store;
}

void PlayerPrefs::SetSaveListener(PrefsStore::SaveListener listener) {
    ListenerSlot() = std::move(listener);
    if (StoreSlot()) StoreSlot()->SetSaveListener(ListenerSlot());
}

}  // namespace engine
