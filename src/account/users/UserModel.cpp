#include "account/users/UserModel.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "account/channels/Channel.h"
#include "account/users/PasswordVault.h"
#include "account/users/UserController.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/storage/LocalData.h"
#include "core/time/TimeExtenstion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/KeyStore.h"
#include "platform/engine/system/Preferences.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr const char* kPrivacyKey = "隐私政策";
constexpr const char* kNoSpaceTip = "存储空间不足，账号未能保存，请清理空间";
constexpr const char* kNotKeptTip = "无法写入存储，账号未能保存";

bool IsNoSpace(std::error_code reason) {
    return reason == std::errc::no_space_on_device || reason == std::error_code(EDQUOT, std::generic_category());
}

/// Where the `n`-th list that could not be read is kept, from 0: each takes a key of its own, so that none is lost.
std::string DamagedKey(int n) {
    return fmt::format("{}.damaged{}", UserModel::USERSDATA, std::string(static_cast<std::size_t>(n), '+'));
}

bool IsKept(const std::string& key) {
    return !LocalData::GetString(key).empty();
}

}  // namespace

Task<> UserModel::UpdateUsers(std::string name, std::string password) {
    Record(name, password);
    // A device that cannot keep the account can still play with it; the player is told, and it is kept later.
    const bool told = unkept.has_value();
    unkept.emplace();
    if (co_await KeepUsers() || told) co_return;
    Log::Warning(fmt::format("the accounts cannot be kept for now: {}", unkept->message()));
    UIManager::PopTip(IsNoSpace(*unkept) ? kNoSpaceTip : kNotKeptTip);
}

void UserModel::Record(const std::string& name, const std::string& password) {
    std::erase_if(unreadable, [&](const User& user) { return user.account == name; });
    std::erase_if(locked, [&](const Locked& record) { return record.stored.account == name; });
    const auto before = GetUser(name);
    std::erase(users, before);
    current = std::make_shared<User>(
        User{name, password, RankedTime(before ? std::optional(before->lastLoginTime) : std::nullopt)});
    users.insert(users.begin(), current);
    SortUsers();
    ++recorded;
}

Milliseconds UserModel::RankedTime(std::optional<Milliseconds> before) const {
    Milliseconds time = TimeExtenstion::GetLocalTime(true);
    for (const Locked& record : locked) {
        if (!before || record.stored.lastLoginTime > *before) time = std::min(time, record.stored.lastLoginTime - 1);
    }
    return time;
}

Task<bool> UserModel::KeepUsers() {
    if (!unkept || keeping) co_return !unkept;
    const ScopedFlag busy(keeping);
    // An account recorded while the list was being sealed needs another round.
    for (int round = -1; round != recorded && unkept;) {
        round = recorded;
        const std::error_code reason = co_await Save();
        if (reason) {
            unkept = reason;
        } else if (round == recorded) {
            unkept.reset();
        }
    }
    co_return !unkept;
}

Task<std::error_code> UserModel::Save() const {
    try {
        co_await SaveUsers();
        Preferences::Save();
        co_return Preferences::Failure();
    } catch (const std::system_error& error) {
        co_return error.code();
    } catch (const std::exception&) {
        co_return std::make_error_code(std::errc::io_error);
    }
}

std::shared_ptr<User> UserModel::GetUser(const std::string& name) const {
    const auto found = std::ranges::find(users, name, &User::account);
    return found == users.end() ? nullptr : *found;
}

void UserModel::SortUsers() {
    std::ranges::stable_sort(users, std::greater(), &User::lastLoginTime);
}

Task<> UserModel::SaveUsers() const {
    const int run = loadRun;
    std::vector<User> stored;
    for (const auto& user : users) stored.push_back(*user);
    std::vector<User> kept = unreadable;
    for (const Locked& record : locked) kept.push_back(record.stored);
    for (User& user : stored) user.password = co_await PasswordVault::Seal(user.account, user.password);
    // After a logout there is nothing to keep any more.
    if (run != loadRun) co_return;
    stored.insert(stored.end(), kept.begin(), kept.end());
    LocalData::SetString(USERSDATA, JsonBinding::ToText(stored));
}

Task<> UserModel::WhenLoaded() const {
    while (loading) co_await Wait::NextFrame();
}

std::optional<PasswordVault::Miss> UserModel::WhyLocked() const {
    if (locked.empty()) return std::nullopt;
    return locked.front().why;
}

