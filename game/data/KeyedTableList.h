#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/data/BaseTableList.h"
#include "game/data/OrderedTable.h"

namespace zuli {

template <class Row, class Key>
Key RowKeyType(Key Row::*);

// The common list shape: one row per key, read with ReadRow(RowReader&, Row&) found next to
// the row type; a later record of a known key replaces the earlier row in its place.
template <class Row, auto KeyField>
class KeyedTableList : public BaseTableList {
public:
    using RowType = Row;
    using KeyType = decltype(RowKeyType(KeyField));

    using BaseTableList::BaseTableList;

    TableResult SetRow(std::string_view text) override {
        Data.reserve(Data.size() + ExpectedRows(text, sizeof(typename OrderedTable<KeyType, Row>::Entry)));
        return ReadRecords(text, [this](RowReader& reader) {
            Row row;
            ReadRow(reader, row);
            if (!reader.Ok()) return false;
            Data.Store(row.*KeyField, std::move(row));
            return true;
        });
    }

    const Row* GetRow(const typename OrderedTable<KeyType, Row>::Lookup& key) const { return Data.Find(key); }

    OrderedTable<KeyType, Row> Data;
};

}  // namespace zuli
