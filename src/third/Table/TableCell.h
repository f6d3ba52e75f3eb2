#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework::Scripts::Table {

enum class CellStatus { Ok, BadFormat, OutOfRange };

// Reads one table cell as the value of a record field.
class TableCell {
public:
    // A decimal integer with optional sign and surrounding white space; otherwise a decimal
    // number that is whole within the float tolerance, such as 3.0.
    static CellStatus ToInt32(std::string_view text, int& out);
    // A decimal integer 0..255.
    static CellStatus ToByte(std::string_view text, std::uint8_t& out);
    static CellStatus ToSingle(std::string_view text, float& out);
    static CellStatus ToDouble(std::string_view text, double& out);
    // Undoes spreadsheet quoting: "" becomes ", then outer quotes go from texts of 3 or more.
    static std::string ToString(std::string_view text);
    // The same, written into `out` (keeps its storage when it can).
    static void AssignString(std::string_view text, std::string& out);

    // A decimal integer only (no fractional form), as the list notations read their pieces.
    static CellStatus ToWholeInt32(std::string_view text, int& out);

    // The text of the conversion error for a cell, naming what was wanted.
    static std::string DescribeError(CellStatus status, std::string_view text,
                                     std::string_view wanted);
};

}  // namespace Framework::Scripts::Table
