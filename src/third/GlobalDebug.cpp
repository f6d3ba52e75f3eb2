/*
 * Passes messages to the engine log while isDebugEnabled is set; going through "{}" keeps braces
 * inside a message from being parsed as format fields.
 */
#include "third/GlobalDebug.h"

#include "engine/platform/Log.h"

namespace Tezmo {

void GlobalDebug::Log(std::string_view message) {
    if (isDebugEnabled) engine::Log::Info("{}", message);
}

void GlobalDebug::LogWarning(std::string_view message) {
    if (isDebugEnabled) engine::Log::Warning("{}", message);
}

void GlobalDebug::LogError(std::string_view message) {
    if (isDebugEnabled) engine::Log::Error("{}", message);
}

}  // namespace Tezmo
