#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Key-value preferences (int and string values) kept in one JSON file. Every change is
// written through at once and made durable (see DurableFile), so a crash or a kill never
// loses a completed write and never leaves a torn file; changes that belong together go to
// the disk in one write through a PrefsTransaction. Frame thread only.
//
// Reading never stops a start: only a regular file of at most kMaxFileBytes is read (a pipe,
// a device or a directory in its place is never opened for long); a file that cannot be read
// as a JSON object is renamed aside, logged, and the store starts empty. A key whose value is
// neither a string nor a 32-bit integer is dropped alone (logged), and the file as it was is
// copied aside once, so nothing of it is lost.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    // Told when the store's writes start failing (false) and when they reach the disk again
    // after failing (true); not told for each write.
    using SaveListener = std::function<void(bool saved)>;

    // Opens (or starts) the store in `directory`, creating the directory when missing.
    explicit PrefsStore(const std::filesystem::path& directory);
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::filesystem::path& File() const { return _file; }

    bool HasKey(std::string_view key) const;
    // The stored int, or `defaultValue` when the key is absent or holds a string.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The stored string, or `defaultValue` when the key is absent or holds an int.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each of these returns true once the change is on the disk (inside a transaction: once
    // it is held for the transaction's write). On false (logged at error level) the change
    // still holds in memory and goes to the disk with the next write.
    bool SetInt(std::string_view key, int value);
    // Keys and string values must be valid UTF-8; anything else is refused (false, logged).
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // False while the last attempt to write the file failed (the values are kept in memory).
    bool Saved() const { return _saved; }
    void SetSaveListener(SaveListener listener) { _listener = std::move(listener); }

private:
    friend class PrefsTransaction;
    using Value = std::variant<int, std::string>;

    void Load();
    bool Parse(const std::string& text, std::string& problem);
    void KeepAside(const std::string& problem);
    void KeepCopy(const std::string& text) const;
    bool Changed();
    bool Persist();
    void NoteSaved(bool saved);
    bool Refuse(std::string_view key, std::string_view value) const;

    void BeginBatch() { ++_batchDepth; }
    bool EndBatch();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    SaveListener _listener;
    int _batchDepth = 0;
    bool _batchChanged = false;
    bool _saved = true;
};

}  // namespace engine
