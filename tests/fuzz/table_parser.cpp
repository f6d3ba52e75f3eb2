// The table reader, and the checker's look at a file's layout, on arbitrary bytes: no crash,
// hang or undefined behaviour, whatever the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "config/TableLayout.h"
#include "config/TableReport.h"
#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"
#include "third/Table/TableParser.h"
#include "third/TzTools.h"

namespace {

using Framework::Scripts::Table::ITableItem;
using Framework::Scripts::Table::TableField;
using Framework::Scripts::Table::TableFields;
using Framework::Scripts::Table::TableParser;

enum class Shape { Square = 0, Round = 1 };

// Every kind of field the reader can bind.
struct FuzzRecord : ITableItem {
    // Every field has a default, so a record is fully defined even if the input supplies no value
    // for some column.
    int Id = 0;
    std::uint8_t Level = 0;
    float Rate = 0;
    double Weight = 0;
    Shape Form = Shape::Square;
    std::string Pool;
    std::string Range;

    int Key() const override { return Id; }

    // Maps column names to members; the list is built on the first call and then shared by later
    // parses.
    static const TableFields<FuzzRecord>& Fields() {
        using Field = TableField<FuzzRecord>;
        static const TableFields<FuzzRecord> fields{
            Field::Int("Id", &FuzzRecord::Id),
            Field::Byte("Level", &FuzzRecord::Level),
            Field::Float("Rate", &FuzzRecord::Rate),
            Field::Double("Weight", &FuzzRecord::Weight),
            Field::Enum("Form", &FuzzRecord::Form, "Shape",
                        {{"Square", Shape::Square}, {"Round", Shape::Round}}),
            Field::String("Pool", &FuzzRecord::Pool),
            Field::String("Range", &FuzzRecord::Range),
        };
        return fields;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = TableParser::ParseText<FuzzRecord>("Tables/Fuzz", text);
    for (const FuzzRecord& record : table.records) {
        Tezmo::TzTools::GetIntListByStr(record.Pool, '|');
        Tezmo::TzTools::GetPointListByStr(record.Range);
    }
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (const auto& field : FuzzRecord::Fields())
            names.push_back(field.Name());
        return names;
    }();
    Framework::Scripts::Table::Data::TableReport report;
    Framework::Scripts::Table::Data::TableLayout::Check("Fuzz", text, columns, report);
    for (const auto& issue : report.Issues())
        (void)issue.Line();
    return 0;
}
