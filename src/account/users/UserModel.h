#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "account/channels/Channel.h"
#include "account/users/User.h"
#include "core/application/Channels.h"
#include "core/models/BaseModel.h"
#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "game/rules/role/AccountType.h"

namespace tavrelle {

/// The accounts stored on the device, the one that is logged in, and the privacy consent.
class UserModel final : public BaseModel {
public:
    static constexpr const char* USERSDATA = "USERSDATA";

    /// Records a successful login.
    void UpdateUsers(const std::string& name, const std::string& password);
    /// Null when there is none.
    std::shared_ptr<User> GetUser(const std::string& name) const;
    /// The account that logged in last; null when there is none.
    std::shared_ptr<User> GetNowUser() const { return users.empty() ? nullptr : users.front(); }
    const std::vector<std::shared_ptr<User>>& GetUsers() const { return users; }
    void SortUsers();
    void SaveUsers() const;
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
    void LoadUsers();

    /// Newest first.
    std::vector<std::shared_ptr<User>> users;
    /// Records that cannot be decrypted today, as they are stored, until a logout. A visitor's is the only way into
    /// that account.
    std::vector<User> unreadable;
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(UserModel, (BaseModel), (), (), (roleModel))
};

}  // namespace tavrelle
