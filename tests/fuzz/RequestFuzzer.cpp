#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"

// Any bytes, as a request: two choose the path, and the rest are the body.
#include "support/ServerTest.h"
namespace {

using namespace tavrelle;

/// A player who has enough of everything to get past the first checks.
struct RichPlayer : ServerTest {
    RichPlayer() {
        for (const SysResource* resource : SysResourceController::GetList()) {
            if (!SysRoleController::GetBySoulId(resource->sysId)) SetItem(resource->sysId, 1'000'000);
        }
        SetHeroes({{1, 1}, {2, 7}, {3, 28}, {4, 1}, {5, 1}, {37, 1}});
    }
    void TestBody() override {}

    using ServerTest::backend;
    using ServerTest::PassTime;
    using ServerTest::Status;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RichPlayer player;
    static const std::vector<std::string> paths = player.backend->Paths();
    if (size < 2) return -1;

    player.PassTime(10 * kMinute);
    const int status = player.Status(paths[(data[0] * 31U + data[1]) % paths.size()], {data + 2, data + size});
    // Whatever is wrong with a request, the server is to know it, and not to stumble over it.
    if (status == static_cast<int>(StatusCode::InternalServerError)) std::abort();
    return 0;
}
