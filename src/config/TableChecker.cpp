#include "config/TableChecker.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/TableLayout.h"
#include "config/TableRanges.h"
#include "config/TableReferences.h"
#include "config/TableSet.h"
#include "engine/platform/Log.h"
#include "third/Table/TableResources.h"

namespace Framework::Scripts::Table::Data {

namespace {

// A file of random bytes fails on every row; the first lines say what is wrong.
constexpr int kMostLinesPerTable = 20;

// "Tables/HeroData" gives "HeroData"; a name without a slash comes back whole. The result is a
// view into the argument, so it must not outlive it.
std::string_view FileName(std::string_view tableName) {
    const size_t slash = tableName.rfind('/');
    return slash == std::string_view::npos ? tableName : tableName.substr(slash + 1);
}

template <class Manager>
using RecordOf = typename std::decay_t<decltype(std::declval<Manager>().GetAllItem())>::value_type;

// The file's layout, when there is a file (else the reader's own lines say so).
template <class Manager>
void CheckLayout(const Manager& table, TableReport& report) {
    const std::string tableName = table.TableName();
    const std::string_view name = FileName(tableName);
    if (table.GetAllCount() == 0) report.Note(name, 0, {}, "no records could be read");
    const std::optional<std::string> text = TableResources::LoadText(tableName);
    if (!text) return;
    std::vector<std::string> columns;
    for (const auto& field : RecordOf<Manager>::Fields())
        columns.push_back(field.Name());
    TableLayout::Check(name, *text, columns, report);
}

// One table's summary line: its record count, or the errors the reader logged while reading it.
template <class Manager>
std::string ReadTable(const Manager& table) {
    engine::LogCapture capture;
    const int count = table.GetAllCount();
    std::string errors;
    for (const engine::LogRecord& record : capture.Records()) {
        if (record.level != engine::LogLevel::Error) continue;
        if (!errors.empty()) errors += " | ";
        errors += record.message;
    }
    std::string line = std::string(FileName(table.TableName())) + ": ";
    if (count > 0 && errors.empty()) {
        return line + std::to_string(count) + (count == 1 ? " record" : " records");
    }
    return line + (errors.empty() ? "no records" : errors);
}

TableReport CheckSet(const TableSet& tables) {
    TableReport report;
    CheckLayout(tables.heroes, report);
    CheckLayout(tables.skills, report);
    CheckLayout(tables.texts, report);
    CheckLayout(tables.levels, report);
    CheckLayout(tables.monsters, report);
    CheckLayout(tables.upgrades, report);
    TableReferences::Check(tables, report);
    TableRanges::Check(tables, report);
    return report;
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

TableReport CheckTables() {
    const TableSet tables;
    return CheckSet(tables);
}

bool CheckTablesForPlay() {
    const TableReport report = CheckTables();
    for (const TableIssue& issue : report.Issues())
        engine::Log::Error("{}", issue.Line());
    if (!report.HasBlocking()) return true;
    engine::Log::Error(
        "The design tables cannot be played (see the lines above): the game "
        "does not start");
    return false;
}

int RunTableCheck(const std::filesystem::path& dir, std::ostream& out) {
    const TablesDirectoryScope scope(dir);
    const TableSet tables;
    const std::vector<std::string> summaries{
        ReadTable(tables.heroes), ReadTable(tables.skills),   ReadTable(tables.texts),
        ReadTable(tables.levels), ReadTable(tables.monsters), ReadTable(tables.upgrades),
    };
    const TableReport report = CheckSet(tables);
    for (const std::string& summary : summaries) {
        out << summary << '\n';
        const std::string_view table = std::string_view(summary).substr(0, summary.find(':'));
        int shown = 0;
        int more = 0;
        for (const TableIssue& issue : report.Issues()) {
            if (issue.table != table) continue;
            if (shown++ < kMostLinesPerTable) {
                out << issue.Line() << '\n';
            } else {
                ++more;
            }
        }
        if (more > 0) out << table << ": " << more << " more issues\n";
    }
    return report.Empty() ? 0 : 1;
}

}  // namespace Framework::Scripts::Table::Data