Task<> UserModel::OpenLockedUsers() {
    const int run = loadRun;
    const std::vector<Locked> asked = locked;
    std::map<std::string, PasswordVault::Opened> answers;
    for (const Locked& record : asked) {
        const auto opened = co_await PasswordVault::OpenOrSayWhy(record.stored.account, record.stored.password);
        answers[record.stored.account] = opened;
        // A store that stays locked for one stays locked for the others: the player is prompted once.
        if (KeyStore::Lookup::IsOutOfReach(opened.miss)) break;
    }
    if (run != loadRun) co_return;
    Sorted sorted;
    for (Locked& record : locked) {
        const auto answer = answers.find(record.stored.account);
        // Those still listed: a login meanwhile has replaced its own record.
        sorted.Place(std::move(record.stored),
                     answer == answers.end() ? PasswordVault::Opened{.miss = record.why} : answer->second);
    }
    std::ranges::move(sorted.opened, std::back_inserter(users));
    std::ranges::move(sorted.unreadable, std::back_inserter(unreadable));
    locked = std::move(sorted.locked);
    SortUsers();
}

void UserModel::Sorted::Place(User stored, const PasswordVault::Opened& key) {
    if (stored.account.empty()) {
        unreadable.push_back(std::move(stored));
    } else if (key.password) {
        opened.push_back(std::make_shared<User>(User{stored.account, *key.password, stored.lastLoginTime}));
    } else if (KeyStore::Lookup::IsOutOfReach(key.miss)) {
        locked.push_back({std::move(stored), key.miss});
    } else {
        unreadable.push_back(std::move(stored));
    }
}

void UserModel::Logout() {
    ++loadRun;
    users.clear();
    unreadable.clear();
    locked.clear();
    unkept.reset();
    LocalData::DeleteKey(USERSDATA);
    // The lists set aside hold accounts too.
    for (int n = 0; IsKept(DamagedKey(n)); ++n) LocalData::DeleteKey(DamagedKey(n));
    // The preferences write what the disk does not take now with the next change that it takes, or at the end; until
    // then the next start would log the player in again, so the player is told, as of an account not kept.
    if (const std::error_code reason = Preferences::Failure()) {
        Log::Warning(fmt::format("the logout cannot be kept for now: {}", reason.message()));
        UIManager::PopTip(IsNoSpace(reason) ? kNoSpaceTip : kNotKeptTip);
    }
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
    unkept.reset();
    Preferences::Changed().Remove(preferencesChanged);
    preferencesChanged = Preferences::Changed().Add([this] { KeepUsers(); });
    Engine::Current().onEnding.Remove(gameEnding);
    gameEnding = Engine::Current().onEnding.Add([this] { KeepAtTheEnd(); });
    LoadUsers();
}

void UserModel::KeepAtTheEnd() {
    if (!unkept) return;
    // No frame runs any more, so the save must be done right here: keeping an account waits for no key store, and a
    // save that waited over frames would never be resumed.
    Task<std::error_code> save = Save();
    if (save.IsDone() && !save.Take()) unkept.reset();
}

Task<> UserModel::LoadUsers() {
    const int run = ++loadRun;
    loading = true;
    // Also when reading throws, so that the login screen is not kept waiting.
    const ScopeGuard loaded([this, run] {
        if (run == loadRun) loading = false;
    });
    users.clear();
    unreadable.clear();
    locked.clear();
    const std::string text = LocalData::GetString(USERSDATA);
    const auto list = JsonDataExtension::Parse(text.empty() ? "[]" : text);
    if (!list || !list->is_array()) {
        int n = 0;
        while (IsKept(DamagedKey(n))) ++n;
        LocalData::SetString(DamagedKey(n), text);
        LocalData::DeleteKey(USERSDATA);
        co_return;
    }
    Sorted sorted;
    for (User& stored : JsonBinding::Make<std::vector<User>>(*list)) {
        const auto key = co_await PasswordVault::OpenOrSayWhy(stored.account, stored.password);
        sorted.Place(std::move(stored), key);
    }
    // A logout while the key store was asked has started another load.
    if (run != loadRun) co_return;
    users = std::move(sorted.opened);
    unreadable = std::move(sorted.unreadable);
    locked = std::move(sorted.locked);
    SortUsers();
}

}  // namespace tavrelle
