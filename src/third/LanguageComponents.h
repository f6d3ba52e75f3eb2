#pragma once

namespace Tezmo {

// Registers with the ComponentRegistry, under their class names: LanguageWidget, FontWidget,
// DamageWidget, AnimationListener, enemy_dead_disslove, Bit_mat_Set, BestFitText and
// TextGradient. Registers the engine's UI components too (BestFitText reads the fields of
// "Text"). Safe to call more than once.
void RegisterLanguageComponents();

}  // namespace Tezmo
