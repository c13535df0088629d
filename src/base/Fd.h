#pragma once

#include <utility>

#include <unistd.h>

namespace stolbik {

// A file descriptor closed on every way out, unless it was closed (and checked) or handed on already.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }
    // close() reports the last write errors of some file systems: it is checked like a write.
    bool close() { return ::close(release()) == 0; }

  private:
    int fd_;
};

} // namespace stolbik
