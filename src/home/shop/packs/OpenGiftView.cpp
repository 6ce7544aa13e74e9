/*
 * Runs the screen for opening packs: a pack is picked in one list, a choice in the other, and one
 * or all packs are opened. SelectPack reloads the choices and selects the first;
 * ShowSelectedChoice hands the selected id to the derived class.
 */
#include "home/shop/packs/OpenGiftView.h"

#include <cstdint>

#include "core/audio/Sound.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "game/rules/tables/SysResource.h"
#include "home/shop/packs/OpenGiftItem.h"

namespace tavrelle {

void OpenGiftView::OnCreate() {
    StoneCountView::OnCreate();
    backBtn->onClick.Add([] { PopView(); });
    openBtn->onClick.Add([this] { Open(false); });
    openAllBtn->onClick.Add([this] { Open(true); });
    selectList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<OpenGiftItem>(cell)
            .SetInfo(gifts.at(index))
            .SetCallBack([this](int packId) { SelectPack(packId); })
            .Fresh();
    });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) { DrawChoice(cell, datas.at(index)); });
}

void OpenGiftView::OnActivate() {
    StoneCountView::OnActivate();
    selectList->SetNumItems(gifts.size());
    selectList->SetSelectedIndex(0);
    // Needs at least one pack in `gifts`, as front() on an empty vector is undefined.
    SelectPack(gifts.front());
}

void OpenGiftView::ShowYield(int amount, const std::string& name) const {
    const auto yield = [&](const std::string& number) { return name.empty() ? "" : "可获得" + number + "个\n" + name; };
    openOneDesc->SetText(yield(StringExtension::Green(std::to_string(amount))));
    // Widened before multiplying: 100000 packs of 50000 pieces give 5000000000, more than a 32-bit
    // int holds.
    openAllDesc->SetText(yield(FormulaExtension::Numdesc(std::int64_t{roleModel->GetItemNum(pack)} * amount)));
}

void OpenGiftView::SelectPack(int packId) {
    pack = packId;
    // Loaded before the list is resized and the choice shown, as both read `datas`.
    datas = ChoicesOf(pack);
    FreshChoices();
    list->SetSelectedIndex(0);
    list->ScrollToView(0);
    ShowSelectedChoice();
}

Task<> OpenGiftView::Open(bool all) {
    // Read once, so the number checked here is also the number sent when all are opened.
    const int count = roleModel->GetItemNum(pack);
    if (count <= 0) co_return PopRedTip(SysResourceController::NameOf(pack) + "数量不足");
    if (list->SelectedIndex() < 0) co_return;
    if (!(co_await open(pack, all ? count : 1, datas.at(list->SelectedIndex()))).IsOk()) co_return;
    PlayEffect(Sound::kClaim);
    // Setting the same size again redraws the packs with their new counts; the next line updates
    // the yield, which depends on them too.
    selectList->SetNumItems(gifts.size());
    ShowSelectedChoice();
}

}  // namespace tavrelle
