#pragma once

#include <string>
#include <vector>

#include "core/data/Item.h"
#include "server/frame/Call.h"

namespace tavrelle::server {

/// Puts a mail from the game into the player's mailbox.
void SendMail(GameCall& call, std::string title, std::string content, std::vector<Item> items);

}  // namespace tavrelle::server
