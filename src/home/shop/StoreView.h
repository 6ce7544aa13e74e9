/*
 * Declares the shop screen, which adds the goods list to the stone counts of its base class. The
 * goods are shared with the role model, not copied.
 */
#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/rules/role/Records.h"
#include "home/heroes/StoneCountView.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The shop, restocked every day.
class StoreView final : public StoneCountView {
public:
    static void ShowView() { UIManager::PushView<StoreView>(PkgName::Main, ComName::Store); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnRoleChange(const JsonValue& data);
    void ListGoods();
    bool IsOnShow(const Goods& goods) const;

    Button *backBtn{}, *helpBtn{};
    List* list{};
    // Only the goods that passed IsOnShow, so an index here is a place in the list and not a goods
    // id.
    std::vector<std::shared_ptr<Goods>> datas;

    BOOST_DESCRIBE_CLASS(StoreView, (StoneCountView), (), (), (backBtn, helpBtn, list))
};

}  // namespace tavrelle
