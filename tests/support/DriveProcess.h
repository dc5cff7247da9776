// The driver program run as a process of its own, spoken to through its
// standard input and output one line at a time, and ended the way a phone
// ends a game it needs the memory of: killed, with nothing saved on the way
// out. A new process starts with the game's class-wide state fresh, which a
// driver inside the test process could not give.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class DriveProcess {
public:
    DriveProcess(const std::string& program, const std::string& saveDir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("no pipes for the driver");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("the driver could not be started");
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
            // The game's log would only bury the test's own report.
            std::freopen("/dev/null", "w", stderr);
            ::execl(program.c_str(), program.c_str(), "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess() { kill(); }

    // One command, and its one line of answer; empty once the program has gone.
    std::string execute(const std::string& line) {
        if (!to_) return {};
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        std::string answer;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) answer.push_back(static_cast<char>(c));
        return answer;
    }

    // The end a player's phone gives it: no chance to save anything more.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        reap();
    }
    // The end of its input: the program finishes as it does when its window
    // closes; true when it exits cleanly.
    bool finish() {
        if (pid_ <= 0) return false;
        std::fclose(to_);
        to_ = nullptr;
        return reap() == 0;
    }

private:
    int reap() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        to_ = from_ = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};
