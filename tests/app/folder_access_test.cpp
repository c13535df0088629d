// The child's folder after a copy that kept another owner: the game looks before it changes
// anything, and says in Russian what it may not read or write, whose it is and how to give it back.
// The child is an ordinary user: as root, a process of its own with the user "nobody", and the other
// owner is root; as an ordinary user, the files are made unreadable to their own owner.
#include "base/Folder.h"
#include "journal/JournalReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t child = 65534;

bool asRoot() {
    return ::geteuid() == 0;
}

// What work returns, computed in a process of the child's.
std::string asChild(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (asRoot() && (::setgid(child) != 0 || ::setuid(child) != 0)) ::_exit(3);
        const std::string text = work();
        if (::write(fds[1], text.data(), text.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return text;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string childName() {
    return stolbik::ownerName(asRoot() ? child : ::geteuid());
}

// Everything in a folder with its size and mode: what "nothing changed" is checked against.
std::set<std::string> snapshot(const fs::path& folder) {
    std::set<std::string> all;
    for (const auto& e : fs::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        all.insert(e.path().filename().string() + " " + std::to_string(st.st_size) + " " +
                   std::to_string(st.st_mode) + " " + std::to_string(st.st_uid));
    }
    return all;
}

class FolderAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "stolbik-child-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
        fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& e : fs::directory_iterator(folder, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }
    // The folder is the child's (as it was given back); its files are the child's unless taken.
    void giveFolderToChild() {
        if (asRoot()) {
            ASSERT_EQ(::chown(folder.c_str(), child, child), 0);
        }
    }
    // A file of the child's folder that the child may no longer read (keepReading: nor write).
    void makeForeign(const std::string& name, const std::string& text, bool keepReading = false) {
        writeFile(folder / name, text);
        const mode_t mode = asRoot() ? (keepReading ? 0644 : 0600) : (keepReading ? 0444 : 0);
        ASSERT_EQ(::chmod((folder / name).c_str(), mode), 0);
    }
    void makeChilds(const std::string& name, const std::string& text) {
        writeFile(folder / name, text);
        if (asRoot()) {
            ASSERT_EQ(::chown((folder / name).c_str(), child, child), 0);
        }
    }
    std::string problemSeenByChild() {
        return asChild([&] {
            if (::chdir(folder.c_str()) != 0) return std::string("cannot enter");
            return stolbik::folderAccessProblem(folder.string());
        });
    }

    fs::path folder;
};

} // namespace

TEST_F(FolderAccessTest, FilesOfAnotherOwnerAreNamedWithTheCommandThatGivesThemBack) {
    giveFolderToChild();
    makeForeign("AV.txt", "30");
    makeForeign("journal.csv", "2026-12-01;...");
    makeForeign("ED.txt", "7", /*keepReading=*/true); // readable, but a save could not replace it in place
    makeChilds("EV.txt", "12");
    makeForeign("notes.txt", "not the game's"); // not the game's: none of its business
    const auto before = snapshot(folder);

    const std::string problem = problemSeenByChild();

    for (const char* named : {"AV.txt", "journal.csv", "ED.txt", "Папка: "})
        EXPECT_NE(problem.find(named), std::string::npos) << named << " in:\n" << problem;
    for (const char* unnamed : {"EV.txt", "notes.txt", "саму папку"})
        EXPECT_EQ(problem.find(unnamed), std::string::npos) << unnamed << " in:\n" << problem;
    EXPECT_NE(problem.find("sudo chown -R " + childName() + ": '" + folder.string() + "'"), std::string::npos)
        << problem;
    if (asRoot()) {
        EXPECT_NE(problem.find("владелец — root"), std::string::npos) << problem;
    }
    EXPECT_EQ(snapshot(folder), before) << "looking changes nothing";
}

TEST_F(FolderAccessTest, AFolderTheChildMayNotWriteIsNamed) {
    if (asRoot()) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0); // root's, open to read only
    } else {
        ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    }
    const std::string problem = problemSeenByChild();
    EXPECT_NE(problem.find("саму папку"), std::string::npos) << problem;
}

TEST_F(FolderAccessTest, AFolderOfTheChildsOwnIsNoProblem) {
    giveFolderToChild();
    makeChilds("AV.txt", "30");
    makeChilds("journal.csv", "");
    fs::create_symlink("/root/elsewhere", folder / "AS.txt"); // a link is replaced, never read through
    if (asRoot()) {
        ASSERT_EQ(::lchown((folder / "AS.txt").c_str(), child, child), 0);
    }
    EXPECT_EQ(problemSeenByChild(), "");
}

TEST_F(FolderAccessTest, AFolderThatCannotBeEnteredSaysWhyAndIsNotMade) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make; // the folder named, made from the scratch folder
        stolbik::FolderState state;
        const char* says;
    };
    const Case cases[] = {
        {"another user's",
         [](const fs::path& f) {
             fs::create_directory(f / "other", f), ::chmod((f / "other").c_str(), asRoot() ? 0700 : 0);
             return f / "other";
         },
         stolbik::FolderState::Refused, "sudo chown -R "},
        {"missing", [](const fs::path& f) { return f / "mistyped"; }, stolbik::FolderState::Missing, "нет"},
        {"a file",
         [](const fs::path& f) {
             writeFile(f / "file", "");
             return f / "file";
         },
         stolbik::FolderState::Failed, "файл, а не папка"},
    };
    for (const Case& c : cases) {
        const fs::path named = c.make(folder);
        const std::string seen = asChild([&] {
            const stolbik::EnteredFolder entered = stolbik::enterFolder(named.string());
            return std::to_string(int(entered.state)) + "\n" + stolbik::enterProblem(entered);
        });
        EXPECT_EQ(seen.substr(0, seen.find('\n')), std::to_string(int(c.state))) << c.name;
        EXPECT_NE(seen.find(c.says), std::string::npos) << c.name << ":\n" << seen;
        EXPECT_NE(seen.find("Папка: " + named.string()), std::string::npos) << c.name << ":\n" << seen;
    }
    EXPECT_FALSE(fs::exists(folder / "mistyped")) << "only the game's launcher makes a folder";
}

TEST_F(FolderAccessTest, AJournalOfAnotherOwnerIsNamedNotTakenForAnEmptyOne) {
    giveFolderToChild();
    makeForeign("journal.csv", "\xef\xbb\xbf");
    const std::string seen = asChild([&] {
        const stolbik::JournalReading reading = stolbik::readJournal(folder.string());
        return reading.unreadable + " " + stolbik::ownerName(reading.unreadableOwner);
    });
    EXPECT_EQ(seen, "journal.csv " + stolbik::ownerName(::geteuid()));
}

TEST(GiveBackCommand, QuotesAnyFolderNameForTheShell) {
    const std::string user = stolbik::ownerName(::geteuid());
    const std::pair<std::string, std::string> cases[] = {
        {"/srv/класс/маша", "'/srv/класс/маша'"},
        {"/srv/class 2/it's $(rm -rf ~)", "'/srv/class 2/it'\\''s $(rm -rf ~)'"},
    };
    for (const auto& [folder, quoted] : cases)
        EXPECT_EQ(stolbik::giveBackCommand(folder), "sudo chown -R " + user + ": " + quoted);
}
