/*
 * Turns a table name into a file path, reads the file and keeps its text for the rest of the run.
 * LoadText completes the name, looks in the kept texts and goes to the disk only on a miss.
 * Changing the tables directory clears the kept texts, so one read from the old directory is not
 * served for the new one.
 */
#include "third/Table/TableResources.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace Framework::Scripts::Table {

namespace {

constexpr std::string_view kTextExtension = ".txt";
constexpr std::string_view kTablesFolder = "Tables/";

std::filesystem::path& TablesDirectorySlot() {
    static std::filesystem::path directory;
    return directory;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& TableResources::loadedTexts() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

void TableResources::SetTablesDirectory(std::filesystem::path directory) {
    TablesDirectorySlot() = std::move(directory);
    loadedTexts().clear();
}

const std::filesystem::path& TableResources::TablesDirectory() {
    return TablesDirectorySlot();
}

// Resources are addressed without extension: the path ends at the name's first '.'.
std::filesystem::path TableResources::ResolvePath(std::string_view file) {
    // Without a '.', find gives npos and the whole name is kept. "Tables/a.b.txt" becomes
    // "Tables/a.txt".
    std::string resource(file.substr(0, file.find('.')));
    resource += kTextExtension;
    const std::filesystem::path& directory = TablesDirectorySlot();
    if (!directory.empty() && resource.starts_with(kTablesFolder)) {
        // The override stands for the tables folder itself, so the prefix is cut: with directory
        // "mods", "Tables/HeroData.txt" becomes "mods/HeroData.txt".
        return directory / resource.substr(kTablesFolder.size());
    }
    return engine::Paths::ResourceRoot() / resource;
}

std::optional<std::string> TableResources::LoadText(std::string_view file) {
    std::string name(file);
    // Both spellings of a name must end up as one key, or the same file would be read and kept
    // twice.
    if (!EndsWith(name, kTextExtension)) name += kTextExtension;
    auto& texts = loadedTexts();
    if (const auto found = texts.find(name); found != texts.end()) return found->second;

    const std::filesystem::path path = ResolvePath(name);
    std::error_code ec;
    std::optional<std::string> text;
    if (std::filesystem::is_regular_file(path, ec)) text = engine::Paths::ReadFile(path);
    if (!text) {
        engine::Log::Error("[ResourceManager] Text File ");
        return std::nullopt;
    }
    // Only a successful read is kept; after a failure the next call tries the disk again.
    return texts.emplace(std::move(name), std::move(*text)).first->second;
}

}  // namespace Framework::Scripts::Table
