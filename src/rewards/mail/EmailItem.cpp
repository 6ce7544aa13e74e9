/*
 * Draws one mail with its attachments and sends off the player's claim or deletion. SetData has to
 * come before Fresh, which reads the mail unchecked.
 */
#include "rewards/mail/EmailItem.h"

#include <utility>

#include "core/audio/Sound.h"
#include "home/cards/ResourceItem.h"

namespace tavrelle {

void EmailItem::SetView(Component* component) {
    UIComponent::SetView(component);
    getBtn->onClick.Add([this] { OnGet(); });
    deleteBtn->onClick.Add([this] { OnDelete(); });
    itemList->SetVirtual();
    itemList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<ResourceItem>(cell).SetInfo(attachments.at(index).sysId, attachments.at(index).num).Fresh();
    });
}

EmailItem& EmailItem::SetData(std::shared_ptr<Email> mail) {
    email = std::move(mail);
    return *this;
}

void EmailItem::Fresh() {
    desc->SetText(email->content);
    // Just one of the two buttons shows, so a mail cannot be deleted from here before it is
    // claimed.
    getBtn->SetVisible(!email->isGet);
    deleteBtn->SetVisible(email->isGet);
    takenCtr->SetSelectedIndex(email->isGet);
    attachments = email->items;
    // Set after the copy, because the renderer indexes into attachments.
    itemList->SetNumItems(attachments.size());
}

Task<> EmailItem::OnGet() const {
    if ((co_await EmailController::GetEmails({email->id})).IsOk()) PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
