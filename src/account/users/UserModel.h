#pragma once

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "account/channels/Channel.h"
#include "account/users/PasswordVault.h"
#include "account/users/User.h"
#include "core/application/Channels.h"
#include "core/models/BaseModel.h"
#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "game/rules/role/AccountType.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The accounts stored on the device, the one that is logged in, and the privacy consent.
class UserModel final : public BaseModel {
public:
    static constexpr const char* USERSDATA = "USERSDATA";

    /// Records a successful login, and keeps the list at once, whatever the key store does.
    Task<> UpdateUsers(std::string name, std::string password);
    /// Null when there is none.
    std::shared_ptr<User> GetUser(const std::string& name) const;
    /// The account that logged in last; null when there is none.
    std::shared_ptr<User> GetNowUser() const { return users.empty() ? nullptr : users.front(); }
    const std::vector<std::shared_ptr<User>>& GetUsers() const { return users; }
    void SortUsers();
    /// Throws when the list cannot be written; a list that the disk does not take yet is left to the preferences.
    Task<> SaveUsers() const;
    /// Saves the list when it could not be kept before, as at each step of a login, each change of the preferences
    /// and the end of the game. True once it is kept.
    Task<bool> KeepUsers();
    /// The stored accounts are read at each initialisation, which waits for the key store.
    bool IsLoading() const { return loading; }
    Task<> WhenLoaded() const;
    /// Whether stored accounts could not be opened because their key is out of reach today, and why, by the first.
    std::optional<PasswordVault::Miss> WhyLocked() const;
    /// Asks the key store again for the accounts that it did not give: the player may have unlocked it since.
    Task<> OpenLockedUsers();
    /// Forgets every account, not only the current one, and the lists that could not be read.
    void Logout();

    void SetLoginType(AccountType type) { loginType = type; }
    void SetLoginAccount(std::string name) { account = std::move(name); }
    /// Sets both from the reply to a login or a binding.
    void SetLogin(const Result& result);
    bool IsVisitor() const { return loginType == AccountType::Visitor; }
    bool IsBindAccount() const { return loginType == AccountType::Common; }
    const std::string& GetUserId() const { return roleModel->GetPlayerId(); }

    static bool IsOkPrivacyGlobal();
    static void SetOkPrivacyGlobal(bool ok);
    bool IsOkPrivacy() const { return IsOkPrivacyGlobal(); }
    void SetOkPrivacy(bool ok) const { SetOkPrivacyGlobal(ok); }
    static bool ShowPrivacy() { return !IsChannel(ChannelID::WeChat); }
    static bool ShowAgeTip() { return !IsChannel(ChannelID::WeChat); }

    /// The name that the user centre gave at the last login or binding.
    std::string account;
    AccountType loginType = AccountType::ThirdParty;
    /// The record of this run's login; null until there is one.
    std::shared_ptr<User> current;

private:
    void RegisterListeners() override;
    Task<> LoadUsers();
    /// Puts the login at the head of the list, in memory.
    void Record(const std::string& name, const std::string& password);
    /// Now, but below the accounts out of reach that this one was below or is new beside: a login while they are
    /// out of reach must not take the place of the player whom the automatic login would bring back.
    Milliseconds RankedTime(std::optional<Milliseconds> before) const;
    /// The last save, when no frame runs any more.
    void KeepAtTheEnd();
    /// Why the list and the preferences could not be written; nothing when they are.
    Task<std::error_code> Save() const;

    /// Newest first.
    std::vector<std::shared_ptr<User>> users;
    /// Records that cannot be decrypted today, as they are stored, until a logout. A visitor's is the only way into
    /// that account.
    std::vector<User> unreadable;
    /// A record whose key is out of reach today, as it is stored: it comes back once the key store gives the key.
    struct Locked {
        User stored;
        PasswordVault::Miss why;
    };
    std::vector<Locked> locked;
    /// Stored records sorted by what the key store said of their keys: opened, out of reach today, or never to be read.
    struct Sorted {
        std::vector<std::shared_ptr<User>> opened;
        std::vector<Locked> locked;
        std::vector<User> unreadable;

        void Place(User stored, const PasswordVault::Opened& key);
    };
    /// Why the list could not be kept, until it is.
    std::optional<std::error_code> unkept;
    bool keeping = false;
    /// Counts the logins recorded, so that one recorded while the list is being kept is kept too.
    int recorded = 0;
    Signal<>::Connection preferencesChanged{}, gameEnding{};
    RoleModel* roleModel{};
    bool loading = false;
    /// Counts the loads and logouts, so that a load or a save that a logout has overtaken leaves the list alone.
    int loadRun = 0;

    BOOST_DESCRIBE_CLASS(UserModel, (BaseModel), (), (), (roleModel))
};

}  // namespace tavrelle
