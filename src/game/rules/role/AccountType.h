#pragma once

namespace tavrelle {

/// Who chose an account's name and password: a channel, the user centre (for quick play), or the player.
enum class AccountType { ThirdParty, Visitor, Common };

}  // namespace tavrelle
