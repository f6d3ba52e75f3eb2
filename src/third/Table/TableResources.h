#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Scripts::Table {

// The texts of the table files, each read from the resources once and kept.
class TableResources {
public:
    // The whole text of the table file `file` ("Tables/HeroData" or "Tables/HeroData.txt"),
    // or nothing (logged) when there is no such file.
    static std::optional<std::string> LoadText(std::string_view file);

    // Reads the "Tables/" files from `directory` instead of the resources; an empty path
    // goes back to the resources. Forgets every text loaded so far.
    static void SetTablesDirectory(std::filesystem::path directory);
    static const std::filesystem::path& TablesDirectory();

private:
    static std::filesystem::path ResolvePath(std::string_view file);
    static std::map<std::string, std::string, std::less<>>& loadedTexts();
};

}  // namespace Framework::Scripts::Table
