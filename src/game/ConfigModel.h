#pragma once

#include <boost/describe/class.hpp>

#include "core/assets/Loader.h"
#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "game/rules/tables/TableReader.h"
#include "game/rules/tables/Tables.h"

namespace tavrelle {

/// Tells the table readers where their texts and keys come from.
class ConfigModel final : public BaseModel {
public:
    static void SetConfigsLoadFunc(const TableLoader& loader) {
        Tables::Install(loader, JsonValue::parse(Loader::LoadText("TableKeys")));
    }

private:
    void RegisterListeners() override {
        BaseModel::RegisterListeners();
        SetConfigsLoadFunc(Loader::LoadText);
    }

    BOOST_DESCRIBE_CLASS(ConfigModel, (BaseModel), (), (), ())
};

}  // namespace tavrelle
