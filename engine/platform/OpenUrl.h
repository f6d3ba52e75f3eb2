#pragma once

#include <string_view>

namespace engine {

// Whether `url` may be handed to the system browser: "https://" followed by a host, with no
// spaces or control characters anywhere.
bool IsOpenableUrl(std::string_view url);

// Opens `url` in the system browser (through SDL, which starts the desktop's opener directly,
// never through a shell). Anything but a well-formed https URL is refused. False, logged, when
// refused or when the opener could not start.
bool OpenUrl(std::string_view url);

}  // namespace engine
