#pragma once
// Another process working on a database file, as another copy of the
// program (or one killed in the middle of its work) would.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include "storage/SqliteDb.h"

namespace vm::test {

// Runs work in a child process and waits for its end; true when the child
// ended as work asked (exit code 0, or killed when it kills itself).
inline bool RunInChild(const std::function<void()>& work, bool expectKilled = false) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        try {
            work();
        } catch (...) {
            std::_Exit(2);
        }
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return expectKilled ? WIFSIGNALED(status) : (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Runs work in a child process and gives what it returned: empty when all
// went as it should, else what did not. The child is ended after `seconds`
// at the latest, so that a wait that never ends fails the test instead of
// holding it; a child that died or was ended gives a text saying so.
inline std::string AskChild(const std::function<std::string()>& work, unsigned seconds = 60) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe to a child process";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(ends[0]);
        ::alarm(seconds);
        std::string told;
        try {
            told = work();
        } catch (const std::exception& e) {
            told = std::string("exception: ") + e.what();
        } catch (...) {
            told = "exception";
        }
        told = "told:" + told;
        (void)!::write(ends[1], told.data(), told.size());
        std::_Exit(0);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!text.starts_with("told:")) return "the child process ended without an answer";
    return text.substr(5);
}

// The user a test takes on in a child process of an administrator's test:
// one who owns nothing of the test's files.
inline constexpr uid_t kOtherUser = 65534;
inline bool BecomeOtherUser() { return ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0; }

// A writer killed in the middle of a transaction: the change is partly in
// the file (a small page cache spills it there) and whole in the journal
// beside it, which the next opening must roll back.
inline bool KillWriterDuring(const std::string& file, const std::string& changeSQL) {
    return RunInChild(
        [&] {
            SqliteDb db;
            db.open(file, false);
            db.exec("PRAGMA cache_size=2");
            db.exec("BEGIN");
            db.exec(changeSQL);
            std::raise(SIGKILL);
        },
        true);
}

// A child process that holds a write lock on the file until it is told to
// go (by closing the pipe); Start returns once the lock is held.
class LockHolder {
public:
    explicit LockHolder(const std::string& file) : file_(file) {}
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // waitMs > 0: the child lets the lock go by itself after that long.
    bool Start(int waitMs = 0) {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0) return false;
        child_ = ::fork();
        if (child_ < 0) return false;
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            SqliteDb db;
            db.open(file_, false);
            db.exec("BEGIN EXCLUSIVE");
            (void)!::write(ready[1], "x", 1);
            if (waitMs > 0) {
                ::usleep(static_cast<useconds_t>(waitMs) * 1000);
            } else {
                char c;
                (void)!::read(go[0], &c, 1);
            }
            db.exec("COMMIT");
            std::_Exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char c;
        const bool ok = ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        return ok;
    }
    void Release() {
        if (go_ >= 0) ::close(go_);
        go_ = -1;
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    std::string file_;
    pid_t child_ = -1;
    int go_ = -1;
};

}  // namespace vm::test
