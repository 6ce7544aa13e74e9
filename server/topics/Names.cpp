/*
 * Lets a player take a name that nobody else holds. The text is checked for length and legibility,
 * then against the names table, and only then charged and stored, both in the table and in the
 * role.
 */
#include <algorithm>
#include <string>

#include <utf8.h>

#include "core/data/StatusCode.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "server/frame/Call.h"
#include "server/frame/NameCharacters.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

/// A name that every player can read as it is, and tell from the others.
std::string ReadableName(const Call& call) {
    const std::string name = call.fields.Text("name");
    // Length is counted in UTF-16 units, so an emoji outside the basic plane counts as two.
    // Malformed UTF-8 makes the conversion throw.
    const std::size_t length = utf8::utf8to16(name).size();
    Require(length >= Role::kShortestName && length <= Role::kLongestName, StatusCode::BadRequest,
            "名字长度在2~8个字符");
    // The character tests need whole code points, which UTF-16 would split into surrogates.
    const std::u32string characters = utf8::utf8to32(name);
    Require(std::ranges::none_of(characters, NameCharacters::IsSpace), StatusCode::BadRequest, "名字不能含有空白");
    Require(std::ranges::none_of(characters, NameCharacters::IsHidden), StatusCode::BadRequest,
            "名字不能含有看不见的字符");
    Require(std::ranges::any_of(characters, NameCharacters::DrawsOnItsOwn), StatusCode::BadRequest, "名字不能只有空白");
    return name;
}

void ChangeName(GameCall& call) {
    const std::string name = ReadableName(call);
    // This also finds the player's own row, so asking for the present name is refused as taken.
    Require(!call.database.Find("SELECT 1 FROM names WHERE name = ?", name), StatusCode::RoleAlreadyHasPlayerName,
            "名字已被使用");

    // The first name is free; later changes cost jade.
    if (!call.role.playerName.empty())
        call.player.Spend(SysResourceController::GetStoneSysId(), SysGlobalController::main().modifyNameCostStone);
    // REPLACE drops the player's old row, which frees the former name. It would equally drop
    // another player's row with the same name, so the lookup above must come first.
    call.database.Execute("REPLACE INTO names VALUES (?, ?)", call.role.playerId, name);
    call.role.playerName = name;
}

}  // namespace

void AddNames(Routes& routes) {
    routes.schema.push_back("CREATE TABLE IF NOT EXISTS names (playerId TEXT PRIMARY KEY, name TEXT UNIQUE NOT NULL)");
    routes.game["/Role/changeName"] = ChangeName;
    routes.game["/Role/changeNameByWeChat"] = [](GameCall&) {
        throw Refusal(StatusCode::Disable, "本地服务器不支持微信");
    };
}

}  // namespace tavrelle::server
