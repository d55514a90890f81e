#pragma once

// The `tavern` program run as a user runs it, for the tests of `tavern play`: a script piped to
// it, or commands typed on a pseudo-terminal after each prompt; the screens either prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/follow_tutorial.hpp"

extern char** environ;

namespace tavern::app {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

inline bool Sanitized(const std::string& err) {
    return err.find("AddressSanitizer") == std::string::npos &&
           err.find("runtime error:") == std::string::npos &&
           err.find("LeakSanitizer") == std::string::npos;
}

// The exit status of a child, 128 + the signal for one that was killed.
inline int ExitOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Where a run starts: on a save past the tutorial (for runs about other screens), or on a new
// game with the tutorial ahead.
enum class Start { PastTheTutorial, NewGame };

inline pid_t Spawn(const fs::path& data, posix_spawn_file_actions_t& actions, Start start) {
    if (start == Start::PastTheTutorial) {
        SaveAfterTheTutorial(data, TAVERN_DEFAULT_ASSETS_DIR);
    }
    std::vector<std::string> args = {TAVERN_PROGRAM, "play", "--data", data.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, TAVERN_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
    return child;
}

// The program on a folder with `input` piped to it, its outputs read as they come. With
// `interruptAtFirstScreen`, the input stays open and SIGINT is sent once the first screen
// (ending with its status line) is printed.
inline Ran RunPiped(const fs::path& data, const std::string& input,
                    bool interruptAtFirstScreen = false, Start start = Start::PastTheTutorial) {
    int in[2];
    int out[2];
    int err[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    const pid_t child = Spawn(data, actions, start);
    posix_spawn_file_actions_destroy(&actions);
    for (int fd : {in[0], out[1], err[1]}) {
        ::close(fd);
    }
    ::fcntl(in[1], F_SETFL, O_NONBLOCK);
    std::signal(SIGPIPE, SIG_IGN);

    Ran ran;
    std::size_t written = 0;
    int writing = in[1];
    if (input.empty() && !interruptAtFirstScreen) {
        ::close(writing);
        writing = -1;
    }
    bool interrupted = false;
    int open = 2;
    while (open > 0) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {writing, POLLOUT, 0}};
        ::poll(fds, writing >= 0 && written < input.size() ? 3 : 2, 1000);
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                char buffer[65536];
                const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
                if (got <= 0) {
                    ::close(fds[i].fd);
                    (i == 0 ? out[0] : err[0]) = -1;
                    --open;
                } else {
                    (i == 0 ? ran.out : ran.err).append(buffer, static_cast<std::size_t>(got));
                }
            }
        }
        if (writing >= 0 && written < input.size() && (fds[2].revents & POLLOUT) != 0) {
            const ssize_t put = ::write(writing, input.data() + written,
                                        std::min<std::size_t>(input.size() - written, 65536));
            written += put > 0 ? static_cast<std::size_t>(put) : 0;
        }
        if (writing >= 0 && written == input.size() && !interruptAtFirstScreen) {
            ::close(writing);
            writing = -1;
        }
        if (interruptAtFirstScreen && !interrupted &&
            std::regex_search(ran.out, std::regex(R"(\n\[\d+:\d\d\] rank)"))) {
            ::kill(child, SIGINT);
            interrupted = true;
        }
    }
    if (writing >= 0) {
        ::close(writing);
    }
    ran.status = ExitOf(child);
    return ran;
}

struct Typed {
    int status = -1;
    // What the terminal showed.
    std::string out;
    // The commands typed, each after a prompt.
    std::size_t sent = 0;
};

// The program on a folder through a terminal that does not echo, each command typed after its
// prompt.
inline Typed RunTyped(const fs::path& data, const std::vector<std::string>& commands,
                      Start start = Start::PastTheTutorial) {
    Typed typed;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return typed;
    }
    const std::string slaveName = ::ptsname(master);
    const int slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        ::close(master);
        ADD_FAILURE() << "no pseudo-terminal";
        return typed;
    }
    termios modes{};
    ::tcgetattr(slave, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(slave, TCSANOW, &modes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, slave, fd);
    }
    posix_spawn_file_actions_addclose(&actions, master);
    posix_spawn_file_actions_addclose(&actions, slave);
    const pid_t child = Spawn(data, actions, start);
    posix_spawn_file_actions_destroy(&actions);
    ::close(slave);

    for (;;) {
        pollfd wanted{master, POLLIN, 0};
        if (::poll(&wanted, 1, 60000) <= 0) {
            break;
        }
        char buffer[65536];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        typed.out.append(buffer, static_cast<std::size_t>(got));
        if (typed.sent < commands.size() && typed.out.size() >= 2 &&
            typed.out.compare(typed.out.size() - 2, 2, "> ") == 0) {
            const std::string line = commands[typed.sent++] + "\n";
            if (::write(master, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                ADD_FAILURE() << "the terminal took no command";
                break;
            }
        }
    }
    ::close(master);
    typed.status = ExitOf(child);
    return typed;
}

// The screens a piped run printed, without the echoed commands, its folder named DATA.
inline std::string PipedScreens(const std::string& out, const fs::path& data) {
    const std::string screens = std::regex_replace(out, std::regex("(^|\n)> [^\n]*\n"), "$1");
    return std::regex_replace(screens, std::regex(data.string()), "DATA");
}

// The screens a terminal showed, without the prompts, its folder named DATA.
inline std::string TypedScreens(const std::string& out, const fs::path& data) {
    std::string screens = std::regex_replace(out, std::regex("\r\n"), "\n");
    screens = std::regex_replace(screens, std::regex("(^|\n)> "), "$1");
    return std::regex_replace(screens, std::regex(data.string()), "DATA");
}

}  // namespace tavern::app
