#pragma once

#include "server/frame/Routes.h"

namespace tavrelle::server {

// Each topic of the game has a file in this folder, which adds its rules to the routes.

// Accounts.
void AddUserCentre(Routes& routes);
void AddProfile(Routes& routes);
void AddNames(Routes& routes);
void AddGiftCode(Routes& routes);
void AddAdverts(Routes& routes);

// Home.
void AddDraws(Routes& routes);
void AddHeroes(Routes& routes);
void AddLuckyStar(Routes& routes);
void AddSquads(Routes& routes);
void AddDungeons(Routes& routes);
void AddWheel(Routes& routes);
void AddShop(Routes& routes);

// Battle.

// Rewards.
void AddBalloons(Routes& routes);
void AddMail(Routes& routes);
void AddDailyRewards(Routes& routes);
void AddAchievements(Routes& routes);
void AddNotices(Routes& routes);

Routes AllRoutes();

}  // namespace tavrelle::server
