/*
 * Declares the list row for one arena record; SetInfo returns the row itself so that Fresh can be
 * chained to it.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaModel.h"
#include "game/rules/fights/Arenas.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One past fight in words, with its replay.
class RecordItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    RecordItem& SetInfo(const ArenaRecord& value);
    void Fresh() const;

private:
    void Replay() const;

    TextField *time{}, *desc{};
    Button* playbackBtn{};
    ArenaModel* arenaModel{};
    // The row's own copy, so its button replays the record given to SetInfo even if the model's
    // list has changed since.
    ArenaRecord record;

    BOOST_DESCRIBE_CLASS(RecordItem, (UIComponent), (), (), (time, desc, playbackBtn, arenaModel))
};

}  // namespace tavrelle
