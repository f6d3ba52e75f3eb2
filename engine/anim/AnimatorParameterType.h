#pragma once

namespace engine {

// The kinds of animator parameters: a bool holds until set again; a trigger holds until a
// transition uses it (or it is reset).
enum class AnimatorParameterType { Bool, Trigger };

}  // namespace engine
