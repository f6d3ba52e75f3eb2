/*
 * Changes variables of the whole process and undoes that in the destructor, using the values noted
 * by Set. The environment has no lock here, so other threads should not be using it meanwhile.
 */
#include "engine/platform/ScopedEnvironment.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool UsableName(const std::string& name) {
    // A zero byte would cut the name short at the C call, and setenv itself rejects the other two
    // cases.
    return !name.empty() && name.find('=') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<std::string> Current(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    // Copied, because a later setenv may invalidate the pointer from getenv.
    return std::string(value);
}

}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
    for (const Saved& saved : _saved) {
        if (saved.value) {
            ::setenv(saved.name.c_str(), saved.value->c_str(), 1);
        } else {
            ::unsetenv(saved.name.c_str());
        }
    }
}

bool ScopedEnvironment::Set(const std::string& name, const std::string& value) {
    if (!UsableName(name) || value.find('\0') != std::string::npos) {
        Log::Warning("environment: cannot set \"{}\"", name);
        return false;
    }
    const bool known = std::any_of(_saved.begin(), _saved.end(),
                                   [&](const Saved& saved) { return saved.name == name; });
    // Noted before the change and once per name: with "1" set to "2" and then "3", the destructor
    // puts back "1".
    if (!known) _saved.push_back({name, Current(name)});
    if (::setenv(name.c_str(), value.c_str(), 1) != 0) {
        Log::Warning("environment: cannot set \"{}\"", name);
        return false;
    }
    return true;
}

}  // namespace engine
