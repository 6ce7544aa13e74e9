#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // The game's days turn by local time, so the tests choose where they are.
    setenv("TZ", "CST-8", 1);
    tzset();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
