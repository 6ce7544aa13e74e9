/*
 * Holds one mail as plain data, with a Boost.Describe list of its fields and a single rule on when
 * it is finished.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/data/Milliseconds.h"

namespace tavrelle {

enum class EmailType { System, Private, Union };

/// A mail, with its attachments.
struct Email {
    // Both flags are needed: a mail that was read but whose attachments were not taken is not
    // done.
    bool IsDone() const { return isRead && isGet; }

    std::string id;
    int receiver = 0, sender = 0;
    std::string senderName, title, content;
    Milliseconds timeSend = 0, timeExpiration = 0;
    EmailType type = EmailType::System;
    bool isRead = false;
    /// The attachments have been taken.
    bool isGet = false;
    std::vector<Item> items;
};
BOOST_DESCRIBE_STRUCT(Email, (),
                      (id, receiver, sender, senderName, title, content, timeSend, timeExpiration, type, isRead, isGet,
                       items))

}  // namespace tavrelle
