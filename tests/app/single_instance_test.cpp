// One program per folder, between real processes: a second start that hangs up early, another user
// who tries to hold or answer for the child's folder, a folder the user may write but not read, and
// one folder opened from two computers (two runtime folders that know nothing of each other).
// Each start is a process of its own (forked before any Qt object exists) that reports on a pipe
// what its start found and, while it runs, each time it was asked to come to the front.
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using stolbik::SingleInstance;

namespace {

constexpr uid_t otherUser = 65534;

bool asRoot() {
    return ::geteuid() == 0;
}

// A process that does something as a user; reports come back line by line.
struct Process {
    pid_t pid = -1;
    int out = -1;

    // The next line it reports, or "" if none comes within the time.
    std::string line(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        std::string text;
        const auto end = std::chrono::steady_clock::now() + wait;
        for (char c = 0; std::chrono::steady_clock::now() < end;) {
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            if (::read(out, &c, 1) != 1) break;
            if (c == '\n') return text;
            text += c;
        }
        return "";
    }
    bool running() const { return ::waitpid(pid, nullptr, WNOHANG) == 0; }
    void stop() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(out);
        pid = -1;
    }
};

void report(int fd, const std::string& text) {
    const std::string line = text + "\n";
    if (::write(fd, line.data(), line.size()) < 0) ::_exit(4);
}

template <class Work> Process spawn(uid_t user, const fs::path& runtime, Work work) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (user != ::geteuid() && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(3);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// A start of the program in the folder: reports "First", "Raised", "AlreadyRunning" or
// "OtherComputer" and the name of the computer that holds the folder, and the
// first one then runs, reporting "raised" each time a second start asks.
Process start(const fs::path& folder, uid_t user, const fs::path& runtime) {
    return spawn(user, runtime, [&](int out) {
        if (::chdir(folder.c_str()) != 0) ::_exit(5);
        int argc = 1;
        char name[] = "single_instance_test";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        SingleInstance instance;
        const SingleInstance::Start result = instance.start();
        report(out, result == SingleInstance::Start::First           ? "First"
                    : result == SingleInstance::Start::Raised        ? "Raised"
                    : result == SingleInstance::Start::OtherComputer ? "OtherComputer " + instance.holder()
                                                                     : "AlreadyRunning");
        if (result != SingleInstance::Start::First) return;
        instance.setRaiseAction([out] { report(out, "raised"); });
        app.exec();
    });
}

// The abstract name the program of a user listens on for a folder.
socklen_t programAddress(const fs::path& folder, uid_t user, sockaddr_un& address) {
    struct stat st {};
    ::stat(folder.c_str(), &st);
    address = {};
    address.sun_family = AF_UNIX;
    const std::string name =
        "stolbik/" + std::to_string(user) + "/" + std::to_string(st.st_dev) + "/" + std::to_string(st.st_ino);
    name.copy(address.sun_path + 1, name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = made("stolbik-folder-XXXXXX");
        runtime = made("stolbik-runtime-XXXXXX");
    }
    void TearDown() override {
        for (Process& p : processes)
            p.stop();
        std::error_code ec;
        for (const fs::path& path : {folder, runtime, otherRuntime}) {
            if (path.empty()) continue;
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
            fs::remove_all(path, ec);
        }
    }
    static fs::path made(const char* pattern) {
        std::string name = (fs::temp_directory_path() / pattern).string();
        return ::mkdtemp(name.data()) != nullptr ? fs::path(name) : fs::path();
    }
    Process& keep(Process p) { return processes.emplace_back(p); }

    fs::path folder;
    fs::path runtime;
    fs::path otherRuntime;
    std::deque<Process> processes; // a deque: the references kept stay valid
};

} // namespace

TEST_F(SingleInstanceTest, ASecondStartThatHangsUpBeforeTheAnswerDoesNotEndTheRunningProgram) {
    Process& first = keep(start(folder, ::geteuid(), runtime));
    ASSERT_EQ(first.line(), "First");

    // What a second start that timed out does: ask, and hang up before the answer comes (it stops
    // reading before it asks, so the answer always finds the line gone).
    sockaddr_un address{};
    const socklen_t length = programAddress(folder, ::geteuid(), address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0);
    ASSERT_EQ(::shutdown(fd, SHUT_RD), 0);
    ASSERT_EQ(::send(fd, "R", 1, MSG_NOSIGNAL), 1);
    ::close(fd);
    ASSERT_EQ(first.line(), "raised");

    Process& second = keep(start(folder, ::geteuid(), runtime));
    EXPECT_EQ(second.line(), "Raised") << "the running program still answers";
    EXPECT_EQ(first.line(), "raised");
    EXPECT_TRUE(first.running());
}

