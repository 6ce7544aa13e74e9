#include "account/users/UserModel.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "account/channels/Channel.h"
#include "account/users/PasswordVault.h"
#include "account/users/UserController.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/storage/LocalData.h"
#include "core/time/TimeExtenstion.h"
#include "platform/engine/run/Log.h"

namespace tavrelle {

namespace {

constexpr const char* kPrivacyKey = "隐私政策";

/// Where the `n`-th list that could not be read is kept, from 0: each takes a key of its own, so that none is lost.
std::string DamagedKey(int n) {
    return fmt::format("{}.damaged{}", UserModel::USERSDATA, std::string(static_cast<std::size_t>(n), '+'));
}

bool IsKept(const std::string& key) {
    return !LocalData::GetString(key).empty();
}

}  // namespace

void UserModel::UpdateUsers(const std::string& name, const std::string& password) {
    std::erase_if(unreadable, [&](const User& user) { return user.account == name; });
    std::erase(users, GetUser(name));
    current = std::make_shared<User>(User{name, password, TimeExtenstion::GetLocalTime(true)});
    users.insert(users.begin(), current);
    SortUsers();
    // A device that cannot keep the account can still play with it.
    Log::Guarded([this] { SaveUsers(); });
}

std::shared_ptr<User> UserModel::GetUser(const std::string& name) const {
    const auto found = std::ranges::find(users, name, &User::account);
    return found == users.end() ? nullptr : *found;
}

void UserModel::SortUsers() {
    std::ranges::stable_sort(users, std::greater(), &User::lastLoginTime);
}

void UserModel::SaveUsers() const {
    std::vector<User> stored;
    for (const auto& user : users)
        stored.push_back({user->account, PasswordVault::Seal(user->account, user->password), user->lastLoginTime});
    stored.insert(stored.end(), unreadable.begin(), unreadable.end());
    LocalData::SetString(USERSDATA, JsonBinding::ToText(stored));
}

void UserModel::Logout() {
    users.clear();
    unreadable.clear();
    LocalData::DeleteKey(USERSDATA);
    // The lists set aside hold accounts too.
    for (int n = 0; IsKept(DamagedKey(n)); ++n) LocalData::DeleteKey(DamagedKey(n));
}

void UserModel::SetLogin(const Result& result) {
    SetLoginType(
        static_cast<AccountType>(JsonDataExtension::Int(JsonDataExtension::GetValue(result.GetData(), "type"))));
    SetLoginAccount(UserController::Field(result, "account"));
}

bool UserModel::IsOkPrivacyGlobal() {
    return IsChannel(ChannelID::WeChat) || LocalData::GetInt(kPrivacyKey) == 1;
}

void UserModel::SetOkPrivacyGlobal(bool ok) {
    LocalData::SetInt(kPrivacyKey, ok);
}

void UserModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    loginType = AccountType::ThirdParty;
    current.reset();
    account.clear();
    LoadUsers();
    SortUsers();
}

void UserModel::LoadUsers() {
    users.clear();
    unreadable.clear();
    const std::string text = LocalData::GetString(USERSDATA);
    const auto list = JsonDataExtension::Parse(text.empty() ? "[]" : text);
    if (!list || !list->is_array()) {
        int n = 0;
        while (IsKept(DamagedKey(n))) ++n;
        LocalData::SetString(DamagedKey(n), text);
        return LocalData::DeleteKey(USERSDATA);
    }
    for (const User& stored : JsonBinding::Make<std::vector<User>>(*list)) {
        const auto password = PasswordVault::Open(stored.account, stored.password);
        if (password && !stored.account.empty()) {
            users.push_back(std::make_shared<User>(User{stored.account, *password, stored.lastLoginTime}));
        } else {
            unreadable.push_back(stored);
        }
    }
}

}  // namespace tavrelle
