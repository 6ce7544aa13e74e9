/*
 * Keeps the accounts and answers the calls that register, log in, bind and change passwords. A row
 * ties a name and a password hash to an open id, and the open id leads to the player. New rows are
 * made in AddAccount, passwords are checked in Authenticate, and a successful login ends in Admit,
 * which issues the token. Describe gives the name and type to show, which may come from another
 * row with the same open id.
 */
#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <utf8.h>

#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/AccountType.h"
#include "game/rules/tables/SysNotice.h"
#include "server/frame/Call.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/frame/Secrets.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

/// In characters: as many as the client's account field takes, whatever the script.
constexpr std::size_t kLongestAccount = 64;
constexpr std::size_t kOpenIdBytes = 16;

/// A name and password that lead to a player. A binding gives the same open id a second one.
struct Account {
    std::string name;
    std::string passwordHash;
    // Shared by two rows once a visitor is bound, so a search by open id must also say which type
    // it wants.
    std::string openId;
    AccountType type{};
};

/// The account that the field names. It is bounded by the request alone, so that accounts made under an older
/// limit are still found.
std::string AccountName(const Call& call, std::string_view field) {
    return call.fields.Text(field, std::numeric_limits<std::size_t>::max());
}

// Counts code points rather than bytes: 64 Chinese characters pass, though they take 192 bytes in
// UTF-8. Malformed UTF-8 makes utf8::distance throw.
std::string NewAccountName(const Call& call, std::string_view field) {
    std::string name = AccountName(call, field);
    if (static_cast<std::size_t>(utf8::distance(name.begin(), name.end())) > kLongestAccount)
        throw Refusal(StatusCode::BadRequest, fmt::format("账号不能超过{}个字符", kLongestAccount));
    return name;
}

// The name is the primary key, so a single step reads all there is; no row gives nullopt, which
// RegAndLogin and AddAccount take as a free name.
std::optional<Account> FindAccount(Call& call, const std::string& name) {
    auto rows = call.database.Query("SELECT password, openId, type FROM accounts WHERE name = ?", name);
    if (!rows.executeStep()) return std::nullopt;
    return Account{name, rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                   static_cast<AccountType>(rows.getColumn(2).getInt())};
}

Account ExistingAccount(Call& call, std::string_view nameField) {
    const auto account = FindAccount(call, AccountName(call, nameField));
    return Existing(account, StatusCode::AccountNotRegistered, "账号未注册");
}

/// The name that the player has chosen, if any.
std::optional<std::string> BoundName(Call& call, const Account& account) {
    // For a Common account this finds its own name, and for a visitor the name bound later, or
    // nothing before that.
    return call.database.Find("SELECT name FROM accounts WHERE openId = ? AND type = ?", account.openId,
                              static_cast<int>(AccountType::Common));
}

// By default the account gets a fresh open id and so leads to a new player. Bind passes the
// visitor's open id instead, which makes both names lead to the same one. The name is checked for
// length and for being taken before the row is written.
Account AddAccount(Call& call, std::string_view nameField, AccountType type,
                   std::string openId = Secrets::RandomHex(kOpenIdBytes)) {
    const std::string name = NewAccountName(call, nameField);
    Require(!FindAccount(call, name), StatusCode::AccountRegistered, "账号已被注册");
    Account account{name, call.secrets.HashPassword(call.fields.Text("password")), std::move(openId), type};
    // The statement names no columns, so the values must keep the order of the schema in
    // AddUserCentre.
    call.database.Execute("INSERT INTO accounts VALUES (?, ?, ?, ?)", name, account.passwordHash, account.openId,
                          static_cast<int>(type));
    return account;
}

Account Authenticate(Call& call, std::string_view nameField, std::string_view passwordField) {
    Account account = ExistingAccount(call, nameField);
    Require(Secrets::Matches(call.fields.Text(passwordField), account.passwordHash), StatusCode::PasswordMistake,
            "密码错误");
    return account;
}

/// A visitor who has been bound is known by the chosen name, whichever credentials log in.
JsonValue Describe(Call& call, const Account& account) {
    const auto bound = BoundName(call, account);
    // A visitor "v1" bound to "ming" is reported as Common and "ming"; unbound, as Visitor and
    // "v1".
    return {{"type", bound ? AccountType::Common : account.type}, {"account", bound.value_or(account.name)}};
}

// The token is issued for the open id, not the name, so either name of a bound player opens the
// same one.
JsonValue Admit(Call& call, const Account& account) {
    JsonValue data{{"token", call.secrets.Issue(Secrets::Audience::UserCentre, account.openId)},
                   {"openId", account.openId},
                   {"third", ""}};
    data.update(Describe(call, account));
    return data;
}

