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

// Reads the events of the parser one by one: the record is one flat object of integer
// members. A member that is no field, or whose value is not a 32-bit integer, is skipped (its
// field stays 0) and noted as the record's problem; anything that is not one JSON object
// stops the reading. Nested values of a skipped member are passed over, never built.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    PlayerModule record;
    std::string problem;  // the first member that was skipped, and why
    std::vector<std::string> skipped;  // every field whose value was skipped
    std::string error;    // why the text is no record at all

    bool null() override { return Value(false); }
    bool boolean(bool) override { return Value(false); }
    bool number_integer(number_integer_t value) override { return Integer(value, true); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(INT_MAX)) return Integer(0, false);
        return Integer(static_cast<number_integer_t>(value), true);
    }
    bool number_float(number_float_t, const string_t&) override { return Value(false); }
    bool string(string_t&) override { return Value(false); }
    bool binary(binary_t&) override { return Value(false); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t& name) override {
        if (_depth > 1) return true;
        _field = FindField(name);
        if (!_field) Note("unknown member " + Quoted(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        if (_depth == 0) return Fail("not a JSON object");
        return Open();
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        std::string_view what = e.what();
        if (const size_t end = what.find("] "); end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
        return Fail("broken JSON: " + std::string(what));
    }

private:
    bool Open() {
        if (_depth == 0 && !_objectSeen) {
            _objectSeen = true;
            _depth = 1;
            return true;
        }
        if (_depth == 0) return Fail("not a JSON object");
        if (_depth == 1) Mistyped();
        ++_depth;
        return true;
    }
    bool Close() {
        if (_depth > 0) --_depth;
        return true;
    }
    // A scalar: the whole text when outside the object, a member's value inside it.
    bool Value(bool integer) {
        if (_depth == 0) return Fail("not a JSON object");
        if (_depth == 1 && !integer) Mistyped();
        return true;
    }
    bool Integer(number_integer_t value, bool inRange) {
        if (_depth != 1) return Value(true);
        if (!_field) return true;
        if (!inRange || value < INT_MIN || value > INT_MAX) {
            Note("member " + Quoted(std::string(_field->name)) + " is out of range");
            skipped.emplace_back(_field->name);
            return true;
        }
        record.*(_field->member) = static_cast<int>(value);
        return true;
    }
    void Mistyped() {
        if (!_field) return;
        Note("member " + Quoted(std::string(_field->name)) + " is not an integer");
        skipped.emplace_back(_field->name);
        // A name given twice, first as a number: the wrong value wins, as the last one does.
        record.*(_field->member) = 0;
    }
    void Note(std::string what) {
        if (problem.empty()) problem = std::move(what);
    }
    bool Fail(std::string what) {
        error = std::move(what);
        return false;
    }

    int _depth = 0;
    bool _objectSeen = false;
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
        if (reader.error.empty()) reader.error = "broken JSON";
        return {std::nullopt, reader.error, {}};
    }
    return {reader.record, reader.problem, reader.skipped};
}

}  // namespace Tezmo
