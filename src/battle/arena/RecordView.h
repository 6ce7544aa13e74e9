/*
 * Lists the fights held in ArenaModel in a panel that closes by hiding itself. SetView wires the
 * list once; Fresh plays the transition and sets the row count from the model.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaModel.h"
#include "battle/arena/RecordItem.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The panel of the player's last fights, inside the arena screen.
class RecordView final : public UIComponent {
public:
    void SetView(Component* component) override {
        UIComponent::SetView(component);
        closeBtn->onClick.Add([this] { view->SetVisible(false); });
        list->SetVirtual();
        list->SetItemRenderer([this](int index, Component* cell) {
            // Rows read the model as they are drawn, so the count set in Fresh must not outrun the
            // records. A virtual list reuses its cells, which is why the record is set again at
            // each draw.
            AddComponent<RecordItem>(cell).SetInfo(arenaModel->records.at(index)).Fresh();
        });
    }

    void Fresh() const {
        recordAction->Play();
        list->SetNumItems(arenaModel->records.size());
    }

private:
    List* list{};
    Button* closeBtn{};
    Transition* recordAction{};
    ArenaModel* arenaModel{};

    BOOST_DESCRIBE_CLASS(RecordView, (UIComponent), (), (), (list, closeBtn, recordAction, arenaModel))
};

}  // namespace tavrelle
