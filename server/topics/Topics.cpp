#include "server/topics/Topics.h"

namespace tavrelle::server {

Routes AllRoutes() {
    Routes routes;
    AddUserCentre(routes);
    AddProfile(routes);

    AddDraws(routes);
    AddHeroes(routes);
    AddLuckyStar(routes);
    AddSquads(routes);
    AddDungeons(routes);
    AddWheel(routes);
    AddShop(routes);

    AddArena(routes);
    AddBosses(routes);
    AddTrials(routes);
    AddStages(routes);
    AddBoards(routes);
    AddBalloons(routes);
    return routes;
}

}  // namespace tavrelle::server
