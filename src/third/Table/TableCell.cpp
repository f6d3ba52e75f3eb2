/*
 * Converts the text of table cells into numbers and strings, reporting failure by status. The
 * number readers trim the text, accept one leading plus and demand that everything left is
 * consumed; the output is written only on success. ToInt32 tries the strict integer form and then
 * falls back on ToSingle, which itself makes a second attempt through double when the float reader
 * reports a range error.
 */
#include "third/Table/TableCell.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Framework::Scripts::Table {

namespace {

// Space and the control characters 9 to 13, compared directly so that neither the locale nor a
// negative char value plays a part.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes a leading '-' but no '+'; a '+' may stand only before a digit or a point.
bool StripPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // A second sign is refused here because from_chars would accept the minus, and "+-5" would
    // read as -5.
    return !text.empty() && text.front() != '-' && text.front() != '+';
}

template <class Number>
CellStatus ReadWhole(std::string_view text, Number& out) {
    text = Trim(text);
    if (!StripPlus(text) || text.empty()) return CellStatus::BadFormat;
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" ends early. This test
    // precedes the range test: too many digits followed by a letter is a format error, not an
    // overflow.
    if (end != text.data() + text.size()) return CellStatus::BadFormat;
    if (ec == std::errc::result_out_of_range) return CellStatus::OutOfRange;
    if (ec != std::errc()) return CellStatus::BadFormat;
    out = value;
    return CellStatus::Ok;
}

template <class Real>
CellStatus ReadReal(std::string_view text, Real& out) {
    text = Trim(text);
    if (!StripPlus(text) || text.empty()) return CellStatus::BadFormat;
    Real value{};
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    if (end != last) return CellStatus::BadFormat;
    if (ec == std::errc::result_out_of_range) return CellStatus::OutOfRange;
    if (ec != std::errc()) return CellStatus::BadFormat;
    // "inf" and "nan" are no numbers a designer writes.
    if (!std::isfinite(value)) return CellStatus::BadFormat;
    out = value;
    return CellStatus::Ok;
}

// The single precision result of a text that the float reader finds out of range: a value
// too small for a normal float still reads (as a subnormal or 0); one too large does not.
CellStatus ReadTinySingle(std::string_view text, float& out) {
    // The float reader gives one error for both ends of the range, and the wider type tells them
    // apart: 1e-46 narrows to 0, while 1e39 is above the float maximum.
    double wide = 0;
    const CellStatus status = ReadReal(text, wide);
    if (status != CellStatus::Ok) return status;
    if (std::fabs(wide) > std::numeric_limits<float>::max()) return CellStatus::OutOfRange;
    out = static_cast<float>(wide);
    return CellStatus::Ok;
}

}  // namespace

CellStatus TableCell::ToWholeInt32(std::string_view text, int& out) {
    return ReadWhole(text, out);
}

CellStatus TableCell::ToInt32(std::string_view text, int& out) {
    // The strict form goes first to keep every digit: 16777217 has no exact float, and the
    // fallback would turn it into 16777216.
    if (ToWholeInt32(text, out) == CellStatus::Ok) return CellStatus::Ok;
    float f = 0;
    const CellStatus status = ToSingle(text, f);
    if (status != CellStatus::Ok) return status;
    // Truncating a float outside the int range is undefined; such a cell is out of range.
    constexpr float kLimit = 2147483648.0f;
    // The limit is 2 to the power 31. Its negative is a valid int and the limit itself is not,
    // hence >= on one side and < on the other.
    if (!(f >= -kLimit && f < kLimit)) return CellStatus::OutOfRange;
    const int n = static_cast<int>(f);
    const double nd = n;
    const double fd = f;
    // The tolerance is one part in a million of the larger magnitude. "3.0" differs from 3 by 0
    // and passes; "3.5" differs by 0.5 against 0.0000035 and fails. The cast truncates, so
    // "2.99999" is compared with 2 and fails too. The tiny second term keeps the bound above zero,
    // without which "0.0" would fail the strict comparison.
    const double tolerance =
        std::max(0.000001 * std::max(std::fabs(fd), std::fabs(nd)),
                 8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min()));
    if (!(std::fabs(nd - fd) < tolerance)) return CellStatus::BadFormat;
    out = n;
    return CellStatus::Ok;
}

CellStatus TableCell::ToByte(std::string_view text, std::uint8_t& out) {
    int value = 0;
    // Reading into an int first lets 256 be reported as out of range. The strict form is used, so
    // "3.0" is a bad format here although ToInt32 takes it.
    const CellStatus status = ToWholeInt32(text, value);
    if (status != CellStatus::Ok) return status;
    if (value < 0 || value > 255) return CellStatus::OutOfRange;
    out = static_cast<std::uint8_t>(value);
    return CellStatus::Ok;
}

CellStatus TableCell::ToSingle(std::string_view text, float& out) {
    const CellStatus status = ReadReal(text, out);
    if (status != CellStatus::OutOfRange) return status;
    return ReadTinySingle(text, out);
}

CellStatus TableCell::ToDouble(std::string_view text, double& out) {
    return ReadReal(text, out);
}

std::string TableCell::ToString(std::string_view text) {
    std::string result;
    AssignString(text, result);
    return result;
}

void TableCell::AssignString(std::string_view text, std::string& out) {
    if (text.find('"') == std::string_view::npos) {
        out.assign(text);
        return;
    }
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        result.push_back(text[i]);
        // Skips the second quote of a pair. The cell "say ""hi""" first becomes "say "hi"", and
        // the step below then takes off the outer quotes, leaving say "hi". Stripping must come
        // after the pairs are merged.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    if (result.size() >= 3 && result.front() == '"' && result.back() == '"') {
        out.assign(result, 1, result.size() - 2);
        return;
    }
    out = std::move(result);
}

std::string TableCell::DescribeError(CellStatus status, std::string_view text,
                                     std::string_view wanted) {
    if (status == CellStatus::OutOfRange) {
        return fmt::format("OverflowException: '{}' is out of the range of {}", text, wanted);
    }
    // Any status other than OutOfRange gets this wording, so call it only for a failed conversion.
    return fmt::format("FormatException: '{}' is not a valid {}", text, wanted);
}

}  // namespace Framework::Scripts::Table
