/*
 * Checks the design tables by loading each through a fresh manager while the reader points at the
 * given directory. The errors logged during a load decide, together with the record count, whether
 * that table passes, and the combined outcome becomes the return code.
 */
#include "config/TableChecker.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/HeroDataManager.h"
#include "config/HeroSkillDataManager.h"
#include "config/LanguageDataManager.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "third/Table/TableResources.h"

namespace Framework::Scripts::Table::Data {

namespace {

// "Tables/HeroData" gives "HeroData"; a name without a slash comes back whole. The result is a
// view into the argument, so it must not outlive it.
std::string_view FileName(std::string_view tableName) {
    const size_t slash = tableName.rfind('/');
    return slash == std::string_view::npos ? tableName : tableName.substr(slash + 1);
}

// A fresh manager, so that the check never touches the game's own table singletons.
template <class Manager>
bool CheckTable(std::ostream& out) {
    const Manager manager;
    // The capture must exist before GetAllCount runs, or errors logged by that call would be
    // missed.
    engine::LogCapture capture;
    const int count = manager.GetAllCount();

    std::string errors;
    for (const engine::LogRecord& record : capture.Records()) {
        if (record.level != engine::LogLevel::Error) continue;
        if (!errors.empty()) errors += " | ";
        errors += record.message;
    }
    out << FileName(manager.TableName()) << ": ";
    // Records alone are not enough: a table that yielded rows but also logged an error fails, and
    // its errors are printed in place of the count.
    if (count > 0 && errors.empty()) {
        out << count << (count == 1 ? " record" : " records") << '\n';
        return true;
    }
    out << (errors.empty() ? "no records" : errors) << '\n';
    return false;
}

// Points the table reader at a directory while the check runs.
class TablesDirectoryScope {
public:
    explicit TablesDirectoryScope(const std::filesystem::path& dir)
        : _previous(TableResources::TablesDirectory()) {
        TableResources::SetTablesDirectory(dir);
    }
    // Restoring in the destructor puts the old directory back on an exception too.
    ~TablesDirectoryScope() { TableResources::SetTablesDirectory(_previous); }
    TablesDirectoryScope(const TablesDirectoryScope&) = delete;
    TablesDirectoryScope& operator=(const TablesDirectoryScope&) = delete;

private:
    std::filesystem::path _previous;
};

}  // namespace

int RunTableCheck(const std::filesystem::path& dir, std::ostream& out) {
    const TablesDirectoryScope scope(dir);
    // The list is filled completely before any result is examined, so one bad table does not keep
    // the others from being reported.
    const std::vector<bool> results{
        CheckTable<HeroDataManager>(out),     CheckTable<HeroSkillDataManager>(out),
        CheckTable<LanguageDataManager>(out), CheckTable<LevelDataManager>(out),
        CheckTable<MonsterDataManager>(out),  CheckTable<UpgradeDataManager>(out),
    };
    for (const bool ok : results) {
        if (!ok) return 1;
    }
    return 0;
}

}  // namespace Framework::Scripts::Table::Data
