#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Environment variables changed for as long as this object lives; on destruction every one is
// put back as it was (restored, or removed when it was not set). For settings that only a
// library's start-up should see, not the programs the game starts later.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Sets `name` to `value` until this object ends. Setting a name twice keeps the value it
    // had before the first time for the restore. False (logged) when the name is not usable.
    bool Set(const std::string& name, const std::string& value);

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> _saved;
};

}  // namespace engine
