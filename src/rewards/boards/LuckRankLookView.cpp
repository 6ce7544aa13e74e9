#include "rewards/boards/LuckRankLookView.h"

#include "core/data/JsonBinding.h"
#include "home/draws/LuckyDrawResultItem.h"
#include "platform/widgets/lists/ScrollPane.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

struct Drawn {
    static constexpr int kHero = 1;

    /// Kind, id, amount, and whether it was a hero that turned into souls.
    int t = 0, i = 0, n = 0;
    bool s = false;
};
BOOST_DESCRIBE_STRUCT(Drawn, (), (t, i, n, s))

}  // namespace

void LuckRankLookView::ShowView(Widget* item, const JsonValue* datas) {
    auto& popup =
        UIManager::ShowPopup<LuckRankLookView>(PkgName::Common, ComName::LuckRankLook, item, PopupDirection::Up);
    popup.CenterX(&Stage::Root());
    popup.result.clear();
    for (const JsonValue& element : JsonDataExtension::Elements(datas)) {
        const auto drawn = JsonBinding::Make<Drawn>(element);
        popup.result.push_back({drawn.t == Drawn::kHero, drawn.i, drawn.n, drawn.s});
    }
    // The popup shows another player's draw each time, from its first item.
    if (ScrollPane* pane = popup.lookList->GetScrollPane()) pane->SetPosition({});
    popup.lookList->SetNumItems(popup.result.size());
}

void LuckRankLookView::OnCreate() {
    lookList->SetVirtual();
    lookList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<LuckyDrawResultItem>(cell).SetIndex(0, false).SetInfo(result.at(index)).Fresh();
    });
}

}  // namespace tavrelle
