#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stolbik {

// The first token of a score file as the format accepts it: a UTF-8 byte-order mark at the very start
// (what an editor may put before a score typed by hand) and blanks and control characters skipped,
// at most 32 characters, an optional sign, decimal digits, within the signed 32-bit range.
// An empty or blank file reads as a valid 0; any other token that is not such a number is invalid.
struct ScoreToken {
    std::int32_t value = 0;
    bool valid = true;
};

// Reads the token from the file's bytes as they arrive, in pieces of any size, and says when it has
// seen enough: the rest of the file is never needed.
class ScoreTokenReader {
  public:
    static constexpr std::size_t MaxTokenLength = 32;

    // Takes the next bytes of the file; returns true once the token is complete.
    bool feed(std::string_view bytes);
    bool done() const { return done_; }
    // The token read so far, as if the file ended here.
    ScoreToken result() const;

  private:
    void take(char c);

    std::string token_;
    std::string start_; // the first bytes while they may still be a byte-order mark
    bool pastStart_ = false;
    bool done_ = false;
};

ScoreToken readScoreText(std::string_view content);

// The content of a score file as the program writes it: the decimal digits, with a "-" when negative.
std::string scoreText(std::int32_t score);

} // namespace stolbik
