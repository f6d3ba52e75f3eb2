#include "ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "CellContent.h"
#include "HostLimits.h"
#include "manager/BattleSpeedChoice.h"
#include "third/LanguageManager.h"

namespace host {

namespace {

// Every byte the C locale calls white space: a vertical tab or form feed separates words as
// a space does, and a line of them alone is blank.
constexpr std::string_view kSpace = " \t\n\v\f\r";
// Line ends other than the LF getline takes off ("\r\r\n" leaves two CRs).
constexpr std::string_view kLineEnd = "\n\v\f\r";

constexpr int kBoardRows = 11;
constexpr int kBoardColumns = 7;

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> words;
    size_t at = text.find_first_not_of(kSpace);
    while (at != std::string_view::npos) {
        const size_t end = text.find_first_of(kSpace, at);
        words.emplace_back(text.substr(at, end - at));
        at = end == std::string_view::npos ? end : text.find_first_not_of(kSpace, end);
    }
    return words;
}

// The whole text must be one int. "-5" passes, while "+5", "5a", an empty text and a number too
// large for int give nothing.
std::optional<int> parse_int(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parse_seconds(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0.0f || value > kMostSeconds) return std::nullopt;
    return value;
}

// R,C as written, on the board or not.
std::optional<Cell> parse_pair(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto row = parse_int(text.substr(0, comma));
    const auto col = parse_int(text.substr(comma + 1));
    if (!row || !col) return std::nullopt;
    return Cell{*row, *col};
}

bool on_board(const Cell& cell) {
    return cell.first >= 0 && cell.first < kBoardRows && cell.second >= 0 &&
           cell.second < kBoardColumns;
}

std::optional<Cell> parse_cell(std::string_view text) {
    const auto cell = parse_pair(text);
    if (!cell || !on_board(*cell)) return std::nullopt;
    return cell;
}

std::string cell_error(const std::string& text) {
    if (parse_pair(text)) return "not a cell of the board (rows 0 to 10, columns 0 to 6): " + text;
    return "not a cell R,C: " + text;
}

// A number of seconds beyond what a step may last.
bool too_long(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() &&
           (error == std::errc::result_out_of_range || value > kMostSeconds);
}

std::string seconds_error(const std::string& text) {
    if (too_long(text)) return "seconds are at most 86400 (a day): " + text;
    return "not a number of seconds: " + text;
}

// The rest of the line after the first `skip` words, as written.
std::string rest_after(const std::string& text, int skip) {
    size_t at = 0;
    for (int i = 0; i < skip; ++i) {
        at = text.find_first_not_of(kSpace, at);
        at = text.find_first_of(kSpace, at);
        if (at == std::string::npos) return {};
    }
    at = text.find_first_not_of(kSpace, at);
    return at == std::string::npos ? std::string() : text.substr(at);
}

using Result = std::variant<StepAction, std::string>;

// The amounts that share one form, a name and a whole number. Nothing for any other word, so that
// parse_until can report it.
std::optional<UntilStep::What> amount_of(const std::string& word) {
    static const std::pair<const char*, UntilStep::What> kAmounts[] = {
        {"gold", UntilStep::What::Gold},
        {"coins", UntilStep::What::Coins},
        {"wave", UntilStep::What::Wave},
        {"hp", UntilStep::What::Hp},
    };
    for (const auto& [name, what] : kAmounts) {
        if (word == name) return what;
    }
    return std::nullopt;
}

Result parse_until(const std::vector<std::string>& w) {
    if (w.size() == 3 && (w[1] == "turn" || w[1] == "saved")) {
        const auto seconds = parse_seconds(w[2]);
        if (!seconds) return seconds_error(w[2]);
        UntilStep step;
        step.what = w[1] == "turn" ? UntilStep::What::Turn : UntilStep::What::Saved;
        step.seconds = *seconds;
        return step;
    }
    if (w.size() != 4) return std::string("until needs WHAT NAME SECONDS");
    const auto seconds = parse_seconds(w[3]);
    if (!seconds) return seconds_error(w[3]);
    UntilStep step;
    step.seconds = *seconds;
    step.name = w[2];
    if (w[1] == "scene") {
        step.what = UntilStep::What::Scene;
    } else if (w[1] == "view") {
        step.what = UntilStep::What::View;
    } else if (w[1] == "phase") {
        step.what = UntilStep::What::Phase;
        const auto phase = parse_int(w[2]);
        if (!phase || *phase < 1 || *phase > 3) return "not a phase (1, 2 or 3): " + w[2];
        step.phase = *phase;
    } else if (const auto amount = amount_of(w[1])) {
        step.what = *amount;
        const auto number = parse_int(w[2]);
        if (!number) return "until " + w[1] + " needs a whole number: " + w[2];
        if (*number < 0) return "until " + w[1] + " needs a number of 0 or more: " + w[2];
        step.phase = *number;
    } else {
        return "until what? (scene, phase, view, gold, coins, wave, hp, turn or saved): " + w[1];
    }
    return step;
}

// A word of two that a step takes as yes or no: `yes` for true, `no` for false.
std::optional<bool> parse_choice(const std::string& word, const char* yes, const char* no) {
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

// expect view|node|onscreen|toggle NAME CHOICE, expect preview some|none.
std::optional<Result> parse_expect_choice(const std::vector<std::string>& w) {
    // Each row gives the word after `expect`, the kind of check, and the words for true and false.
    static const struct {
        const char* name;
        ExpectStep::What what;
        const char* yes;
        const char* no;
    } kChoices[] = {
        {"view", ExpectStep::What::View, "shown", "hidden"},
        {"node", ExpectStep::What::Node, "shown", "hidden"},
        {"onscreen", ExpectStep::What::OnScreen, "yes", "no"},
        {"toggle", ExpectStep::What::Toggle, "on", "off"},
    };
    // Handled apart from the table because it takes no NAME and so has three words, not four.
    if (w[1] == "preview") {
        const auto some = w.size() == 3 ? parse_choice(w[2], "some", "none") : std::nullopt;
        if (!some) return Result(std::string("expect preview needs some or none"));
        ExpectStep step;
        step.what = ExpectStep::What::Preview;
        step.flag = *some;
        return Result(step);
    }
    for (const auto& choice : kChoices) {
        if (w[1] != choice.name) continue;
        // The count is tested before w[3] is read, so a missing word and a wrong one end in the
        // same message.
        const auto flag = w.size() == 4 ? parse_choice(w[3], choice.yes, choice.no) : std::nullopt;
        if (!flag)
            return Result("expect " + w[1] + " needs NAME and " + choice.yes + " or " + choice.no);
        ExpectStep step;
        step.what = choice.what;
        step.text = w[2];
        step.flag = *flag;
        return Result(step);
    }
    // Nothing means the word isn't one of these, and parse_expect goes on looking. A known word
    // with a bad value has already returned a Result that holds the error.
    return std::nullopt;
}

// "1", "1.5", "2" -> 100, 150, 200: one of the game speeds the settings offer.
std::optional<int> parse_speed(const std::string& text) {
    double speed = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, speed);
    if (error != std::errc() || ptr != end || !std::isfinite(speed)) return std::nullopt;
    const int percent = static_cast<int>(std::lround(speed * 100.0));
    const auto offered = Tezmo::BattleSpeedChoice::All();
    if (std::find(offered.begin(), offered.end(), percent) == offered.end()) return std::nullopt;
    if (std::abs(speed * 100.0 - percent) > 1e-6) return std::nullopt;
    return percent;
}

Result parse_set(const std::vector<std::string>& w) {
    static const struct {
        const char* name;
        SetStep::What what;
        int low;  // the most is the largest int; a language is 0 to 3
    } kSettings[] = {
        {"seed", SetStep::What::Seed, 0},
        {"language", SetStep::What::Language, 0},
        {"best", SetStep::What::Best, 0},
        {"hp", SetStep::What::Hp, 0},
    };
    if (w.size() != 3) return std::string("set needs WHAT and a whole number");
    if (w[1] == "speed") {
        const auto percent = parse_speed(w[2]);
        if (!percent) return "not a game speed (1, 1.5 or 2): " + w[2];
        return SetStep{SetStep::What::Speed, *percent};
    }
    for (const auto& setting : kSettings) {
        if (w[1] != setting.name) continue;
        const auto value = parse_int(w[2]);
        if (!value) return "set " + w[1] + " needs one whole number";
        if (setting.what == SetStep::What::Language && (*value < 0 || *value > 3))
            return "not a language (0 to 3): " + w[2];
        if (*value < setting.low) return "set " + w[1] + " needs a number of 0 or more";
        return SetStep{setting.what, *value};
    }
    return "set what? (seed, language, best, hp, speed): " + w[1];
}

Result parse_expect(const std::string& text, const std::vector<std::string>& w) {
    if (w.size() < 3) return std::string("expect needs WHAT and a value");
    ExpectStep step;
    if (w[1] == "cell") {
        if (w.size() != 4) return std::string("expect cell needs R,C and a kind");
        const auto cell = parse_cell(w[2]);
        if (!cell) return cell_error(w[2]);
        if (!ParseCellContent(w[3]))
            return "not a cell kind (brick, hero, monster, empty): " + w[3];
        step.what = ExpectStep::What::Cell;
        step.cell = *cell;
        step.text = w[3];
        return step;
    }
    if (w[1] == "label") {
        step.what = ExpectStep::What::Label;
        step.text = w[2];
        step.label = Tezmo::LanguageManager::WithLineBreaks(rest_after(text, 3));
        return step;
    }
    if (w[1] == "snapshot") {
        if (w.size() != 3) return std::string("expect snapshot needs one file");
        step.what = ExpectStep::What::Snapshot;
        step.text = w[2];
        return step;
    }
    if (w[1] == "board") {
        if (w.size() != 3) return std::string("expect board needs its rows joined by /");
        step.what = ExpectStep::What::Board;
        step.text = w[2];
        return step;
    }
    if (auto choice = parse_expect_choice(w)) return *choice;
    static const std::pair<const char*, ExpectStep::What> kNumbers[] = {
        {"hp", ExpectStep::What::Hp},     {"wave", ExpectStep::What::Wave},
        {"gold", ExpectStep::What::Gold}, {"coins", ExpectStep::What::Coins},
        {"best", ExpectStep::What::Best}, {"upgrade", ExpectStep::What::Upgrade},
    };
    for (const auto& [name, what] : kNumbers) {
        if (w[1] != name) continue;
        const auto number = w.size() == 3 ? parse_int(w[2]) : std::nullopt;
        if (!number) return "expect " + w[1] + " needs one whole number";
        if (*number < 0) return "expect " + w[1] + " needs a number of 0 or more: " + w[2];
        step.what = what;
        step.number = *number;
        return step;
    }
    return "expect what? (hp, wave, gold, coins, best, upgrade, cell, label, board, snapshot, "
           "view, node, "
           "onscreen, toggle, preview): " +
           w[1];
}

Result parse_line(const std::string& text) {
    const std::vector<std::string> w = split_words(text);
    if (w.empty()) return std::string("a blank line where a step was read");
    const std::string& verb = w[0];
    if (verb == "wait") {
        if (w.size() == 3 && w[1] == "frames") {
            const auto frames = parse_int(w[2]);
            if (!frames || *frames < 0) return std::string("wait frames needs a whole number");
            if (*frames > kMostFrames)
                return "wait frames is at most " + std::to_string(kMostFrames) + ": " + w[2];
            return WaitFramesStep{*frames};
        }
        const auto seconds = w.size() == 2 ? parse_seconds(w[1]) : std::nullopt;
        if (!seconds) {
            if (w.size() == 2 && too_long(w[1])) return seconds_error(w[1]);
            return std::string("wait needs SECONDS or frames N");
        }
        return WaitStep{*seconds};
    }
    if (verb == "until") return parse_until(w);
    if (verb == "set") return parse_set(w);
    if ((verb == "drag" || verb == "hold") && w.size() == 2 && w[1] == "best") {
        if (verb == "hold") return HoldStep{};
        return DragStep{{}, true};
    }
    if (verb == "hold") return std::string("hold takes best");
    if (verb == "drag" || verb == "press") {
        if (w.size() < 2) return verb + " needs R,C";
        DragStep drag;
        for (size_t i = 1; i < w.size(); ++i) {
            const auto cell = parse_cell(w[i]);
            if (!cell) return cell_error(w[i]);
            drag.cells.push_back(*cell);
        }
        if (verb == "drag") return drag;
        if (drag.cells.size() != 1) return std::string("press takes one cell");
        return PressStep{drag.cells.front()};
    }
    if (verb == "release") {
        if (w.size() != 1) return std::string("release takes nothing");
        return ReleaseStep{};
    }
    if (verb == "tap") {
        if (w.size() != 2) return std::string("tap needs one NODE");
        return TapStep{w[1]};
    }
    if (verb == "screenshot") {
        if (w.size() != 2) return std::string("screenshot needs FILE.png");
        return ScreenshotStep{w[1]};
    }
    if (verb == "expect") return parse_expect(text, w);
    return "unknown step: " + verb;
}

}  // namespace

ParsedScript ParseScript(std::istream& in) {
    ParsedScript script;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        while (!text.empty() && kLineEnd.find(text.back()) != std::string_view::npos)
            text.pop_back();
        const size_t first = text.find_first_not_of(kSpace);
        if (first == std::string::npos || text[first] == '#') continue;
        text = text.substr(first);
        Result result = parse_line(text);
        if (auto* error = std::get_if<std::string>(&result)) {
            script.error = std::to_string(number) + ": " + *error;
            script.steps.clear();
            return script;
        }
        script.steps.push_back({number, text, std::get<StepAction>(std::move(result))});
    }
    return script;
}

}  // namespace host
