#pragma once

// What this process has used so far, read from /proc and getrusage: CPU time and context switches
// summed over all its threads (every wakeup of a sleeping thread is one switch), and the user and
// system time of the calling thread.
#include <QDir>
#include <QString>

#include <cstdio>

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace bench {

struct Usage {
    double cpuMs = 0;
    long long switches = 0;
    double threadUserMs = 0;
    double threadSystemMs = 0;
};

inline Usage usage() {
    Usage u;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string dir = "/proc/self/task/" + id.toStdString();
        long long ns = 0;
        if (std::ifstream(dir + "/schedstat") >> ns) u.cpuMs += ns / 1e6;
        std::ifstream status(dir + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                u.switches += std::stoll(line.substr(line.find(':') + 1));
    }
    rusage self{};
    getrusage(RUSAGE_THREAD, &self);
    u.threadUserMs = self.ru_utime.tv_sec * 1e3 + self.ru_utime.tv_usec / 1e3;
    u.threadSystemMs = self.ru_stime.tv_sec * 1e3 + self.ru_stime.tv_usec / 1e3;
    return u;
}

// The cost of one coin fall: all threads, and the main thread (the model and the paint) apart.
// Keys are "fall_..." after the given prefix.
inline void printFall(const char* prefix, const Usage& before, const Usage& after, int ticks) {
    const double cpu = after.cpuMs - before.cpuMs;
    const double user = after.threadUserMs - before.threadUserMs;
    const double system = after.threadSystemMs - before.threadSystemMs;
    std::printf(
        "%sfall_cpu_ms=%.1f %sfall_switches=%lld %sfall_ticks=%d %stick_cpu_us=%.0f %sfall_main_user_ms=%.1f "
        "%sfall_main_system_ms=%.1f ",
        prefix, cpu, prefix, after.switches - before.switches, prefix, ticks, prefix,
        ticks ? cpu * 1000 / ticks : 0.0, prefix, user, prefix, system);
}

} // namespace bench
