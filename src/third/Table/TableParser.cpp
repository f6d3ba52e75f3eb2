/*
 * Holds the parser's non-template half: cutting a text into lines, cutting the member line into
 * names, and logging failures. The templates in the header drive it: ParseText splits the lines
 * first, then Bind matches the names to fields. Both splitters return views into the caller's
 * text, so that text must outlive them.
 */
#include "third/Table/TableParser.h"

#include "engine/platform/Log.h"

namespace Framework::Scripts::Table {

std::vector<std::string_view> TableParser::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        // CRLF leaves an empty piece between CR and LF, which this test drops: "a\r\n\r\nb" gives
        // "a" and "b".
        if (stop > start) lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

std::vector<std::string_view> TableParser::MemberNames(std::string_view memberLine) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (start <= memberLine.size()) {
        size_t end = memberLine.find('\t', start);
        if (end == std::string_view::npos) end = memberLine.size();
        if (end > start) names.push_back(memberLine.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

void TableParser::LogTooFewLines(std::string_view name) {
    engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", name);
}

void TableParser::LogFailed(std::string_view name) {
    engine::Log::Error("表格文件行数错误：{}", name);
}

// `row` counts from 1 among the non-empty lines only, so blank lines in the file make it smaller
// than an editor's line number.
void TableParser::LogCellError(CellStatus status, size_t row, size_t column, std::string_view field,
                               std::string_view wanted, std::string_view cell) {
    engine::Log::Error("{}", TableCell::DescribeError(status, cell, wanted));
    engine::Log::Error("ParseError: Row={} Column={} Name={} Want={} Get={}", row, column, field,
                       wanted, cell);
}

}  // namespace Framework::Scripts::Table
