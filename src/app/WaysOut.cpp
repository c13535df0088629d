/*
 * Turns termination signals into a call of the leave action in ordinary code: the handler writes a
 * byte to a pipe, and a notifier on the read end wakes the event loop. The pipe is shared by the
 * whole file, so one WaysOut may live at a time. Apart from this, a session's commit request calls
 * save directly, and an exit hook runs one replaceable action.
 */
#include "app/WaysOut.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace stolbik {

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};
int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int signal) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

std::function<void()>& lastChance() {
    static std::function<void()> action;
    return action;
}

extern "C" void runLastChance() {
    // Emptied before the call, so an action set once runs at most once.
    if (auto action = std::exchange(lastChance(), {})) action();
}

} // namespace

WaysOut::WaysOut(std::function<void()> leave, std::function<void()> save) : leave_(std::move(leave)) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &WaysOut::signalArrived);
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // The first signal asks for the way out; should the program not get there, the second ends it.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        for (int s : handledSignals)
            ::sigaction(s, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [save](QSessionManager&) { save(); });
}

WaysOut::~WaysOut() {
    // Handlers go before the pipe closes, or a late signal could write to a reused descriptor.
    for (int s : handledSignals)
        ::signal(s, SIG_DFL);
    delete notifier_;
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void WaysOut::signalArrived() {
    char bytes[16];
    // Signals that arrived together are drained at once and lead to one leave_ call; the
    // non-blocking read ends the loop.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    leave_();
}

void setLastChance(std::function<void()> action) {
    lastChance() = std::move(action);
    // Registered after the action's own storage came to be, so it runs before that goes.
    static const bool registered = std::atexit(runLastChance) == 0;
    (void)registered;
}

} // namespace stolbik
