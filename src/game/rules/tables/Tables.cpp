/*
 * Applies one action to the whole set of table readers: handing out loader and keys, loading, or
 * listing names. The readers keep their state in static members, so the objects passed to the
 * visitors only pick a type. Install has to come before LoadAll, because a reader without a text
 * asks its loader for one when it first parses. A table that is already loaded is not read again
 * by either.
 */
#include "game/rules/tables/Tables.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "game/rules/tables/SysAchi.h"
#include "game/rules/tables/SysArenaRankReward.h"
#include "game/rules/tables/SysBoss.h"
#include "game/rules/tables/SysFuBen.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysHotFresh.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "game/rules/tables/SysNotice.h"
#include "game/rules/tables/SysNumber.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStar.h"
#include "game/rules/tables/SysStore.h"
#include "game/rules/tables/SysTable.h"
#include "game/rules/tables/SysTask.h"
#include "game/rules/tables/SysVip.h"
#include "game/rules/tables/SysWeek.h"

namespace tavrelle {

namespace {

template <class... Readers, class Visit>
void ForEachOf(Visit visit) {
    (visit(Readers()), ...);
}

template <class Visit>
void ForEachReader(Visit visit) {
    // A table takes part in Install, LoadAll and Names only through this list, and Names follows
    // its order.
    ForEachOf<SysAchiController, SysArenaRankRewardController, SysBossController, SysFuBenController,
              SysGlobalController, SysHotFreshController, SysLuckyDrawController, SysNoticeController,
              SysNumberController, SysResourceController, SysRoleController, SysStarController, SysStoreController,
              SysTableController, SysTaskController, SysVipController, SysWeekController>(visit);
}

std::string ReadAsset(const std::filesystem::path& folder, std::string file) {
    // File names are lowered but the folder is not: "tables/SysRole.txt" opens
    // "tables/sysrole.txt". The cast to unsigned char is needed because tolower is undefined for
    // most negative values.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::ifstream stream(folder / file);
    if (!stream) throw std::runtime_error("cannot read " + (folder / file).string());
    return {std::istreambuf_iterator(stream), {}};
}

}  // namespace

void Tables::Install(const TableLoader& loader, const JsonValue& keys) {
    ForEachReader([&](auto reader) {
        reader.SetLoadFunc(loader);
        reader.SetKey(JsonDataExtension::Text(JsonDataExtension::GetValue(keys, reader.kName)));
    });
}

void Tables::LoadAll() {
    // The first table that fails throws out of the loop, and the readers after it are not reached.
    ForEachReader([](auto reader) { reader.Parse(); });
}

void Tables::LoadFrom(const std::filesystem::path& folder) {
    // The readers keep this loader after the call returns, so it holds its own copy of the folder.
    Install([folder](std::string_view name) { return ReadAsset(folder, fmt::format("tables/{}.txt", name)); },
            JsonValue::parse(ReadAsset(folder, "settings/TableKeys.json")));
    LoadAll();
}

std::vector<std::string> Tables::Names() {
    std::vector<std::string> names;
    ForEachReader([&](auto reader) { names.emplace_back(reader.kName); });
    return names;
}

}  // namespace tavrelle
