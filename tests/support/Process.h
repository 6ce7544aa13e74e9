#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrelle {

/// One of the project's programs, running beside this one, with pipes to its standard input and output.
class Process {
public:
    /// With `withErrors`, the program's standard error goes to the same pipe as its output.
    Process(const std::string& program, std::vector<std::string> arguments, bool withErrors = false) {
        // A program that has been killed is to fail a write, not to end this one.
        std::signal(SIGPIPE, SIG_IGN);
        std::array<int, 2> in{}, out{};
        if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (withErrors) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input = in[1];
        output = out[0];
        if (error != 0) throw std::runtime_error("cannot start " + program);
    }
    Process(const Process&) = delete;

    ~Process() {
        Kill();
        Finish();
        close(output);
    }

    void WriteLine(const std::string& line) const {
        [[maybe_unused]] const auto written = write(input, (line + "\n").data(), line.size() + 1);
    }

    /// Absent once the program has ended.
    std::optional<std::string> ReadLine() const {
        std::string line;
        for (char c = 0; read(output, &c, 1) == 1; line += c) {
            if (c == '\n') return line;
        }
        return std::nullopt;
    }

    /// All that the program writes until it ends; absent when it is still running after that long.
    std::optional<std::string> ReadToEnd(std::chrono::milliseconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string text;
        std::array<char, kChunk> chunk{};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = output, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            const auto count = read(output, chunk.data(), chunk.size());
            if (count <= 0) return text;
            text.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    /// Waits for the program to end and returns its exit status; -1 when a signal ended it.
    int ExitStatus() {
        const int status = WaitForEnd();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Waits for the program to end and returns the signal that ended it; 0 when it exited.
    int EndingSignal() {
        const int status = WaitForEnd();
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    /// kill -9
    void Kill() const { Signal(SIGKILL); }
    /// The process's id; 0 once it has been waited for.
    pid_t Id() const { return pid; }

    void Signal(int signal) const {
        if (pid != 0) kill(pid, signal);
    }

    /// Ends the program's input, waits for it to exit, and returns whether it did so with success.
    bool Finish() {
        if (pid == 0) return false;
        close(input);
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return status == 0;
    }

private:
    static constexpr std::size_t kChunk = 4096;

    /// The raw status of waitpid, or one of a program that a signal ended when it is not running.
    int WaitForEnd() {
        if (pid == 0) return SIGKILL;
        close(std::exchange(input, -1));
        int status = 0;
        waitpid(std::exchange(pid, 0), &status, 0);
        return status;
    }

    pid_t pid = 0;
    int input = -1;
    int output = -1;
};

/// The local server as a program of its own.
class ServerProcess : public Process {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder)
        : Process("tavrelle-server", {"--port", "0", "--allow-grants", "--data-dir", dataFolder}),
          url(ReadLine().value().substr(std::string_view("listening on ").size())) {}

    const std::string url;
};

}  // namespace tavrelle
