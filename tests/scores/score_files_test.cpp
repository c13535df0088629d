// The score files: what the loader accepts, what the saver writes, and every kind of bad file a
// child's folder may hold, each put through the real loader and saver in a child process that may
// not block, may not run out of its time, and may not lose or corrupt a score.
#include "app/ScoreFile.h"

#include "Scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

using namespace stolbik;
using namespace scorestest;

namespace {

// The content is a C string, so writeFile sees it only up to its first NUL. Content with NULs in
// it has its case in the badFiles table, built with an explicit length.
struct LoadCase {
    const char* content;
    std::int32_t score;
};

class LoadScore : public ScratchFolderTest, public testing::WithParamInterface<LoadCase> {};

} // namespace

TEST_P(LoadScore, ReadsTheFirstTokenAsTheFormatAccepts) {
    const LoadCase& c = GetParam();
    writeFile("AS.txt", c.content);
    EXPECT_EQ(FileScores().load("AS.txt"), c.score) << "file content: " << c.content;
    EXPECT_EQ(readFile("AS.txt"), c.content) << "reading never changes the file";
}

// The byte-order mark and the digits after it are separate literals because a hex escape takes in
// every hex digit that follows, so "\xBF12" would be one escape. The smallest score is written as
// -2147483647 - 1 since 2147483648 does not fit an int before the minus is applied. The mark
// counts only once and only as the very first bytes: after a space, doubled or cut short, it makes
// the token unreadable and the score 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadScore,
    testing::Values(LoadCase{"125", 125}, LoadCase{"0", 0}, LoadCase{"12\r\n34\r\nmore lines\r\n", 12},
                    LoadCase{"   7 word", 7}, LoadCase{"\t\r\n\x01\x1f 9", 9}, LoadCase{"+007", 7},
                    LoadCase{"-15", -15}, LoadCase{"-0", 0}, LoadCase{"", 0}, LoadCase{"  \r\n\t ", 0},
                    LoadCase{"2147483647", 2147483647}, LoadCase{"-2147483648", -2147483647 - 1},
                    // a token is cut after 32 characters: the 33rd digit is not part of the number
                    LoadCase{"00000000000000000000000000000001234", 1},
                    LoadCase{"000000000000000000000000000000012", 1},
                    // not a number: the player starts at 0
                    LoadCase{"12abc", 0}, LoadCase{"abc", 0}, LoadCase{"+", 0}, LoadCase{"-", 0},
                    LoadCase{"1-2", 0}, LoadCase{"2147483648", 0}, LoadCase{"-2147483649", 0},
                    LoadCase{"99999999999999999999", 0},
                    // a byte-order mark, as an editor writes it before a score typed by hand
                    LoadCase{"\xEF\xBB\xBF"
                             "12",
                             12},
                    LoadCase{"\xEF\xBB\xBF"
                             "  -4\r\n",
                             -4},
                    LoadCase{"\xEF\xBB\xBF", 0},
                    LoadCase{"\xEF\xBB"
                             "12",
                             0},
                    LoadCase{" \xEF\xBB\xBF"
                             "12",
                             0},
                    LoadCase{"\xEF\xBB\xBF\xEF\xBB\xBF"
                             "12",
                             0}));

using ScoreFilesTest = ScratchFolderTest;

TEST_F(ScoreFilesTest, MissingFileLoadsZeroAndIsNotCreated) {
    EXPECT_EQ(FileScores().load("ES.txt"), 0);
    EXPECT_TRUE(entries(".").empty());
}

