#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Singleton.h"
#include "engine/platform/Log.h"
#include "third/Table/ITableManager.h"
#include "third/Table/TableParser.h"

namespace Framework::Scripts::Table {

// A design table keyed by its records' Key(), read on first use and never changed after.
// U is the concrete manager: it names the table and is reached through U::Instance().
template <class T, class U>
class TableManager : public Tezmo::Singleton<U>, public ITableManager {
public:
    // The record with this key, or null.
    const T* GetItem(int key) const {
        Load();
        const auto found = mKeyItemMap.find(key);
        return found == mKeyItemMap.end() ? nullptr : &mItemArray[found->second];
    }
    bool ContainsItem(int key) const {
        Load();
        return mKeyItemMap.contains(key);
    }
    const std::vector<T>& GetAllItem() const {
        Load();
        return mItemArray;
    }
    const T* GetFirstItem() const {
        Load();
        return mItemArray.empty() ? nullptr : &mItemArray.front();
    }
    int GetAllCount() const {
        Load();
        return static_cast<int>(mItemArray.size());
    }

    std::vector<const ITableItem*> TableData() const override {
        Load();
        std::vector<const ITableItem*> items;
        items.reserve(mItemArray.size());
        for (const T& item : mItemArray)
            items.push_back(&item);
        return items;
    }

protected:
    TableManager() = default;

private:
    // Loading waits for the first use because the table name comes from the concrete manager.
    void Load() const {
        if (_loaded) return;
        _loaded = true;
        const std::string name = TableName();
        ParsedTable<T> table = TableParser::Parse<T>(name);
        if (table.status == TableParseStatus::TooFewLines) {
            engine::Log::Error("Table paser err: {} is null.", name);
        }
        mItemArray = std::move(table.records);
        IndexKeys();
    }

    void IndexKeys() const {
        for (size_t i = 0; i < mItemArray.size(); ++i) {
            const int key = mItemArray[i].Key();
            if (key != 0) mKeyItemMap[key] = i;
        }
    }

    mutable bool _loaded = false;
    mutable std::vector<T> mItemArray;
    mutable std::unordered_map<int, size_t> mKeyItemMap;
};

}  // namespace Framework::Scripts::Table
