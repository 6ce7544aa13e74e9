/*
 * Draws the mailbox from `datas`, a copy of the model's sorted list. Activation and the add and
 * list events take a new copy, while a delete event only removes the named mails from the old one.
 * Both paths end in FreshList, which sets the row count that the renderer indexes `datas` by.
 */
#include "rewards/mail/EmailView.h"

#include "core/application/Slots.h"
#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/mail/EmailController.h"
#include "rewards/mail/EmailItem.h"

namespace tavrelle {

void EmailView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    allGetBtn->onClick.Add([this] { GetAll(); });
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<EmailItem>(cell).SetData(datas.at(index)).Fresh(); });
}

void EmailView::OnActivate() {
    Call(Slots::Get().pollMail);
    Listen(GameEvent::emailDeleteChange, &EmailView::OnEmailDeleteChange);
    Listen(GameEvent::emailAddChange, &EmailView::OnEmailAddChange);
    Listen(GameEvent::emailListChange, &EmailView::OnEmailAddChange);
    FreshEmailList();
}

void EmailView::OnEmailDeleteChange(const JsonValue& ids) {
    for (const JsonValue& id : JsonDataExtension::Elements(&ids))
        std::erase_if(datas, [&](const auto& mail) { return mail->id == JsonDataExtension::Text(&id); });
    FreshList();
}

void EmailView::FreshEmailList() {
    datas = emailModel->GetList();
    FreshList();
}

void EmailView::FreshList() const {
    list->SetNumItems(datas.size());
    // The bool serves as the page: false is 0, and one mail or more is 1.
    viewCtr->SetSelectedIndex(!datas.empty());
}

Task<> EmailView::GetAll() const {
    if (datas.empty()) co_return PopTip("暂无邮件！");
    const auto ids = emailModel->AllCanGetEmailIds();
    if (ids.empty()) co_return PopTip("暂无奖励可领取！");
    // A failed claim plays no sound and changes nothing here.
    if ((co_await EmailController::GetEmails(ids)).IsOk()) PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
