#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/rules/role/Hero.h"
#include "platform/widgets/text/TextField.h"
#include "support/GameTest.h"

namespace tavrelle {

/// A game in which there is fighting to do.
class BattleTest : public GameTest {
protected:
    /// The Five Tigers, each of whom has a bond with all the others.
    static inline const std::vector<int> kTigers{5, 6, 7, 8, 15};

    BattleTest() { Play(); }

    void Own(const std::vector<int>& ids, int star = 1) {
        std::vector<Hero> heroes;
        for (const int id : ids) heroes.push_back({id, star});
        SetHeroes(heroes);
    }

    /// In the squad picker: takes five candidates in a row, and sends them.
    void SendFive(int first = 0) {
        for (int index = first; index < first + kSquadSize; ++index) Tap(fmt::format("ArenaSquad/list/{}", index));
        Tap("sendBtn");
    }

    /// Skips the playback that is showing, and waits for its end.
    void Skip(const std::string& playback) {
        Tap(playback + "/skipBtn");
        WaitFor(playback + "/backBtn");
    }

    /// From now on the server answers that path with these change records.
    void FakeRecords(const std::string& path, const std::string& records) {
        FakeReply(path, R"({"code":200,"data":[)" + records + "]}");
    }

    std::string ColorOf(std::string_view path) const {
        return dynamic_cast<TextField&>(driver->Get(path)).GetColor().Hex();
    }
};

}  // namespace tavrelle
