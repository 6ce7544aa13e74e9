#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/models/PointerField.h"

namespace tavrelle {

/// The tables that the local store keeps id lists for. A record's class bears its table's name.
enum class TableName { RoleTable, JobTable, MapTable, GameTable };
BOOST_DESCRIBE_ENUM(TableName, RoleTable, JobTable, MapTable, GameTable)

/// A record of the local store. Record classes derive from `StoredRecord`, and are held by `shared_ptr`.
class BaseTable : public std::enable_shared_from_this<BaseTable> {
public:
    virtual ~BaseTable() = default;
    virtual JsonValue ToJson() const = 0;

    std::string Name() const { return SimpleName(typeid(*this)); }
    void Save();

    /// 0 until the store has given it one.
    int id = 0;

    BOOST_DESCRIBE_CLASS(BaseTable, (), (id), (), ())
};

/// Stores the described fields of `Record`, which lists `BaseTable` as its base.
template <class Record>
class StoredRecord : public BaseTable {
public:
    JsonValue ToJson() const override { return JsonBinding::Write(static_cast<const Record&>(*this)); }
};

/// Which records a table has.
struct SList {
    std::string funcName;
    /// The last id that was handed out.
    int countId = 0;
    std::vector<int> list;
};
BOOST_DESCRIBE_STRUCT(SList, (), (funcName, countId, list))

}  // namespace tavrelle
