// A save killed at any moment: a process saves scores in a loop and is killed with SIGKILL at random
// moments, hundreds of times. The score file must always hold a whole score, old or new, and the
// next save must clear away whatever a killed one left.
#include "app/ScoreFile.h"

#include "Scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <csignal>
#include <sys/wait.h>

using namespace stolbik;
using namespace scorestest;

namespace {

constexpr int kills = 300;
// Every score the loop writes has six digits, so a half-written one cannot pass for a whole one.
constexpr std::int32_t firstScore = 100000;

[[noreturn]] void saveForever(std::int32_t from) {
    FileScores scores;
    std::string error;
    for (std::int32_t score = from;; score = score == 999999 ? firstScore : score + 1)
        if (!scores.save("AV.txt", score, error)) ::_exit(1);
}

bool isWholeScore(const std::string& content) {
    return content.size() == 6 && content.find_first_not_of("0123456789") == std::string::npos &&
           content[0] != '0';
}

} // namespace

using SaveKilled = ScratchFolderTest;

TEST_F(SaveKilled, AtAnyMomentLeavesAWholeScoreAndTheNextSaveLeavesNoLitter) {
    writeFile("AV.txt", std::to_string(firstScore));
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    int leftovers = 0;
    for (int i = 0; i < kills; ++i) {
        const std::int32_t before = std::stoi(readFile("AV.txt"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(before + 1 > 999999 ? firstScore : before + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving loop stopped by itself";

        const std::string content = readFile("AV.txt");
        ASSERT_TRUE(isWholeScore(content)) << "after kill " << i << ": \"" << content << '"';
        int temporaries = 0;
        for (const std::string& name : entries("."))
            if (isSaveTemporary("AV.txt", name)) ++temporaries;
        ASSERT_LE(temporaries, 1) << "each save clears what the killed one before it left";
        leftovers += temporaries;
    }
    // Whether the kills ever caught a save between its new file and the rename (the case the next
    // save mends) depends on the machine; on this one it is seen in the output.
    std::printf("kills that left a new file behind: %d of %d\n", leftovers, kills);

    std::string error;
    ASSERT_TRUE(FileScores().save("AV.txt", 424242, error)) << error;
    EXPECT_EQ(entries("."), std::vector<std::string>{"AV.txt"});
    EXPECT_EQ(readFile("AV.txt"), "424242");
}
