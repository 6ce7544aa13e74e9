#pragma once

#include <initializer_list>
#include <set>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/net/Result.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/boards/BoardItem.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A screen of ranked players, with a tab for each of its boards. It reopens on the tab that it was left on.
class BoardView : public UIComponent {
public:
    /// True once for each rank of a tab: a row makes its entrance only the first time that it is seen.
    bool IsDoActionAndDo(int rank) { return actionDict.insert(rank).second; }

protected:
    explicit BoardView(GameEvent rowsEvent) : rowsEvent(rowsEvent) {}

    /// An override calls these first.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    virtual Task<Result> Fetch(int type) = 0;
    virtual BoardItem& RowOf(Component* cell) = 0;
    /// Draws again what was last received.
    virtual void Restore();

    /// In the order of their types, from 1.
    void WireTabs(std::initializer_list<Button*> tabs);

    List* list{};
    int currentType = 1;

private:
    void OnTab(int type);
    Task<> GetList(int type, Vec2 previousScroll);
    void OnRankChange(const JsonValue& data);

    Controller* viewCtr{};
    Button* backBtn{};

    GameEvent rowsEvent;
    std::vector<JsonValue> rankList;
    std::set<int> actionDict;

    BOOST_DESCRIBE_CLASS(BoardView, (UIComponent), (), (list), (viewCtr, backBtn))
};

}  // namespace tavrelle
