/*
 * Keeps each player's mailbox in the player's notes and serves listing, reading, claiming and
 * deleting. SendMail is the way in, used here for the welcome gift. The other requests first turn
 * the ids sent into pointers to stored mails, then change those and push a record of what changed.
 * An unknown id refuses the request before any mail is touched.
 */
#include "server/topics/Mail.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Email.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr std::size_t kMostIds = 1000;

struct Mailbox {
    static constexpr const char* kName = "mail";

    // The last number handed out. It is kept apart from the list so that deleting mails does not
    // bring an old id back.
    int lastId = 0;
    std::vector<Email> emails;
};
BOOST_DESCRIBE_STRUCT(Mailbox, (), (lastId, emails))

std::vector<Email>& MailOf(GameCall& call) {
    return call.player.Notes<Mailbox>().emails;
}

/// The mails that the request names.
std::vector<Email*> Named(GameCall& call) {
    std::vector<Email*> named;
    for (const std::string& id : call.fields.Texts("emailIds", kMostIds)) {
        const auto found = std::ranges::find(MailOf(call), id, &Email::id);
        Require(found != MailOf(call).end(), StatusCode::NotFound, "邮件不存在");
        // The pointers lead into the mailbox's vector, so no mail may be added or removed while
        // they are in use.
        named.push_back(&*found);
    }
    return named;
}

void GetList(GameCall& call) {
    call.changes.Push(GameEvent::emailListChange, {{"emails", JsonBinding::Write(MailOf(call))}});
}

void Claim(GameCall& call) {
    JsonValue claimed = JsonValue::array();
    for (Email* mail : Named(call)) {
        Require(!mail->isGet, StatusCode::Conflict, "邮件奖励已领取");
        // Marked before the gifts are handed out, so an id named twice in one request meets its
        // own mark and is refused rather than paid twice.
        mail->isRead = mail->isGet = true;
        for (const Item& item : mail->items) call.player.Give(item.sysId, item.num);
        claimed.push_back({{"id", mail->id}, {"isRead", true}, {"isGet", true}});
        // An open mail screen redraws itself on this record only.
        call.changes.Push(GameEvent::emailAddChange, JsonBinding::Write(*mail));
    }
    call.changes.Push(GameEvent::emailGetChange, std::move(claimed));
}

void Read(GameCall& call) {
    JsonValue read = JsonValue::array();
    for (Email* mail : Named(call)) {
        // Reading again is harmless: the flag stays true and the mail is reported once more.
        mail->isRead = true;
        read.push_back({{"id", mail->id}, {"isRead", true}});
    }
    call.changes.Push(GameEvent::emailReadChange, std::move(read));
}

void Delete(GameCall& call) {
    std::set<std::string> ids;
    for (const Email* mail : Named(call)) {
        // A mail with unclaimed items cannot be deleted; one without items needs no claim.
        Require(mail->isGet || mail->items.empty(), StatusCode::Conflict, "请先领取附件");
        ids.insert(mail->id);
    }
    // Works from the copied ids, since erasing moves the mails and leaves the pointers from Named
    // stale. The set also folds repeated ids into one.
    std::erase_if(MailOf(call), [&](const Email& mail) { return ids.contains(mail.id); });
    call.changes.Push(GameEvent::emailDeleteChange, ids);
}

void Welcome(GameCall& call) {
    SendMail(call, "欢迎上山", "寨主亲启：\n水泊初开，百废待兴。特备薄礼一份，助寨主广招豪杰，早日聚齐一百单八将。",
             {{SysResourceController::GetGoldSysId(), 5'000},
              {SysResourceController::GetDiaSysId(), 500},
              {SysResourceController::GetAdFreeSysId(), 3},
              {SysResourceController::GetSpeedUp60SysId(), 2}});
}

}  // namespace

void SendMail(GameCall& call, std::string title, std::string content, std::vector<Item> items) {
    Mailbox& mailbox = call.player.Notes<Mailbox>();
    // The number is raised before use, so a new mailbox starts with id 1.
    mailbox.emails.push_back({.id = std::to_string(++mailbox.lastId),
                              .receiver = std::stoi(call.role.playerId),
                              .sender = SysGlobalController::main().systemId,
                              .senderName = "梁山泊",
                              .title = std::move(title),
                              .content = std::move(content),
                              .timeSend = call.now,
                              .items = std::move(items)});
}

void AddMail(Routes& routes) {
    routes.onNewPlayer.emplace_back(Welcome);
    routes.game["/email/getList"] = GetList;
    routes.game["/email/getEmails"] = Claim;
    routes.game["/email/readEmails"] = Read;
    routes.game["/email/deleteEmails"] = Delete;
}

}  // namespace tavrelle::server
