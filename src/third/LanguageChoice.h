#pragma once

#include <optional>

namespace Tezmo {

// The player's choice of language: which one the game starts in, and choosing another.
//
// The choice is kept in the player record's `languageId`, and the preference
// "language_chosen" marks that the player made one: a record written before the game offered
// the choice also holds 0 there, and such a player still gets the system's language.
class LanguageChoice {
public:
    // The language stored as chosen; nothing when none was chosen, or the record cannot be
    // read, or it holds a number that is no language. Read from the preference store itself,
    // so it works before the player proxy exists.
    static std::optional<int> Stored();
    // The language to start in: `forRun` when given (the host's --language), else the stored
    // choice, else the first of the system's languages the game has (English when none).
    static int AtStart(std::optional<int> forRun);
    // Switches to `languageId` at once and stores it as the player's choice. False (logged)
    // when it is no language or the switch failed; nothing is stored then.
    static bool Choose(int languageId);
};

}  // namespace Tezmo
