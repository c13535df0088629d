/*
 * Checks how scores are read from and written to real files, calling FileScores directly with no
 * window or program around it. Reading is driven by a table of file contents and the score each
 * must give, with 0 for whatever is not a number. Saving is checked byte by byte, together with
 * the list of files left in the folder. Content that could not be read must be set aside under a
 * .bad name before it is replaced, and a save that fails must name the file and leave the old
 * content alone.
 */
#include "app/ScoreFile.h"

#include "ScratchFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace stolbik;

namespace {

// Every case in a folder of its own, entered as the working directory: the files go by bare name.
class ScoreFilesTest : public ScratchFolderTest {
  protected:
    static void write(const QString& name, const QByteArray& content) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    FileScores scores;
};

// The content is a C string and ends at its first zero byte, so a case cannot contain one.
struct LoadCase {
    const char* content;
    std::int32_t score;
};

class LoadScore : public ScoreFilesTest, public testing::WithParamInterface<LoadCase> {};

} // namespace

TEST_P(LoadScore, ReadsTheFirstTokenAsTheFormatAccepts) {
    const LoadCase& c = GetParam();
    write("AS.txt", QByteArray(c.content));
    EXPECT_EQ(scores.load("AS.txt"), c.score) << "file content: " << c.content;
    EXPECT_EQ(read("AS.txt"), QByteArray(c.content)) << "reading never changes the file";
}

// A token counts only as a whole: 12abc gives 0, not 12, and a number one past either 32-bit limit
// gives 0 instead of the limit. The space after \x1f also ends the escape, which would otherwise
// take in the 9. The lowest value is written as a subtraction because 2147483648 does not fit an
// int before the minus is applied.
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
                    LoadCase{"99999999999999999999", 0}));

TEST_F(ScoreFilesTest, MissingFileLoadsZeroAndIsNotCreated) {
    EXPECT_EQ(scores.load("ES.txt"), 0);
    EXPECT_FALSE(QFile::exists("ES.txt"));
}

TEST_F(ScoreFilesTest, SaveWritesBareDecimalDigitsAndReplacesTheOldContent) {
    // Longer than any score saved below, so leftovers of the old content would show.
    write("AV.txt", "  0000031\r\nold tail that must go\r\n");
    std::string error;
    // 125 is followed by -15, so each save also has to replace the result of the one before.
    for (std::int32_t score : {0, 125, -15, 2147483647}) {
        ASSERT_TRUE(scores.save("AV.txt", score, error)) << error;
        EXPECT_EQ(read("AV.txt"), QByteArray::number(score));
    }
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"AV.txt"}) << "no temporary file left behind";
}

TEST_F(ScoreFilesTest, NegativeScoreRoundTripsUnchanged) {
    write("AS.txt", "-40");
    std::string error;
    // The load is an argument of the save, so it has finished before the file is written.
    ASSERT_TRUE(scores.save("AS.txt", scores.load("AS.txt"), error)) << error;
    EXPECT_EQ(read("AS.txt"), "-40");
}

TEST_F(ScoreFilesTest, UnreadableFileIsKeptAsBadBeforeTheFirstSave) {
    write("AS.txt", "12abc\r\nwritten by hand\r\n");
    EXPECT_EQ(scores.load("AS.txt"), 0);
    std::string error;
    ASSERT_TRUE(scores.save("AS.txt", 3, error)) << error;
    EXPECT_EQ(read("AS.txt"), "3");
    EXPECT_EQ(read("AS.txt.bad"), "12abc\r\nwritten by hand\r\n");

    ASSERT_TRUE(scores.save("AS.txt", 4, error)) << error;
    EXPECT_EQ(read("AS.txt.bad"), "12abc\r\nwritten by hand\r\n") << "a readable file is not kept again";
    // The second save found a plain 3, so there was nothing more to set aside.
    EXPECT_FALSE(QFile::exists("AS.txt.2.bad"));
}

TEST_F(ScoreFilesTest, AnEarlierBadFileIsNotOverwritten) {
    write("EV.txt.bad", "first");
    write("EV.txt", "second");
    std::string error;
    // Nothing was loaded first: save itself has to notice that the old content is not a number. As
    // the .bad name is taken, the copy gets a 2 in its name.
    ASSERT_TRUE(scores.save("EV.txt", 1, error)) << error;
    EXPECT_EQ(read("EV.txt.bad"), "first");
    EXPECT_EQ(read("EV.txt.2.bad"), "second");
}

TEST_F(ScoreFilesTest, FailedSaveOnADirectoryReportsTheFileAndChangesNothing) {
    ASSERT_TRUE(QDir().mkdir("AU.txt"));
    // A file inside shows that the folder was not emptied or replaced on the way to the failure.
    write("AU.txt/inside", "kept");
    std::string error;
    EXPECT_FALSE(scores.save("AU.txt", 7, error));
    EXPECT_NE(error.find("\"AU.txt\""), std::string::npos) << error;
    EXPECT_TRUE(QFileInfo("AU.txt").isDir());
    EXPECT_EQ(read("AU.txt/inside"), "kept");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{}) << "no temporary file left behind";
}

TEST_F(ScoreFilesTest, FailedSaveInAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    write("ES.txt", "41");
    // Without the write right no file can be created or renamed in the folder; the execute right
    // stays, so the files in it can still be reached.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    std::string error;
    // Not an ASSERT, which would leave the test before the next line gives the folder its write
    // right back, and the scratch folder could then not be cleared.
    EXPECT_FALSE(scores.save("ES.txt", 42, error));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(error.find("\"ES.txt\""), std::string::npos) << error;
    EXPECT_EQ(read("ES.txt"), "41");
}