JsonValue Login(Call& call) {
    return Admit(call, Authenticate(call, "account", "password"));
}

// A name that exists goes through Login, so its password is still checked. Just an unknown name
// creates an account, and the length limit applies to that case alone.
JsonValue RegAndLogin(Call& call) {
    if (FindAccount(call, AccountName(call, "account"))) return Login(call);
    return Admit(call, AddAccount(call, "account", AccountType::ThirdParty));
}

// Merely proposes a pair: no row exists until a registering call sends it back.
JsonValue MakeVisitorCredentials(Call&) {
    return {{"account", "v" + Secrets::RandomHex(6)}, {"password", Secrets::RandomHex(16)}};
}

JsonValue RegisterVisitor(Call& call) {
    return Describe(call, AddAccount(call, "account", AccountType::Visitor));
}

// Returns no token, unlike RegAndLogin, so a login has to follow. The account name travels in the
// field "phone".
JsonValue Register(Call& call) {
    return Describe(call, AddAccount(call, "phone", AccountType::Common));
}

// Needs the old password and changes the row of this name alone; a second name with the same open
// id keeps its own password.
JsonValue ResetPassword(Call& call) {
    const Account account = Authenticate(call, "phone", "password");
    call.database.Execute("UPDATE accounts SET password = ? WHERE name = ?",
                          call.secrets.HashPassword(call.fields.Text("newPassword")), account.name);
    // Whoever knew the old password may be logged in still.
    call.secrets.EndSessions(Secrets::Audience::UserCentre, account.openId);
    // Game sessions go by player id instead of open id, and an account may have no player yet.
    if (const auto playerId = Player::IdOf(call.database, account.openId))
        call.secrets.EndSessions(Secrets::Audience::Game, *playerId);
    return JsonValue::object();
}

// Adds a row beside the visitor's instead of changing it, so the old credentials still log in. One
// open id takes one Common name: a second binding is refused, and so is binding an account that is
// Common itself.
JsonValue Bind(Call& call) {
    const Account visitor = Authenticate(call, "account3", "password3");
    Require(!BoundName(call, visitor), StatusCode::PhoneAlreadyBind, "已绑定账号");
    return Describe(call, AddAccount(call, "account", AccountType::Common, visitor.openId));
}

JsonValue GetAccountType(Call& call) {
    return {{"type", Describe(call, ExistingAccount(call, "account"))["type"]}};
}

/// The newest version is the one that the latest notice announces. There is nowhere to download it from.
JsonValue CheckUpdate(Call& call) {
    call.fields.Int("id");
    const auto& notices = SysNoticeController::GetList();
    // Compares the ids, so the table need not be sorted. An empty table yields end(), which must
    // not be dereferenced and is answered with an empty version.
    const auto latest = std::ranges::max_element(notices, {}, &SysNotice::sysId);
    return {{"version", latest == notices.end() ? "" : (*latest)->version}, {"url", ""}};
}

// The handler takes the message over by move, because it lives on in the routes after this call
// returns.
Routes::OpenHandler Refusing(std::string message) {
    return [message = std::move(message)](Call&) -> JsonValue { throw Refusal(StatusCode::Disable, message); };
}

}  // namespace

void AddUserCentre(Routes& routes) {
    // openId carries no UNIQUE constraint, since Bind stores it a second time. IF NOT EXISTS
    // leaves an existing table as it is, so a column changed here does not reach an older
    // database.
    routes.schema.push_back(
        "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, password TEXT NOT NULL, openId TEXT NOT NULL, "
        "type INTEGER NOT NULL)");
    routes.open["/user/login"] = Login;
    routes.open["/user/regAndLogin"] = RegAndLogin;
    routes.open["/user/vget"] = MakeVisitorCredentials;
    routes.open["/user/vregister"] = RegisterVisitor;
    routes.open["/user/register"] = Register;
    routes.open["/user/resetPassword"] = ResetPassword;
    routes.open["/user/accountBind"] = Bind;
    routes.open["/user/getAccountType"] = GetAccountType;
    routes.open["/update/checkUpdate"] = CheckUpdate;
    // The call carries nothing that could be validated.
    routes.open["/User/validateUser"] = Refusing("请使用账号登录");
    for (const char* path :
         {"/user/getRegisterCode", "/user/getResetPasswordCode", "/user/getBindPhoneCode", "/user/bindPhone"})
        routes.open[path] = Refusing("本地服务器不支持短信验证");
}

}  // namespace tavrelle::server
