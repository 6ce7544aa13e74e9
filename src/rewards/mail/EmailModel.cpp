/*
 * Keeps the player's mails by id and answers what can be claimed, deleted or counted. Server
 * events are its source of change: whole lists, single mails and updates all end in OnAdd, while
 * deletions erase by id.
 */
#include "rewards/mail/EmailModel.h"

#include <algorithm>
#include <utility>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"

namespace tavrelle {

namespace {

using Json = JsonDataExtension;

std::string IdOf(const JsonValue& mail) {
    return Json::Text(Json::GetValue(mail, "id"));
}

}  // namespace

std::vector<std::shared_ptr<Email>> EmailModel::GetList() const {
    std::vector<std::shared_ptr<Email>> list;
    for (const auto& [id, mail] : emailDict) list.push_back(mail);
    // False sorts before true, so open mails lead, then the earlier sent: open ones from times 5
    // and 9 and a done one from 1 come out as 5, 9, 1.
    std::ranges::stable_sort(list, {}, [](const auto& mail) { return std::pair(mail->IsDone(), mail->timeSend); });
    return list;
}

int EmailModel::GetPointNum() const {
    // Ten mails of which four can be deleted give 6.
    return static_cast<int>(emailDict.size() - AllCanDeleteEmailIds().size());
}

std::vector<std::string> EmailModel::AllCanGetEmailIds() const {
    return IdsWhere([](const Email& mail) { return !mail.isGet && !mail.items.empty(); });
}

bool EmailModel::HasUnGetEmail() const {
    // Unlike AllCanGetEmailIds, this counts mails without attachments too.
    return std::ranges::any_of(emailDict, [](const auto& entry) { return !entry.second->isGet; });
}

void EmailModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    emailDict.clear();
    Listen(GameEvent::emailListChange, &EmailModel::OnList);
    Listen(GameEvent::emailAddChange, &EmailModel::OnAdd);
    Listen(GameEvent::emailGetChange, &EmailModel::OnUpdate);
    Listen(GameEvent::emailReadChange, &EmailModel::OnUpdate);
    Listen(GameEvent::emailDeleteChange, &EmailModel::OnDelete);
}

void EmailModel::OnList(const JsonValue& data) {
    // Merges into the stored mails: one that is absent from the list stays until it is deleted or
    // the listeners are registered again.
    for (const JsonValue& mail : Json::Elements(Json::GetValue(data, "emails"))) OnAdd(mail);
}

void EmailModel::OnAdd(const JsonValue& data) {
    // Makes the entry for a new id and reuses that of a known one. A record with an empty id is
    // dropped.
    if (const std::string id = IdOf(data); !id.empty()) JsonBinding::Read(data, emailDict[id]);
}

void EmailModel::OnUpdate(const JsonValue& data) {
    for (const JsonValue& mail : Json::Elements(&data)) {
        // An update for an unknown id is skipped, since OnAdd would create a mail from it.
        if (emailDict.contains(IdOf(mail))) OnAdd(mail);
    }
}

void EmailModel::OnDelete(const JsonValue& data) {
    for (const JsonValue& id : Json::Elements(&data)) emailDict.erase(Json::Text(&id));
}

std::vector<std::string> EmailModel::IdsWhere(const std::function<bool(const Email&)>& holds) const {
    std::vector<std::string> ids;
    for (const auto& [id, mail] : emailDict) {
        if (holds(*mail)) ids.push_back(id);
    }
    return ids;
}

}  // namespace tavrelle
