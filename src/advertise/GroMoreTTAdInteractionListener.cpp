/*
 * Writes the ad network's generic events to the debug log, passing their values through
 * AdLogMask::Redact before they enter the text.
 */
#include "advertise/GroMoreTTAdInteractionListener.h"

#include <fmt/format.h>

#include "advertise/AdLogMask.h"
#include "manager/TzGroMoreManager.h"

namespace Tezmo {

void GroMoreTTAdInteractionListener::OnAdEvent(int code,
                                               const std::map<std::string, std::string>& map) {
    TzGroMoreManager::LogDebug(
        fmt::format(", --==-- OnAdEvent, code: {}, map: {}", code, AdLogMask::Redact(map)));
}

}  // namespace Tezmo
