/*
 * Builds the route table by passing one Routes object through the topics in turn; handlers that
 * they append to a shared list, such as onNewDay, keep this order.
 */
#include "server/topics/Topics.h"

namespace tavrelle::server {

Routes AllRoutes() {
    Routes routes;
    AddUserCentre(routes);
    AddProfile(routes);
    AddNames(routes);
    AddGiftCode(routes);
    AddAdverts(routes);

    AddDraws(routes);
    AddHeroes(routes);
    AddLuckyStar(routes);
    AddSquads(routes);
    AddDungeons(routes);
    AddWheel(routes);
    AddShop(routes);

    AddBalloons(routes);
    AddMail(routes);
    AddDailyRewards(routes);
    AddAchievements(routes);
    AddNotices(routes);
    return routes;
}

}  // namespace tavrelle::server
