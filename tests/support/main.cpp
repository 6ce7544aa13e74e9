#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

/// The disks that tests mount are this process's own, and go with it however it ends: a test that crashes leaves no
/// mount behind, and none is seen outside. It has to be done before the first thread starts; without root it cannot,
/// and those tests skip.
void MountOnlyForThisProcess() {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    MountOnlyForThisProcess();
    // The game's days turn by local time, so the tests choose where they are.
    setenv("TZ", "CST-8", 1);
    tzset();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
