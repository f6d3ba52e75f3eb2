#pragma once

namespace host {

// The longest a host plays and a scripted wait lasts: a day of frames at the fixed delta, or a
// day of the clock.
inline constexpr long kMostFrames = 86400L * 60;
inline constexpr double kMostSeconds = 86400.0;

}  // namespace host
