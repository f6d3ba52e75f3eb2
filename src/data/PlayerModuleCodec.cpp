/*
 * Converts the player record to and from its JSON text. One field table drives both directions:
 * Write walks it to emit members, and Read feeds parser events to a reader that looks names up in
 * it and stores integers straight into a record. The first unsuitable event ends the parse with a
 * message, and the partly filled record is then dropped.
 */
#include "data/PlayerModuleCodec.h"

#include <array>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace Tezmo {

namespace {

using Json = nlohmann::json;

struct Field {
    std::string_view name;
    int PlayerModule::*member;
};

// The order here is the order of the written members. A new field needs an entry and a larger
// array size to be both saved and accepted.
constexpr std::array<Field, 4> kFields{{
    {"languageId", &PlayerModule::languageId},
    {"Coin", &PlayerModule::Coin},
    {"HistoryWave", &PlayerModule::HistoryWave},
    {"UpgradeId", &PlayerModule::UpgradeId},
}};

// Matching is exact, so "coin" does not find "Coin". The pointer refers to the constant table and
// stays valid.
const Field* FindField(std::string_view name) {
    for (const Field& field : kFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// A member name as it can be shown in a log line: quoted, escaped, and cut when long.
std::string Quoted(const std::string& name) {
    constexpr size_t kShown = 48;
    const bool cut = name.size() > kShown;
    // Cutting at 48 bytes can split a UTF-8 character; the replace handler substitutes the broken
    // bytes where the default one would throw.
    const std::string shown = Json(cut ? name.substr(0, kShown) : name)
                                  .dump(-1, ' ', false, Json::error_handler_t::replace);
    return cut ? shown + "..." : shown;
}

// Reads the events of the parser one by one and stops at the first one that cannot belong
// to a flat object of integer fields, so no input ever builds a tree.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    PlayerModule record;
    std::string error;

    bool null() override { return NotInteger(); }
    bool boolean(bool) override { return NotInteger(); }
    bool number_integer(number_integer_t value) override { return Store(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Must be tested before the cast: 18446744073709551615 would otherwise turn into -1 and be
        // accepted.
        if (value > static_cast<number_unsigned_t>(INT_MAX)) return OutOfRange();
        return Store(static_cast<number_integer_t>(value));
    }
    // Also reached by 1.0 and by integers too large for 64 bits, which the parser delivers as
    // floats.
    bool number_float(number_float_t, const string_t&) override { return NotInteger(); }
    bool string(string_t&) override { return NotInteger(); }
    bool binary(binary_t&) override { return NotInteger(); }
    bool start_object(std::size_t) override {
        // Only the outermost object is allowed; a second one can only be a member's value.
        if (_depth > 0) return NotInteger();
        _depth = 1;
        return true;
    }
    bool key(string_t& name) override {
        // Remembers the target for the value event that follows. A repeated name is accepted, and
        // its last value wins.
        _field = FindField(name);
        if (_field) return true;
        return Fail("unknown member " + Quoted(name));
    }
    bool end_object() override {
        _depth = 0;
        return true;
    }
    bool start_array(std::size_t) override { return NotInteger(); }
    bool end_array() override { return NotInteger(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        std::string_view what = e.what();
        // Strips the library's prefix: "[json.exception.parse_error.101] parse error at..."
        // becomes "parse error at...".
        if (const size_t end = what.find("] "); end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
        return Fail("broken JSON: " + std::string(what));
    }

private:
    bool Store(number_integer_t value) {
        // No key seen yet means the whole text is a bare number such as 5.
        if (!_field) return NotInteger();
        if (value < INT_MIN || value > INT_MAX) return OutOfRange();
        record.*(_field->member) = static_cast<int>(value);
        return true;
    }
    bool NotInteger() {
        if (!_field) return Fail("not a JSON object");
        return Fail("member " + Quoted(std::string(_field->name)) + " is not an integer");
    }
    bool OutOfRange() {
        if (!_field) return NotInteger();
        return Fail("member " + Quoted(std::string(_field->name)) + " is out of range");
    }
    bool Fail(std::string problem) {
        error = std::move(problem);
        return false;
    }

    int _depth = 0;
    const Field* _field = nullptr;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

}  // namespace

std::string PlayerModuleCodec::Write(const PlayerModule& record) {
    // The ordered type keeps insertion order; plain Json would sort the names and put "Coin"
    // first.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Field& field : kFields)
        json[std::string(field.name)] = record.*(field.member);
    return json.dump();
}

PlayerModuleCodec::Result PlayerModuleCodec::Read(std::string_view text) {
    if (IsBlank(text)) return {};
    RecordReader reader;
    const bool read = Json::sax_parse(text, &reader);
    if (!read) {
        // Failed() looks only at the message, so a failure must never leave it empty.
        if (reader.error.empty()) reader.error = "broken JSON";
        return {std::nullopt, reader.error};
    }
    return {reader.record, {}};
}

}  // namespace Tezmo
