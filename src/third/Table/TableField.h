/*
 * Binds a column name to one member of a record type, so that generic code can fill records
 * without knowing their fields. The factories store a member pointer, or for enumerations a writer
 * closure, in a variant; Assign visits it and overload resolution picks the matching Write.
 * TableCell does the number and string conversions, and its status goes back to the caller, which
 * can combine it with Name and TypeName in an error text.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "third/Table/TableCell.h"

namespace Framework::Scripts::Table {

// One public field of a record type T as the table reader sees it: the column name that binds
// it, the short type name used in error texts, and the member the cell is written into.
template <class T>
class TableField {
public:
    // The member's type selects the conversion; the type name given here serves as a label and has
    // no part in it.
    static TableField Int(std::string name, int T::*member) {
        return TableField(std::move(name), "Int32", member);
    }
    static TableField Byte(std::string name, std::uint8_t T::*member) {
        return TableField(std::move(name), "Byte", member);
    }
    static TableField Float(std::string name, float T::*member) {
        return TableField(std::move(name), "Single", member);
    }
    static TableField Double(std::string name, double T::*member) {
        return TableField(std::move(name), "Double", member);
    }
    static TableField String(std::string name, std::string T::*member) {
        return TableField(std::move(name), "String", member);
    }
    // An enumeration read from an enumerator's name (case-sensitive) or its integer value.
    template <class E>
    static TableField Enum(std::string name, E T::*member, std::string enumName,
                           std::vector<std::pair<std::string, E>> enumerators) {
        // The closure owns the enumerator list and a copy of the member pointer, so it stays valid
        // after the factory's arguments are gone.
        EnumWriter write = [member, enumerators = std::move(enumerators)](T& record,
                                                                          std::string_view text) {
            for (const auto& [enumeratorName, value] : enumerators) {
                // Names are compared with the cell as it stands, so a name with a space before it
                // does not match; the integer form below is trimmed, and " 2 " reads as 2.
                if (text == enumeratorName) {
                    record.*member = value;
                    return CellStatus::Ok;
                }
            }
            int number = 0;
            const CellStatus status = TableCell::ToWholeInt32(text, number);
            // A number is not looked up in the list: with enumerators 0 to 2, a cell of 7 is
            // stored as 7, so code that switches over E has to expect other values. On failure the
            // member keeps its value.
            if (status == CellStatus::Ok) record.*member = static_cast<E>(number);
            return status;
        };
        return TableField(std::move(name), std::move(enumName), std::move(write));
    }

    const std::string& Name() const { return _name; }
    const std::string& TypeName() const { return _typeName; }

    // Converts a non-empty cell and stores it in the record's member.
    CellStatus Assign(T& record, std::string_view cell) const {
        // Each alternative of Member needs a Write overload or this does not compile. A new kind
        // of field therefore takes three additions: a factory, an alternative and a Write.
        return std::visit([&](const auto& member) { return Write(member, record, cell); }, _member);
    }

private:
    using EnumWriter = std::function<CellStatus(T&, std::string_view)>;
    using Member = std::variant<int T::*, std::uint8_t T::*, float T::*, double T::*,
                                std::string T::*, EnumWriter>;

    // Private, so a field comes from a factory, which keeps the type name and the member in
    // agreement.
    TableField(std::string name, std::string typeName, Member member)
        : _name(std::move(name)), _typeName(std::move(typeName)), _member(std::move(member)) {}

    static CellStatus Write(int T::*member, T& record, std::string_view cell) {
        return TableCell::ToInt32(cell, record.*member);
    }
    static CellStatus Write(std::uint8_t T::*member, T& record, std::string_view cell) {
        return TableCell::ToByte(cell, record.*member);
    }
    static CellStatus Write(float T::*member, T& record, std::string_view cell) {
        return TableCell::ToSingle(cell, record.*member);
    }
    static CellStatus Write(double T::*member, T& record, std::string_view cell) {
        return TableCell::ToDouble(cell, record.*member);
    }
    // Any text is a valid string, so a cell of this kind does not end the parse with a conversion
    // error.
    static CellStatus Write(std::string T::*member, T& record, std::string_view cell) {
        TableCell::AssignString(cell, record.*member);
        return CellStatus::Ok;
    }
    static CellStatus Write(const EnumWriter& write, T& record, std::string_view cell) {
        return write(record, cell);
    }

    std::string _name;
    std::string _typeName;
    // Refers to a place within T and not to a particular record, so one field can fill any number
    // of records.
    Member _member;
};

// The fields of a record type, in declaration order.
template <class T>
using TableFields = std::vector<TableField<T>>;

}  // namespace Framework::Scripts::Table
