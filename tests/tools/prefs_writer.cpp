// Writes an increasing counter into the preference store in the directory given as the only
// argument, and after every completed (durable) write prints the number on a line of its own.
// The kill test starts it, kills it at a random moment and checks what the store holds.

#include <chrono>
#include <cstdio>

#include "KillTarget.h"
#include "engine/prefs/PrefsStore.h"

namespace {

constexpr const char* kCounterKey = "counter";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer DIRECTORY\n");
        return 2;
    }
    engine::PrefsStore store(argv[1]);
    if (!killtarget::Pad(store)) return 3;
    const auto end = std::chrono::steady_clock::now() + killtarget::kLifetime;
    for (int n = store.GetInt(kCounterKey, 0) + 1; std::chrono::steady_clock::now() < end; ++n) {
        if (!store.SetInt(kCounterKey, n)) return 3;
        if (!killtarget::Acknowledge(n)) return 4;
    }
    return 0;
}
