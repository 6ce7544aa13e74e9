#pragma once

#include <array>
#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrelle {

/// One of the project's programs, running beside this one, with pipes to its standard input and output.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments) {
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

    /// kill -9
    void Kill() const {
        if (pid != 0) kill(pid, SIGKILL);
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
