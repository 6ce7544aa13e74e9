#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <sys/syscall.h>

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

/// Whether the process's set of signals of that name in its status (a mask in hexadecimal) holds the signal.
bool InSignalSet(pid_t pid, const std::string& set, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string name;
        unsigned long long mask = 0;
        if (words >> name >> std::hex >> mask && name == set + ":") return (mask >> (signal - 1)) & 1U;
    }
    return false;
}

/// Whether the signal waits for the process to take it, as it does while the process is stopped.
bool IsPending(pid_t pid, int signal) {
    return InSignalSet(pid, "ShdPnd", signal);
}

/// Blocked until a child of its ends.
bool IsWaitingForAChild(pid_t pid) {
    std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
    long number = -1;
    return call >> number && number == SYS_wait4;
}

/// Whether the script has its traps of Ctrl-C, SIGTERM and SIGHUP, which it sets once it has started the game: a
/// signal before then would end the script in place of the game. Catching SIGHUP alone does not tell, as the shell
/// catches it from the start for its trap on exit; once the game runs, the script waits for a child only after the
/// traps, in its wait for the game.
bool PassesSignalsOn(pid_t play) {
    return InSignalSet(play, "SigCgt", SIGHUP) && IsWaitingForAChild(play);
}

/// Whether the process has stopped, rather than being asked to: one busy in the kernel stops only once it comes back.
bool IsStopped(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("State:")) return line.find("T (stopped)") != std::string::npos;
    }
    return false;
}

/// Whether the game has taken its end signals over: until then SIGTERM would end it at once, even while it is stopped.
bool TakesItsEndSignals(pid_t game) {
    return InSignalSet(game, "SigCgt", SIGTERM);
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
        ASSERT_TRUE(Within(20s, [&] { return PassesSignalsOn(play.Id()); }));
        play.Signal(signal);
        EXPECT_TRUE(Within(20s, [&] { return !IsRunning(play.Id()); })) << "It did not end on " << signal;
        EXPECT_FALSE(IsRunning(game)) << "The game played on after " << signal;
        EXPECT_FALSE(IsRunning(server)) << "The server ran on after " << signal;
        for (const pid_t left : {game, server}) kill(left, SIGKILL);
        EXPECT_EQ(play.ExitStatus(), kSignalledExit + signal) << "It was ended by " << signal;
    }
}

/// A game that takes its time to end keeps its server until it has ended: its last requests may still need it. Both
/// are held stopped, so that the signal passed on waits in the game as its end would, and one sent to the server
/// waits there to be seen.
TEST(DevTest, PlayStopsTheServerOnlyOnceTheSignalledGameHasEnded) {
    const BuiltClone clone;
    const TempFolder data;
    const Environment desktop(
        {{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}, {"PATH", clone.Path()}});
    Process play(clone.Dev(), {"play", "--data-dir", data.Path()}, true);
    const pid_t game = ChildNamed(play.Id(), "tavrelle", 20s), server = ChildNamed(play.Id(), "tavrelle-server", 1s);
    ASSERT_NE(game, 0);
    ASSERT_NE(server, 0);
    ASSERT_TRUE(Within(20s, [&] { return PassesSignalsOn(play.Id()) && TakesItsEndSignals(game); }));
    for (const pid_t held : {game, server}) kill(held, SIGSTOP);
    ASSERT_TRUE(Within(20s, [&] { return IsStopped(game) && IsStopped(server); }));
    play.Signal(SIGTERM);
    EXPECT_TRUE(Within(20s, [&] { return IsPending(game, SIGTERM); })) << "The signal was not passed on";
    // Having passed it on, the script waits for a child: for the game until it has ended, and never for the server
    // before it has told the server to stop.
    EXPECT_TRUE(Within(20s, [&] { return IsWaitingForAChild(play.Id()); }));
    EXPECT_FALSE(IsPending(server, SIGTERM)) << "The server was stopped while the game was still ending";
    for (const pid_t held : {game, server}) kill(held, SIGCONT);
    EXPECT_TRUE(Within(20s, [&] { return !IsRunning(play.Id()); }));
    EXPECT_FALSE(IsRunning(server));
    for (const pid_t left : {game, server}) kill(left, SIGKILL);
    EXPECT_EQ(play.ExitStatus(), kSignalledExit + SIGTERM);
}

}  // namespace

}  // namespace tavrelle
