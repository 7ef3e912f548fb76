// A `qelmo-cli service` console run as a child process for the fault tests: requests go to
// its standard input, answers are read from its standard output line by line, its debug
// log is discarded, and it can be killed at any moment.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qelmo::testing {

class ConsoleProcess {
public:
    /// Starts the console; `environment` entries ("NAME=value") are added to the test's own.
    ConsoleProcess(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}) {
        // A console that stopped early (a store it could not set up) closes its input: the
        // next write must fail with EPIPE, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        int input[2];
        int output[2];
        EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

        // A variable given here replaces the inherited one (the loader would take the last).
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string inherited = *variable;
            const std::string name = inherited.substr(0, inherited.find('=') + 1);
            bool replaced = false;
            for (const std::string& given : environment) {
                replaced = replaced || given.starts_with(name);
            }
            if (!replaced) {
                variables.push_back(inherited);
            }
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }

    ~ConsoleProcess() {
        CloseInput();
        if (pid_ > 0) {
            Kill();
        }
        ::close(output_);
    }

    ConsoleProcess(const ConsoleProcess&) = delete;
    ConsoleProcess& operator=(const ConsoleProcess&) = delete;

    /// Sends lines; the console reads them one at a time.
    void Send(const std::string& lines) {
        std::size_t sent = 0;
        while (sent < lines.size()) {
            const ssize_t n = ::write(input_, lines.data() + sent, lines.size() - sent);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return; // the console has gone
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    void CloseInput() {
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
    }

    /// The next complete answer line, or false at the end of the output.
    bool ReadLine(std::string& line) {
        while (true) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return true;
            }
            char chunk[65536];
            const ssize_t n = ::read(output_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false; // a torn last line is dropped: it was never a whole answer
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    /// Every answer still to come, up to the end of the output.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        std::string line;
        while (ReadLine(line)) {
            lines.push_back(line);
        }
        return lines;
    }

    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }

    /// Waits for the console to end; its exit status.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
};

} // namespace qelmo::testing
