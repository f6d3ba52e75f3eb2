#include "config/TableLayout.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "third/Table/TableParser.h"

namespace Framework::Scripts::Table::Data {

namespace {

constexpr int kMemberRow = 2;
constexpr size_t kFirstDataLine = 2;

size_t CellCount(std::string_view line) {
    return static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}

// The length of the UTF-8 sequence a lead byte starts, or 0 when it starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

void TableLayout::Check(std::string_view table, std::string_view text,
                        const std::vector<std::string>& columns, TableReport& report) {
    const std::vector<std::string_view> lines = TableParser::SplitLines(text);
    if (lines.size() <= kFirstDataLine) return;  // the reader reports that itself
    CheckMembers(table, lines[1], columns, report);
    CheckDataLines(table, lines, report);
    if (text.back() != '\n' && text.back() != '\r') {
        report.Note(table, static_cast<int>(lines.size()), {},
                    "the file ends inside this line, without a line end: it looks cut short");
    }
}

void TableLayout::CheckMembers(std::string_view table, std::string_view memberLine,
                               const std::vector<std::string>& columns, TableReport& report) {
    const std::vector<std::string_view> names = TableParser::MemberNames(memberLine);
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto count = std::count(names.begin(), names.end(), columns[i]);
        if (count == 0) {
            report.Note(table, kMemberRow, columns[i],
                        i == 0 ? "the key column is missing from the member line"
                               : "missing from the member line: the game reads it");
        } else if (count > 1) {
            report.Note(table, kMemberRow, columns[i],
                        fmt::format("named {} times on the member line: once is the rule", count));
        }
    }
}

void TableLayout::CheckDataLines(std::string_view table, const std::vector<std::string_view>& lines,
                                 TableReport& report) {
    const size_t wanted = TableParser::MemberNames(lines[1]).size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i + 1);
        if (!IsUtf8(lines[i])) report.Note(table, row, {}, "the line is not UTF-8 text");
        if (i < kFirstDataLine) continue;
        const size_t cells = CellCount(lines[i]);
        if (cells < wanted) {
            report.Note(
                table, row, {},
                fmt::format("{} cells where the member line names {}: the line is cut short", cells,
                            wanted));
        }
    }
}

bool TableLayout::IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
        }
        // Overlong three- and four-byte forms, surrogates and code points above U+10FFFF.
        if (length > 2) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xE0 && second < 0xA0) return false;
            if (lead == 0xED && second > 0x9F) return false;
            if (lead == 0xF0 && second < 0x90) return false;
            if (lead == 0xF4 && second > 0x8F) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace Framework::Scripts::Table::Data
