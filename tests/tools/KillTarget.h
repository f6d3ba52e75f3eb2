#pragma once

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/prefs/PrefsStore.h"

// What the writers the kill tests start share: every write is padded so that a kill often
// lands in the middle of one, each completed step is acknowledged on standard output, and a
// writer nobody kills ends by itself.
namespace killtarget {

constexpr const char* kPaddingKey = "padding";
constexpr size_t kPaddingSize = 64 * 1024;
constexpr auto kLifetime = std::chrono::seconds(20);

inline bool Pad(engine::PrefsStore& store) {
    return store.GetString(kPaddingKey).size() == kPaddingSize ||
           store.SetString(kPaddingKey, std::string(kPaddingSize, 'p'));
}

inline bool Acknowledge(int number) {
    const std::string line = std::to_string(number) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace killtarget