TEST_F(ScoreFilesTest, SaveWritesBareDecimalDigitsAndReplacesTheOldContent) {
    writeFile("AV.txt", "  0000031\r\nold tail that must go\r\n");
    ::chmod("AV.txt", 0640);
    FileScores scores;
    std::string error;
    // The first score, 0, replaces a much longer text, and -15 follows 125. The whole content is
    // compared, so a tail left from the old file would show.
    for (std::int32_t score : {0, 125, -15, 2147483647, -2147483647 - 1}) {
        ASSERT_TRUE(scores.save("AV.txt", score, error)) << error;
        EXPECT_EQ(readFile("AV.txt"), std::to_string(score));
        EXPECT_EQ(scores.load("AV.txt"), score);
    }
    // The mask leaves only the nine read, write and execute bits, and the expected set is the 0640
    // given above. A save that puts a new file in place of the old one has to carry these bits
    // over.
    EXPECT_EQ(fs::status("AV.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "the file keeps its permissions";
    EXPECT_EQ(entries("."), std::vector<std::string>{"AV.txt"}) << "no new file left behind";
}

TEST_F(ScoreFilesTest, UnreadableFileIsKeptAsBadBeforeTheFirstSave) {
    writeFile("AS.txt", "12abc\r\nwritten by hand\r\n");
    FileScores scores;
    EXPECT_EQ(scores.load("AS.txt"), 0);
    std::string error;
    ASSERT_TRUE(scores.save("AS.txt", 3, error)) << error;
    EXPECT_EQ(readFile("AS.txt"), "3");
    EXPECT_EQ(readFile("AS.txt.bad"), "12abc\r\nwritten by hand\r\n");

    // By now the file holds "3", which is a number, so this save has nothing to keep aside and
    // must not make a second bad file.
    ASSERT_TRUE(scores.save("AS.txt", 4, error)) << error;
    EXPECT_EQ(readFile("AS.txt.bad"), "12abc\r\nwritten by hand\r\n") << "a readable file is not kept again";
    EXPECT_FALSE(fs::exists("AS.txt.2.bad"));
}

TEST_F(ScoreFilesTest, AnEarlierBadFileIsNotOverwritten) {
    writeFile("EV.txt.bad", "first");
    writeFile("EV.txt", "second");
    std::string error;
    // This object never loaded the file, so the save itself has to find that "second" is no
    // number. With "EV.txt.bad" taken, it goes on to the name with 2 in it.
    ASSERT_TRUE(FileScores().save("EV.txt", 1, error)) << error;
    EXPECT_EQ(readFile("EV.txt.bad"), "first");
    EXPECT_EQ(readFile("EV.txt.2.bad"), "second");
}

TEST_F(ScoreFilesTest, NewFilesOfAKilledSaveGoWithTheNextSaveAndNothingElseDoes) {
    writeFile("AV.txt", "25");
    writeFile("AV.txt.Qx3kLm", "");   // killed before it wrote
    writeFile("AV.txt.a1B2c3", "12"); // killed before the rename
    // "backup" has six letters too, the same shape as the endings of the two new files above, yet
    // this file must stay. Unlike theirs, its content is neither empty nor a number.
    writeFile("AV.txt.backup", "parents' notes");
    writeFile("AV.txt.2.bad", "old junk");
    writeFile("EV.txt.Zz9Yy8", "4"); // another player's: left for that player's save
    std::string error;
    ASSERT_TRUE(FileScores().save("AV.txt", 26, error)) << error;
    EXPECT_EQ(entries("."),
              (std::vector<std::string>{"AV.txt", "AV.txt.2.bad", "AV.txt.backup", "EV.txt.Zz9Yy8"}));
}

TEST_F(ScoreFilesTest, OnlyTheFirstFourKilobytesAreLookedAt) {
    // 4000 line feeds and two digits make 4002 bytes, so the number ends inside the first 4096.
    const std::string before(4000, '\n');
    writeFile("AV.txt", before + "12");
    EXPECT_EQ(FileScores().load("AV.txt"), 12);
    // Blanks to the bound, and a number that may go on past it: no number.
    for (const std::string& content : {std::string(5000, ' ') + "12", std::string(4094, ' ') + "12345"}) {
        // With 4094 blanks, only "12" of "12345" lies within the first 4096 bytes. Taking it for
        // the score would turn 12345 into 12, so a number that touches the bound must load as 0.
        writeFile("AV.txt", content);
        EXPECT_EQ(FileScores().load("AV.txt"), 0) << content.size();
    }
    std::string error;
    ASSERT_TRUE(FileScores().save("AV.txt", 3, error)) << error;
    // The loop left its second content in the file. All 4099 bytes must be kept, not just the part
    // the loader looks at.
    EXPECT_EQ(readFile("AV.txt.bad"), std::string(4094, ' ') + "12345");
}

TEST_F(ScoreFilesTest, AFailedSaveGivesAKeptFileItsNameBack) {
    writeFile("AV.txt", "abc");
    // The size limit holds for a whole process, and an ordinary user cannot raise a hard limit
    // again. Setting it in a child keeps the test process able to write files.
    const pid_t child = ::fork();
    if (child == 0) {
        // The new file cannot be written: the old one must be where it was.
        std::signal(SIGXFSZ, SIG_IGN);
        // With a limit of 0 bytes no file can grow. SIGXFSZ is ignored first because its default
        // action would end the process, whereas now the write returns an error that the saver can
        // handle.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        // The exit code is turned round: 0 means the save failed, as it should. _exit leaves
        // without running the test program's own exit handlers in the child.
        std::string error;
        ::_exit(FileScores().save("AV.txt", 7, error) ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save must fail";
    // "abc" is no number, so a save would set it aside as a bad file. After the failure it must be
    // back under its own name, with neither a ".bad" file nor a new file beside it.
    EXPECT_EQ(readFile("AV.txt"), "abc");
    EXPECT_EQ(entries("."), std::vector<std::string>{"AV.txt"});
}

// ---- Bad score files through the real loader and saver -------------------------------------------

namespace {

// What the loader and the saver did with "AV.txt" in a child process.
struct Outcome {
    bool finished = false; // within the time allowed: nothing blocked
    std::int32_t loaded = 0;
    bool saved = false;
    std::string error;
};

// An empty fileSize means no limit at all, which differs from Limits{0}, where not even one byte
// can be written to a file.
struct Limits {
    std::optional<rlim_t> fileSize; // RLIMIT_FSIZE: a write beyond fails as on a full disk
};

constexpr auto allowed = std::chrono::seconds(10);

// As root, permissions stop nothing: the child then works as an ordinary user in a folder handed
// over to that user.
constexpr uid_t ordinaryUser = 65534;

bool asRoot() {
    return ::geteuid() == 0;
}

// lchown changes a link itself. Plain chown would follow it and give away the target, /dev/zero in
// one case. The folder is changed separately because the iterator yields only what is inside it. A
// failed ASSERT returns only from this function, so the caller checks HasFatalFailure afterwards.
void handOver(const fs::path& folder) {
    if (!asRoot()) return;
    ASSERT_EQ(::lchown(folder.c_str(), ordinaryUser, ordinaryUser), 0);
    for (const auto& e : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(::lchown(e.path().c_str(), ordinaryUser, ordinaryUser), 0) << e.path();
}

// Runs one load and one save in a child, which sends back the loaded score, a 1 or 0 for the save,
// and the error text through a pipe. The parent reads until the pipe closes or the time is up, so
// a loader that blocks costs ten seconds and not the whole test run.
Outcome loadAndSave(std::int32_t score, const Limits& limits) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The group must change first, because after setuid the process no longer has the right to
        // change it. Any exit code but 0 makes the parent report the run as not finished.
        if (asRoot() && (::setgid(ordinaryUser) != 0 || ::setuid(ordinaryUser) != 0)) ::_exit(3);
        if (limits.fileSize) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        FileScores scores;
        const std::int32_t loaded = scores.load("AV.txt");
        std::string error;
        const bool saved = scores.save("AV.txt", score, error);
        // The error comes last because it may hold line feeds of its own; the two parts before it
        // cannot.
        const std::string report = std::to_string(loaded) + "\n" + (saved ? "1" : "0") + "\n" + error;
        ::signal(SIGXFSZ, SIG_IGN);
        if (::write(pipeFds[1], report.data(), report.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    bool ended = false;
    // The end is seen when the last write end of the pipe closes, which is why the parent closed
    // its own copy above. Otherwise read would go on waiting after the child had gone.
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd p{pipeFds[0], POLLIN, 0};
        // The 50 ms timeout brings the loop back to its deadline check even when the child sends
        // nothing.
        if (::poll(&p, 1, 50) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) report.append(buffer, static_cast<std::size_t>(n));
        ended = n <= 0;
    }
    ::close(pipeFds[0]);
    // Without this kill, waitpid below would wait for a blocked child without end.
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome o;
    o.finished = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The report may be empty or cut short here, and std::stoi would throw on it.
    if (!o.finished) return o;
    const auto first = report.find('\n');
    // For "30\n0\ntext", first is 2: the score is the part before it, the save flag is at 3, and
    // the error starts at 5, which is first + 3.
    o.loaded = std::stoi(report.substr(0, first));
    o.saved = report.substr(first + 1, 1) == "1";
    o.error = report.substr(first + 3);
    return o;
}

// The last three fields have defaults, so a row may end after saves. The rows are filled in by
// position, so a new field belongs at the end, with a default.
struct BadFileCase {
    const char* name;
    std::function<void(const fs::path& folder)> make; // puts "AV.txt" (and what else) in place
    std::int32_t loads;
    bool saves;
    // What must hold afterwards, beyond the common checks.
    std::function<void(const fs::path& folder)> after = [](const fs::path&) {};
    Limits limits = {};
    std::int32_t score = 7;
};

// GoogleTest prints a failing parameter with this operator; without it the message would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadFileCase& c) {
    return out << c.name;
}

// The outside folder of the link cases: the saver may never touch what is in it.
const fs::path outside = fs::temp_directory_path() / ("stolbik-outside-" + std::to_string(::getpid()));

// Everyone may write here, so if the file stays unchanged it is because the saver left it alone
// and not because permissions stopped the child. The permissions are set explicitly since the
// umask would narrow those given at creation.
void makeOutsideFile(const std::string& content) {
    fs::create_directories(outside);
    fs::permissions(outside, fs::perms::all);
    writeFile(outside / "score", content);
    fs::permissions(outside / "score", fs::perms::all);
}

// bind makes the socket's name in the folder, and the name stays after the descriptor is closed. A
// relative name is used because sun_path has room for only about a hundred characters.
void makeSocket(const char* name) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(s);
}

// symlink_status does not follow links, so a link put in place of the original would be noticed.
void expectStill(const char* what, fs::file_type type) {
    EXPECT_EQ(fs::symlink_status("AV.txt").type(), type) << what;
}

// Each row gives the content to set up, the score expected from the load, and whether the save
// must succeed. Where it must, the common checks already compare the new content, so after looks
// only at what else could be lost, such as the file kept aside or a link's target.
const BadFileCase badFiles[] = {
    {"Empty", [](auto&) { writeFile("AV.txt", ""); }, 0, true},
    {"Blanks", [](auto&) { writeFile("AV.txt", " \t\r\n \r\n"); }, 0, true},
    {"Junk", [](auto&) { writeFile("AV.txt", "abc\ndef"); }, 0, true,
     [](auto&) { EXPECT_EQ(readFile("AV.txt.bad"), "abc\ndef"); }},
    {"NulsAreBlanksNotTheEnd", [](auto&) { writeFile("AV.txt", std::string("\0\0 5\0", 5)); }, 5, true},
    {"OneGigabyteOfNothing",
     [](auto&) {
         // Sparse: a gigabyte of NULs costs no disk. It is neither read nor copied: the number after
         // it is too far to count, and the file is kept aside by its name.
         writeFile("AV.txt", "");
         // 1 << 30 is 1073741824 bytes. The "42" appended next makes the size two more, which is
         // what the check afterwards expects.
         ASSERT_EQ(::truncate("AV.txt", off_t(1) << 30), 0);
         std::ofstream("AV.txt", std::ios::binary | std::ios::app) << "42";
     },
     0, true,
     [](auto&) {
         struct stat st {};
         ASSERT_EQ(::stat("AV.txt.bad", &st), 0);
         EXPECT_EQ(st.st_size, (off_t(1) << 30) + 2);
         // st_blocks counts units of 512 bytes, so 1024 of them are half a megabyte, far less than
         // a written copy would take.
         EXPECT_LT(st.st_blocks, 1024) << "kept by renaming, not by writing a gigabyte";
     }},
    {"TokenOver32Characters", [](auto&) { writeFile("AV.txt", "1" + std::string(40, '0')); }, 0, true,
     [](auto&) { EXPECT_EQ(readFile("AV.txt.bad"), "1" + std::string(40, '0')); }},
    {"Beyond32Bits", [](auto&) { writeFile("AV.txt", "4294967297"); }, 0, true,
     [](auto&) { EXPECT_EQ(readFile("AV.txt.bad"), "4294967297"); }},
    {"Directory",
     [](auto&) {
         fs::create_directory("AV.txt");
         writeFile("AV.txt/inside", "kept");
     },
     0, false,
     [](auto&) {
         expectStill("a directory", fs::file_type::directory);
         EXPECT_EQ(readFile("AV.txt/inside"), "kept");
     }},
    {"Fifo", [](auto&) { ASSERT_EQ(::mkfifo("AV.txt", 0666), 0); }, 0, false,
     [](auto&) { expectStill("a FIFO", fs::file_type::fifo); }},
    {"Socket", [](auto&) { makeSocket("AV.txt"); }, 0, false,
     [](auto&) { expectStill("a socket", fs::file_type::socket); }},
    {"LinkToDevZero", [](auto&) { fs::create_symlink("/dev/zero", "AV.txt"); }, 0, false,
     [](auto&) { EXPECT_EQ(fs::read_symlink("AV.txt"), "/dev/zero"); }},
    {"LinkToAFileOutsideTheFolder",
     [](auto&) {
         makeOutsideFile("30");
         fs::create_symlink(outside / "score", "AV.txt");
     },
     30, true,
     [](auto&) {
         EXPECT_EQ(readFile(outside / "score"), "30") << "the link is replaced, not written through";
     }},
    {"LinkToAFileOutsideThatHoldsNoNumber",
     [](auto&) {
         makeOutsideFile("no number");
         fs::create_symlink(outside / "score", "AV.txt");
     },
     0, true,
     [](auto&) {
         EXPECT_EQ(fs::read_symlink("AV.txt.bad"), outside / "score") << "the link itself is kept aside";
         EXPECT_EQ(readFile(outside / "score"), "no number");
     }},
    {"DanglingLink", [](auto&) { fs::create_symlink(outside / "none", "AV.txt"); }, 0, true,
     [](auto&) { EXPECT_FALSE(fs::exists(outside / "none")) << "nothing is made at the link's target"; }},
    // Someone's points all the same (a copy that kept another owner): left whole, not set aside.
    {"WithoutReadPermission",
     [](auto&) {
         writeFile("AV.txt", "30");
         fs::permissions("AV.txt", fs::perms::owner_write);
     },
     0, false,
     [](auto&) {
         EXPECT_FALSE(fs::exists("AV.txt.bad")) << "nothing is set aside";
         // Read permission is added only now, after the save, so that the test itself can look at
         // the content.
         fs::permissions("AV.txt", fs::perms::owner_read, fs::perm_options::add);
         EXPECT_EQ(readFile("AV.txt"), "30") << "the points the program could not read are untouched";
     }},
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         writeFile("AV.txt", "30");
         fs::permissions("AV.txt", fs::perms::owner_read);
         // The folder is closed last, since no file could be made in it afterwards. Without write
         // permission on the folder the saver can neither make a new file nor rename one, and the
         // file itself is read-only too.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     30, false, [](auto&) { EXPECT_EQ(readFile("AV.txt"), "30"); }},
    {"ReadOnlyFolderWritableFileIsWrittenInPlace",
     [](const fs::path& folder) {
         // The old content is longer than the new "7", so writing in place must also cut off the
         // rest.
         writeFile("AV.txt", "30\nsecond line");
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     30, true},
    {"FullDisk", [](auto&) { writeFile("AV.txt", "25"); }, 25, false,
     [](auto&) { EXPECT_EQ(readFile("AV.txt"), "25"); }, Limits{0}, 125},
    {"FullDiskWhileWritingInPlace",
     [](const fs::path& folder) {
         writeFile("AV.txt", "25");
         // The limit of 2 bytes stops "125" after "12", so the file is already damaged when the
         // write fails. The old "25" still fits into 2 bytes and can be written back.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     25, false, [](auto&) { EXPECT_EQ(readFile("AV.txt"), "25") << "the old score is put back"; }, Limits{2},
     125},
};

class BadScoreFile : public ScratchFolderTest, public testing::WithParamInterface<BadFileCase> {
  protected:
    void TearDown() override {
        ScratchFolderTest::TearDown();
        std::error_code ec;
        // The form with an error code does not throw, and most cases never make this folder.
        fs::remove_all(outside, ec);
    }
};

// GoogleTest takes only letters, digits and underscores in such a name, and each must be unique,
// so a new row's name has to keep to that.
std::string caseName(const testing::TestParamInfo<BadFileCase>& info) {
    return info.param.name;
}

} // namespace

TEST_P(BadScoreFile, LoadsWithoutBlockingAndSavesCompletelyOrNotAtAll) {
    const BadFileCase& c = GetParam();
    c.make(folder);
    // A failed ASSERT inside make leaves only that lambda. Without this check the test would go on
    // with a file that was not set up.
    if (HasFatalFailure()) return;
    // This has to follow make, because files made later would still belong to root and the child
    // would meet other permissions than the case intends.
    handOver(folder);
    if (HasFatalFailure()) return;

    const Outcome o = loadAndSave(c.score, c.limits);
    // An unfinished run leaves the other fields at their defaults, so comparing them would tell
    // nothing.
    ASSERT_TRUE(o.finished) << "the loader or the saver blocked or died";

    EXPECT_EQ(o.loaded, c.loads);
    EXPECT_EQ(o.saved, c.saves) << o.error;
    if (c.saves) {
        // The type is taken without following links, so for the link cases this shows that a real
        // file has replaced the link.
        EXPECT_EQ(fs::symlink_status("AV.txt").type(), fs::file_type::regular);
        EXPECT_EQ(readFile("AV.txt"), std::to_string(c.score));
        EXPECT_EQ(FileScores().load("AV.txt"), c.score) << "the new file can be read back";
    } else {
        // A message a parent can act on: the file, the folder, the reason, and no English.
        EXPECT_NE(o.error.find("\"AV.txt\""), std::string::npos) << o.error;
        EXPECT_NE(o.error.find("Папка: " + folder.string()), std::string::npos) << o.error;
        EXPECT_NE(o.error.find("Причина: "), std::string::npos) << o.error;
        // The file name and the folder path have Latin letters of their own. They are cut out
        // wherever they occur, and whatever Latin letter is then left must come from a system
        // message.
        std::string words = o.error;
        for (const std::string& name : {std::string("AV.txt"), folder.string()})
            for (auto at = words.find(name); at != std::string::npos; at = words.find(name))
                words.erase(at, name.size());
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [](char ch) { return std::isalpha(ch) != 0; }), 0)
            << "no English system text: " << o.error;
    }
    c.after(folder);
    for (const std::string& name : entries(folder))
        EXPECT_FALSE(isSaveTemporary("AV.txt", name)) << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadScoreFile, testing::ValuesIn(badFiles), caseName);

TEST(SaveTemporaryName, IsTheFileNameADotAndSixLettersOrDigits) {
    EXPECT_TRUE(isSaveTemporary("AV.txt", "AV.txt.Ab12Cd"));
    // These are near misses: no ending, endings of three, five and seven characters, a hyphen
    // among the six, a wrong separator, and another player's file. A looser match would make the
    // checks above count files that no save left behind.
    for (const char* other : {"AV.txt", "AV.txt.bad", "AV.txt.2.bad", "AV.txt.Ab12C", "AV.txt.Ab12Cde",
                              "AV.txt.Ab-2Cd", "AV.txtxAb12Cd", "EV.txt.Ab12Cd", "AV.txt/Ab12Cd"})
        EXPECT_FALSE(isSaveTemporary("AV.txt", other)) << other;
}
