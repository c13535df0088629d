#include "app/SingleInstance.h"

#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace stolbik {

namespace {

constexpr char raiseRequest = 'R';
constexpr char raisedAnswer = 'K';
constexpr int answerWaitMs = 2000;
constexpr int connectAttempts = 20;
constexpr useconds_t connectPauseUs = 50000;

// An abstract socket: no file, gone with the process. Named after the user and the folder itself
// (device and inode), so every path to one folder meets the same program.
socklen_t socketAddress(const struct stat& folder, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const int n =
        std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "stolbik/%u/%llu/%llu",
                      static_cast<unsigned>(::geteuid()), static_cast<unsigned long long>(folder.st_dev),
                      static_cast<unsigned long long>(folder.st_ino));
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(n));
}

// Whether the process at the other end of a connected socket is one of this user's.
bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool askToRaise(const sockaddr_un& address, socklen_t length) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The running program may have taken the lock a moment ago and not be listening yet.
    bool connected = false;
    for (int attempt = 0; !connected && attempt < connectAttempts; ++attempt) {
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        if (!connected) ::usleep(connectPauseUs);
    }
    bool raised = false;
    // Anyone may take an abstract name first: an answer counts only from this user's program.
    if (connected && sameUser(fd) && ::send(fd, &raiseRequest, 1, MSG_NOSIGNAL) == 1) {
        pollfd p{fd, POLLIN, 0};
        char reply = 0;
        raised = ::poll(&p, 1, answerWaitMs) == 1 && ::read(fd, &reply, 1) == 1 && reply == raisedAnswer;
    }
    ::close(fd);
    return raised;
}

// The user's own runtime folder, if it is a folder only this user can reach; else empty.
std::string privateRuntimeFolder() {
    const std::string folder =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return folder;
}

// What is locked for the folder: a file of its own in the private runtime folder, or the folder.
int openLock(const struct stat& folder) {
    const std::string runtime = privateRuntimeFolder();
    if (!runtime.empty()) {
        const std::string name = runtime + "/stolbik-folder-" + std::to_string(folder.st_dev) + "-" +
                                 std::to_string(folder.st_ino) + ".lock";
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
    }
    return ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

constexpr const char* folderLockName = "stolbik.lock";
constexpr std::size_t holderLimit = 64; // bytes of a computer's name shown

// A write lock over the whole file: an open file description lock, or a POSIX one where the kernel
// has none. 0, or why not.
int lockWhole(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
    if (errno == EINVAL && ::fcntl(fd, F_SETLK, &whole) == 0) return 0;
    return errno;
}

bool heldElsewhere(int error) {
    return error == EAGAIN || error == EACCES;
}

// The first line of the lock file, with nothing in it that is not text.
std::string readHolder(int fd) {
    char buffer[256];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    std::string name;
    for (ssize_t i = 0; i < n && buffer[i] != '\n' && name.size() < holderLimit; ++i) {
        const auto c = static_cast<unsigned char>(buffer[i]);
        if (c >= 0x20 && c != 0x7f) name += static_cast<char>(c);
    }
    return name;
}

void writeHolder(int fd) {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return;
    const std::string line = std::string(host) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, line.data(), line.size(), 0);
}

} // namespace

// The folder's own lock. A lock file that is not this user's own regular file (left by a copy made
// by another user, or put there by one) is taken over only when no one holds it, and then replaced by
// a private one of this user's, so that no other user can open it to hold the folder.
bool SingleInstance::lockFolder() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(folderLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ELOOP && ::unlink(folderLockName) == 0) continue; // a link: never followed
        if (fd < 0) return true; // a folder that takes no lock file: nothing to go by
        struct stat st {};
        const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        const int error = lockWhole(fd);
        if (heldElsewhere(error)) {
            holder_ = readHolder(fd);
            ::close(fd);
            return false;
        }
        if (!own && attempt == 0) {
            ::unlink(folderLockName);
            ::close(fd);
            continue;
        }
        if (error != 0) { // a file system without record locks
            ::close(fd);
            return true;
        }
        if (own && (st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
        writeHolder(fd);
        folderLockFd_ = fd;
        return true;
    }
    return true;
}

SingleInstance::Start SingleInstance::start() {
    struct stat folder {};
    if (::stat(".", &folder) != 0) return Start::First;
    lockFd_ = openLock(folder);
    if (lockFd_ < 0) return Start::First;
    sockaddr_un address{};
    const socklen_t length = socketAddress(folder, address);
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return Start::First; // a file system without locks: nothing to go by
        return askToRaise(address, length) ? Start::Raised : Start::AlreadyRunning;
    }
    if (!lockFolder()) {
        // This start will not run: the next start on this computer must not find it holding the folder.
        ::close(lockFd_);
        lockFd_ = -1;
        return Start::OtherComputer;
    }
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ >= 0 && ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        ::listen(listenFd_, 4) == 0) {
        notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::answer);
    }
    return Start::First;
}

SingleInstance::~SingleInstance() {
    delete notifier_;
    if (listenFd_ >= 0) ::close(listenFd_);
    if (lockFd_ >= 0) ::close(lockFd_);
    if (folderLockFd_ >= 0) ::close(folderLockFd_);
}

void SingleInstance::answer() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        // Only the same user's program may ask; one that has gone meanwhile gets no answer and
        // no signal ends this program for it.
        pollfd p{fd, POLLIN, 0};
        char request = 0;
        if (sameUser(fd) && ::poll(&p, 1, 200) == 1 && ::read(fd, &request, 1) == 1 &&
            request == raiseRequest) {
            if (raise_) raise_();
            [[maybe_unused]] const ssize_t n = ::send(fd, &raisedAnswer, 1, MSG_NOSIGNAL);
        }
        ::close(fd);
    }
}

} // namespace stolbik
