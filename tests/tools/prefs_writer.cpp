// Writes an increasing counter into the preference store in the directory given as the only
// argument, and after every completed (durable) write prints the number on a line of its own.
// The kill test starts it, kills it at a random moment and checks what the store holds.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

constexpr const char* kCounterKey = "counter";
constexpr const char* kPaddingKey = "padding";
// Makes every write long enough that a kill often lands in the middle of one.
constexpr size_t kPaddingSize = 64 * 1024;
// A writer nobody kills ends by itself.
constexpr auto kLifetime = std::chrono::seconds(20);

bool Acknowledge(int number) {
    const std::string line = std::to_string(number) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer DIRECTORY\n");
        return 2;
    }
    engine::PrefsStore store(argv[1]);
    if (store.GetString(kPaddingKey).size() != kPaddingSize &&
        !store.SetString(kPaddingKey, std::string(kPaddingSize, 'p'))) {
        return 3;
    }
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    for (int n = store.GetInt(kCounterKey, 0) + 1; std::chrono::steady_clock::now() < end; ++n) {
        if (!store.SetInt(kCounterKey, n)) return 3;
        if (!Acknowledge(n)) return 4;
    }
    return 0;
}
