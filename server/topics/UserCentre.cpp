#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/frame/Secrets.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

enum class AccountType { ThirdParty, Visitor, Common };

constexpr std::size_t kLongestAccount = 128;
constexpr std::size_t kOpenIdBytes = 16;

struct Account {
    std::string name;
    std::string passwordHash;
    std::string openId;
    AccountType type{};
};

std::optional<Account> FindAccount(Call& call, const std::string& name) {
    auto rows = call.database.Query("SELECT password, openId, type FROM accounts WHERE name = ?", name);
    if (!rows.executeStep()) return std::nullopt;
    return Account{name, rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                   static_cast<AccountType>(rows.getColumn(2).getInt())};
}

Account Register(Call& call, std::string_view nameField, AccountType type) {
    const std::string name = call.fields.Text(nameField, kLongestAccount);
    Require(!FindAccount(call, name), StatusCode::AccountRegistered, "账号已被注册");
    Account account{name, call.secrets.HashPassword(call.fields.Text("password")), Secrets::RandomHex(kOpenIdBytes),
                    type};
    call.database.Execute("INSERT INTO accounts VALUES (?, ?, ?, ?)", name, account.passwordHash, account.openId,
                          static_cast<int>(type));
    return account;
}

Account Authenticate(Call& call, std::string_view nameField, std::string_view passwordField) {
    const auto account = FindAccount(call, call.fields.Text(nameField, kLongestAccount));
    Require(account.has_value(), StatusCode::AccountNotRegistered, "账号未注册");
    Require(Secrets::Matches(call.fields.Text(passwordField), account->passwordHash), StatusCode::PasswordMistake,
            "密码错误");
    return *account;
}

JsonValue Admit(Call& call, const Account& account) {
    return {{"token", call.secrets.Issue(Secrets::Audience::UserCentre, account.openId)},
            {"openId", account.openId},
            {"third", ""},
            {"type", account.type},
            {"account", account.name}};
}

JsonValue Login(Call& call) {
    return Admit(call, Authenticate(call, "account", "password"));
}

JsonValue RegAndLogin(Call& call) {
    if (FindAccount(call, call.fields.Text("account", kLongestAccount))) return Login(call);
    return Admit(call, Register(call, "account", AccountType::ThirdParty));
}

JsonValue MakeVisitorCredentials(Call&) {
    return {{"account", "v" + Secrets::RandomHex(6)}, {"password", Secrets::RandomHex(16)}};
}

JsonValue RegisterVisitor(Call& call) {
    Register(call, "account", AccountType::Visitor);
    return JsonValue::object();
}

}  // namespace

void AddUserCentre(Routes& routes) {
    routes.schema.push_back(
        "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, password TEXT NOT NULL, openId TEXT NOT NULL, "
        "type INTEGER NOT NULL)");
    routes.open["/user/login"] = Login;
    routes.open["/user/regAndLogin"] = RegAndLogin;
    routes.open["/user/vget"] = MakeVisitorCredentials;
    routes.open["/user/vregister"] = RegisterVisitor;
}

}  // namespace tavrelle::server
