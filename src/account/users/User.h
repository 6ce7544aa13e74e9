#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/data/Milliseconds.h"

namespace tavrelle {

/// An account that has logged in on this device.
struct User {
    std::string account;
    /// As it was passed to the login, before hashing.
    std::string password;
    /// On the device's local clock.
    Milliseconds lastLoginTime = 0;
};
BOOST_DESCRIBE_STRUCT(User, (), (account, password, lastLoginTime))

}  // namespace tavrelle
