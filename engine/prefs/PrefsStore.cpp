#include "engine/prefs/PrefsStore.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/prefs/AsideFile.h"
#include "engine/prefs/DurableFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

bool IsValidText(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

bool ReadInt(const Json& value, int& out) {
    // Tested first because the parser stores non-negative numbers as unsigned, and a huge one
    // could turn negative if read as signed. 3000000000 is above INT_MAX and refused; -5 takes the
    // signed path below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(number);
        return true;
    }
    // Fractional numbers end here, even 1.0.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    if (number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& directory) : _file(directory / kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Only logged: the store still works in memory, and each later change tries the disk again.
    if (ec) Log::Error("prefs: cannot create {}: {}", directory.string(), ec.message());
    Load();
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Null when the key holds a string; no conversion is tried, so "5" does not read as 5.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    if (Refuse(key, {})) return false;
    _values.insert_or_assign(std::string(key), value);
    return Changed();
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (Refuse(key, value)) return false;
    _values.insert_or_assign(std::string(key), std::string(value));
    return Changed();
}

bool PrefsStore::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) return true;
    _values.erase(it);
    return Changed();
}

bool PrefsStore::DeleteAll() {
    _values.clear();
    return Changed();
}

bool PrefsStore::Refuse(std::string_view key, std::string_view value) const {
    if (IsValidText(key) && IsValidText(value)) return false;
    // A key that is itself invalid is shown as "?", which keeps bad bytes out of the log.
    Log::Error("prefs: key or value of \"{}\" is not valid UTF-8; not stored",
               IsValidText(key) ? key : std::string_view("?"));
    return true;
}

void PrefsStore::Load() {
    std::string problem;
    const std::optional<std::string> text = DurableFile::ReadBounded(_file, kMaxFileBytes, problem);
    if (!text) {
        if (!problem.empty()) KeepAside(problem);
        return;
    }
    if (Parse(*text, problem)) {
        if (!problem.empty()) KeepCopy(*text);
        return;
    }
    _values.clear();
    KeepAside(problem);
}

// False for a text that is not one JSON object. Keys of another type are dropped one by one,
// and `problem` then says so while the result stays true.
bool PrefsStore::Parse(const std::string& text, std::string& problem) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        problem = e.what();
        return false;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        int number = 0;
        if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else if (ReadInt(value, number)) {
            _values.emplace(key, number);
        } else {
            problem = "a value of another type";
            Log::Warning(
                "prefs: the value of \"{}\" in {} is neither a string nor an int; "
                "that key is dropped",
                IsValidText(key) ? key : std::string("?"), _file.string());
        }
    }
    return true;
}

void PrefsStore::KeepAside(const std::string& problem) {
    std::string error;
    const std::filesystem::path aside = AsideFile::Keep(_file, error);
    if (aside.empty()) {
        Log::Error("prefs: {} is broken ({}) and cannot be kept aside: {}; starting empty",
                   _file.string(), problem, error);
        return;
    }
    Log::Warning("prefs: {} is broken ({}); kept aside as {}; starting empty", _file.string(),
                 problem, aside.filename().string());
}

// The file stays in use (the keys that could be read live on in it), so a copy goes aside.
void PrefsStore::KeepCopy(const std::string& text) const {
    const std::filesystem::path aside = AsideFile::NameFor(_file);
    std::string error;
    if (!DurableFile::Replace(aside, text, error)) {
        Log::Error("prefs: cannot keep a copy of {}: {}", _file.string(), error);
        return;
    }
    Log::Warning("prefs: {} as it was is kept as {}", _file.string(), aside.filename().string());
}

bool PrefsStore::Changed() {
    if (_batchDepth == 0) return Persist();
    _batchChanged = true;
    return true;
}

bool PrefsStore::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return true;
    if (!_batchChanged) return _saved;
    _batchChanged = false;
    return Persist();
}

bool PrefsStore::Persist() {
    Json document = Json::object();
    for (const auto& entry : _values) {
        const auto& key = entry.first;
        std::visit([&document, &key](const auto& v) { document[key] = v; }, entry.second);
    }
    std::string error;
    if (DurableFile::Replace(_file, document.dump(), error)) {
        NoteSaved(true);
        return true;
    }
    Log::Error("prefs: cannot save {}: {}; the values are kept and written with the next change",
               _file.string(), error);
    NoteSaved(false);
    return false;
}

void PrefsStore::NoteSaved(bool saved) {
    if (saved == _saved) return;
    _saved = saved;
    if (_listener) _listener(saved);
}

}  // namespace engine
