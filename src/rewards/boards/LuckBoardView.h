/*
 * Adds to BoardView the tabs and the help button that both luck boards use. A subclass passes in
 * its row event and help text, and still has to supply Fetch and RowOf.
 */
#pragma once

#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/boards/BoardView.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

/// What the luck board and the unluck board share: six tabs and a help text.
class LuckBoardView : public BoardView {
protected:
    LuckBoardView(GameEvent rowsEvent, std::string help) : BoardView(rowsEvent), help(std::move(help)) {}

private:
    void OnCreate() override {
        BoardView::OnCreate();
        // A type is the place in this list, not the number in the button's name: rank11Btn comes
        // fourth, so it asks for type 4.
        WireTabs({rank1Btn, rank2Btn, rank3Btn, rank11Btn, rank12Btn, rank13Btn});
        helpBtn->onClick.Add([this] { TipConfirmView::ShowViewGlobal(helpBtn, help, 800, 200, PopupDirection::Down); });
    }

    Button *rank1Btn{}, *rank2Btn{}, *rank3Btn{}, *rank11Btn{}, *rank12Btn{}, *rank13Btn{}, *helpBtn{};
    std::string help;

    BOOST_DESCRIBE_CLASS(LuckBoardView, (BoardView), (), (),
                         (rank1Btn, rank2Btn, rank3Btn, rank11Btn, rank12Btn, rank13Btn, helpBtn))
};

}  // namespace tavrelle
