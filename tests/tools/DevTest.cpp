#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Within.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// As a shell reports a program that the signal ended.
constexpr int kSignalledExit = 128;

/// A clone of the driver with the programs of this build in place of its own, and commands that stand in for the
/// installing and building that it would do first.
class BuiltClone {
public:
    BuiltClone() {
        for (const char* file : {"dev", "packages.txt"}) fs::copy(fs::path(TAVRELLE_SOURCE_DIR) / file, clone / file);
        const fs::path release = clone / "build" / "release", built = fs::read_symlink("/proc/self/exe").parent_path();
        fs::create_directories(release / "bin");
        std::ofstream(release / "build.ninja").put('\n');
        for (const char* program : {"tavrelle", "tavrelle-server"})
            fs::create_symlink(built / program, release / "bin" / program);
        // Everything is installed and built.
        Command("cmake", "exit 0");
        Command("dpkg-query", "awk '/^[[]/ || /^#/ || NF == 0 { next } { print \"ii \" $0 }' packages.txt");
    }

    fs::path Dev() const { return clone / "dev"; }
    std::string Path() const { return (clone / "commands").string() + ":" + std::getenv("PATH"); }

private:
    void Command(const std::string& name, const std::string& body) const {
        fs::create_directories(clone / "commands");
        std::ofstream(clone / "commands" / name) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(clone / "commands" / name, fs::perms::owner_all);
    }

    TempFolder clone;
};

/// The process that `parent` started under that name, once it is there, at most that long; 0 when there is none.
pid_t ChildNamed(pid_t parent, const std::string& name, std::chrono::milliseconds limit) {
    pid_t child = 0;
    Within(limit, [&] {
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string pid, command, state;
            pid_t parentId = 0;
            if (stat >> pid >> command >> state >> parentId && parentId == parent && command == "(" + name + ")")
                child = std::stoi(pid);
        }
        return child != 0;
    });
    return child;
}

/// Neither ended nor waiting to be waited for.
bool IsRunning(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, command, state;
    return stat >> id >> command >> state && state != "Z";
}

/// `./dev play` in a fresh clone, from a terminal that reaches no desktop: it says so at once, in the game's words,
/// instead of installing and building for many minutes first.
TEST(DevTest, PlaySaysThatThereIsNoDisplayBeforeItInstallsOrBuilds) {
    const TempFolder clone, runtime;
    for (const char* file : {"dev", "packages.txt"}) fs::copy(fs::path(TAVRELLE_SOURCE_DIR) / file, clone / file);
    const Environment terminal({{"DISPLAY", std::nullopt},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"WAYLAND_SOCKET", std::nullopt},
                                {"SDL_VIDEODRIVER", std::nullopt},
                                {"XDG_RUNTIME_DIR", runtime.Path().string()}});
    Process play(clone / "dev", {"play"}, true);
    EXPECT_EQ(
        play.ReadToEnd(20s),
        "tavrelle: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the game needs a desktop session\n");
    play.Kill();
    EXPECT_EQ(play.ExitStatus(), EXIT_FAILURE);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(clone.Path())) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"dev", "packages.txt"}));
}

/// Ctrl-C, a launcher, `timeout` or a closed terminal stops `./dev play`: the game gets the signal and ends as it would
/// alone, then the server stops; none of them plays on.
TEST(DevTest, PlayPassesItsSignalsOnToTheGameAndStopsTheServerAfterIt) {
    const BuiltClone clone;
    const TempFolder data;
    // Drawing off the screen stands in for the desktop; what the drawing libraries keep to the end is theirs.
    const Environment desktop(
        {{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}, {"PATH", clone.Path()}});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Process play(clone.Dev(), {"play", "--data-dir", data.Path()}, true);
        const pid_t game = ChildNamed(play.Id(), "tavrelle", 20s),
                    server = ChildNamed(play.Id(), "tavrelle-server", 1s);
        ASSERT_NE(game, 0) << signal;
        ASSERT_NE(server, 0) << signal;
        play.Signal(signal);
        EXPECT_TRUE(Within(20s, [&] { return !IsRunning(play.Id()); })) << "It did not end on " << signal;
        EXPECT_FALSE(IsRunning(game)) << "The game played on after " << signal;
        EXPECT_FALSE(IsRunning(server)) << "The server ran on after " << signal;
        for (const pid_t left : {game, server}) kill(left, SIGKILL);
        EXPECT_EQ(play.ExitStatus(), kSignalledExit + signal) << "It was ended by " << signal;
    }
}

}  // namespace

}  // namespace tavrelle
