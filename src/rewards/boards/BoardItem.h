/*
 * Defines the rows that the board screens draw, one list cell to a row. BoardView's item renderer
 * gives a row its JSON object through SetInfo and then calls Fresh, so data is in place before
 * drawing. The variants add no behaviour of their own: they differ in the component name and the
 * rank key that they pass to the base constructor.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

class BoardView;

/// A row of a board, drawn from whatever the server's object holds.
class BoardItem : public UIComponent {
public:
    /// The keys of a row, but for that of its rank.
    static constexpr const char *playerId = "i", *playerName = "n", *value = "v";

    void SetView(Component* component) override;
    BoardItem& SetInfo(const JsonValue& row);
    BoardItem& Fresh(bool animate);

protected:
    // The key is taken as a bare pointer, so it must outlive the row; the variants below pass
    // string literals.
    BoardItem(const char* boardName, const char* rankKey);

private:
    const JsonValue* Field(const char* key) const { return JsonDataExtension::GetValue(info, key); }

    Controller *viewCtr{}, *colorCtr{};
    TextField *idText{}, *nickNameText{}, *scoreText{}, *rankText{};
    Transition* t0{};
    /// On the luck boards only.
    Button* lookBtn{};
    RoleModel* roleModel{};

    BoardView* rankView;
    const char* rank;
    // Held by value, so a row does not depend on the view's list of rows staying unchanged.
    JsonValue info;

    BOOST_DESCRIBE_CLASS(BoardItem, (UIComponent), (), (),
                         (viewCtr, colorCtr, idText, nickNameText, scoreText, rankText, t0, lookBtn, roleModel))
};

struct RankItem final : BoardItem {
    // Public and named because RankView reads the player's own record with the same key.
    static constexpr const char* kRankKey = "k";

    RankItem() : BoardItem(ComName::Rank, kRankKey) {}

    BOOST_DESCRIBE_CLASS(RankItem, (BoardItem), (), (), ())
};

struct LuckRankItem final : BoardItem {
    LuckRankItem() : BoardItem(ComName::LuckRank, "r") {}

    BOOST_DESCRIBE_CLASS(LuckRankItem, (BoardItem), (), (), ())
};

struct UnLuckRankItem final : BoardItem {
    UnLuckRankItem() : BoardItem(ComName::UnLuckRank, "r") {}

    BOOST_DESCRIBE_CLASS(UnLuckRankItem, (BoardItem), (), (), ())
};

}  // namespace tavrelle
