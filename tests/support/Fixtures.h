#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "core/data/Item.h"
#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"
#include "server/Server.h"
#include "server/frame/Player.h"
#include "support/TempFolder.h"

namespace tavrelle {

/// When every test begins: Wednesday 6 January 2027, 12:00 in the tests' time zone.
inline constexpr Milliseconds kTestStart = 1'799'208'000'000;

/// The ids of the shipped resources.
struct Res {
    static constexpr int kGold = 1, kDiamond = 2, kJade = 3, kBreakStone = 4, kReliveStone = 5, kVipExperience = 6,
                         kCoupon = 7;
    static constexpr int kSpeed15 = 11, kSpeed30 = 12, kSpeed60 = 13;
    static constexpr int SoulOf(int hero) { return 1000 + hero; }
};

/// A server in a folder of its own, with a clock that the test sets and dice that always fall alike.
class TestServer {
public:
    TestServer() { Restart(); }
    /// Starts anew on the same data.
    void Restart(bool allowGrants = true) {
        game.reset();
        game.emplace(server::Options{folder.Path(), allowGrants, [this] { return now.load(); }, 108, 10});
    }

    server::Server* operator->() { return &*game; }
    server::Server& operator*() { return *game; }

    /// Sets a hero or an amount outright; for use inside `Server::Edit`.
    static void SetHero(server::Player& player, const Hero& hero) {
        player.heroDict[hero.sysId] = std::make_shared<Hero>(hero);
        player.CountHeroes();
    }
    static void SetItem(server::Player& player, int sysId, int num) {
        player.itemDict[sysId] = std::make_shared<Item>(Item{sysId, num});
    }

    std::atomic<Milliseconds> now = kTestStart;
    TempFolder folder;

private:
    std::optional<server::Server> game;
};

}  // namespace tavrelle
