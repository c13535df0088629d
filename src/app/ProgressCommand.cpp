/*
 * Looks for the progress option and, when asked, replaces this process with the progress program
 * from the same folder, passing on the other arguments.
 */
#include "app/ProgressCommand.h"

#include "base/Language.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace stolbik {

namespace {

constexpr std::string_view progressOption = "--progress";
constexpr const char* progressProgram = "stolbik-progress";

// The folder of the running program's file, found by the kernel rather than from argv[0] or PATH.
std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // If the link cannot be read, the working folder is used, giving "./stolbik-progress".
    if (n <= 0) return ".";
    // readlink writes no closing zero, so the length comes from n.
    const std::string file(path, std::size_t(n));
    return file.substr(0, file.rfind('/'));
}

} // namespace

bool asksForProgress(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == progressOption) return true;
    return false;
}

int execProgressWindow(int argc, char** argv) {
    const std::string program = ownFolder() + "/" + progressProgram;
    // The list points into program and argv without copying, so program must live until execv.
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    // The option itself is dropped: "stolbik --progress x" passes on only "x".
    for (int i = 1; i < argc; ++i)
        if (argv[i] != progressOption) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    // Reached only when execv has failed. errno is read first, before another call can change it.
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    const QString line =
        translated("Messages",
                   QT_TRANSLATE_NOOP("Messages", "stolbik: не удаётся открыть окно для родителей %1 (%2)"))
            .arg(QString::fromStdString(program), why);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    return 1;
}

} // namespace stolbik
