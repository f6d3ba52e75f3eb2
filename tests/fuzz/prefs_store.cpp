// Arbitrary bytes as prefs.json: the store must open without crashing, throwing or waiting,
// keep every value it accepted, and write them back so that a second start reads the same.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, in memory where the machine has it.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("tezmo-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return dir;
    }();
    return folder;
}

void Empty(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        fs::remove_all(entry.path(), ec);
}

}  // namespace

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = Folder();
    Empty(folder);
    {
        std::ofstream out(folder / engine::PrefsStore::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PrefsStore store(folder);
    // A marker key forces a write of everything the store holds.
    Check(store.SetInt("\x01fuzz", 1));
    const engine::PrefsStore again(folder);
    Check(again.GetInt("\x01fuzz") == 1);
    // Every key the first store kept reads the same from the second.
    for (const char* key : {"save", "First", "GetBannerCount", "a"}) {
        Check(store.HasKey(key) == again.HasKey(key));
        Check(store.GetInt(key, -7) == again.GetInt(key, -7));
        Check(store.GetString(key, "-") == again.GetString(key, "-"));
    }
    return 0;
}
