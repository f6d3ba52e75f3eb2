#pragma once

namespace Framework::Scripts::Table {

// A record of a design table. Its key indexes the record in its manager; key 0 is not indexed.
class ITableItem {
public:
    virtual ~ITableItem() = default;
    virtual int Key() const = 0;
};

}  // namespace Framework::Scripts::Table
