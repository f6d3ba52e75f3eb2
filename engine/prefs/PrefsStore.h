#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Key-value preferences (int and string values) kept in one JSON file. Every change is
// written through at once and made durable (see DurableFile), so a crash or a kill never
// loses a completed write and never leaves a torn file. A file that cannot be read is
// renamed aside, logged, and the store starts empty. Frame thread only.
class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.json";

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

    // Each of these returns true once the change is on the disk. On false (logged at error
    // level) the change still holds in memory and goes to the disk with the next write.
    bool SetInt(std::string_view key, int value);
    // Keys and string values must be valid UTF-8; anything else is refused (false, logged).
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    bool Parse(const std::string& text, std::string& problem);
    void KeepAside(const std::string& problem);
    bool Persist();
    bool Refuse(std::string_view key, std::string_view value) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