TEST_F(SingleInstanceTest, AnotherUserCanNeitherHoldNorAnswerForTheFolder) {
    if (!asRoot()) GTEST_SKIP() << "needs root to act as another user";
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Another user locks the folder and takes the name this user's program listens on, answering
    // every request as if it had come to the front.
    Process& squatter = keep(spawn(otherUser, runtime, [&](int out) {
        const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        sockaddr_un address{};
        const socklen_t length = programAddress(folder, 0, address);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0 ||
            ::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 4) != 0)
            ::_exit(6);
        report(out, "ready");
        for (;;) {
            const int fd = ::accept(listener, nullptr, nullptr);
            char request = 0;
            if (::read(fd, &request, 1) == 1) ::send(fd, "K", 1, MSG_NOSIGNAL);
            ::close(fd);
        }
    }));
    ASSERT_EQ(squatter.line(), "ready");

    Process& first = keep(start(folder, 0, runtime));
    EXPECT_EQ(first.line(), "First") << "the child's start runs";
    Process& second = keep(start(folder, 0, runtime));
    EXPECT_EQ(second.line(), "AlreadyRunning") << "an answer from another user is not taken as the program's";
}

TEST_F(SingleInstanceTest, AFolderThatCanBeWrittenButNotReadHasOneProgramAllTheSame) {
    // As root no permission stops anything: the user is then an ordinary one with a runtime folder.
    const uid_t user = asRoot() ? otherUser : ::geteuid();
    const fs::path userRuntime = asRoot() ? (otherRuntime = made("stolbik-runtime-XXXXXX")) : runtime;
    ASSERT_EQ(::chown(folder.c_str(), user, user), 0);
    ASSERT_EQ(::chown(userRuntime.c_str(), user, user), 0);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec); // 0300

    Process& first = keep(start(folder, user, userRuntime));
    ASSERT_EQ(first.line(), "First");
    Process& second = keep(start(folder, user, userRuntime));
    EXPECT_EQ(second.line(), "Raised");
    EXPECT_EQ(first.line(), "raised");
}

std::string thisComputer() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

TEST_F(SingleInstanceTest, ASecondComputerIsToldWhichOneHoldsTheFolderUntilThatOneIsGone) {
    otherRuntime = made("stolbik-runtime-XXXXXX");
    Process& first = keep(start(folder, ::geteuid(), runtime));
    ASSERT_EQ(first.line(), "First");

    Process& second = keep(start(folder, ::geteuid(), otherRuntime));
    EXPECT_EQ(second.line(), "OtherComputer " + thisComputer()) << "the folder's own lock names its holder";
    // The refused start may still be on its way out (its message shown): it holds nothing any more.
    EXPECT_TRUE(first.running());
    struct stat lock {};
    ASSERT_EQ(::stat((folder / "stolbik.lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0600u) << "no other user may open the lock to hold the folder";

    first.stop(); // a crash, or a computer switched off: the lock goes with the process
    Process& again = keep(start(folder, ::geteuid(), otherRuntime));
    EXPECT_EQ(again.line(), "First") << "a folder left behind is free again";
}

TEST_F(SingleInstanceTest, ALockFileLeftByAnotherUserIsReplacedByAPrivateOne) {
    if (!asRoot()) GTEST_SKIP() << "needs root to leave a file as another user";
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(folder / "stolbik.lock") << "old-computer\n";
    ASSERT_EQ(::chown((folder / "stolbik.lock").c_str(), otherUser, otherUser), 0);
    ASSERT_EQ(::chmod((folder / "stolbik.lock").c_str(), 0666), 0);

    Process& first = keep(start(folder, 0, runtime));
    ASSERT_EQ(first.line(), "First");
    struct stat lock {};
    ASSERT_EQ(::stat((folder / "stolbik.lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_uid, 0u);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
    // The other user can no longer open it, let alone hold it.
    Process& squatter = keep(spawn(otherUser, runtime, [&](int out) {
        report(out, ::open((folder / "stolbik.lock").c_str(), O_RDONLY) < 0 ? "refused" : "opened");
    }));
    EXPECT_EQ(squatter.line(), "refused");
}
