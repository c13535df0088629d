#include "app/ScoreText.h"

#include <limits>
#include <utility>

namespace stolbik {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

ScoreToken parseToken(std::string_view token) {
    if (token.empty()) return {};
    std::size_t i = 0;
    const bool negative = token[0] == '-';
    if (token[0] == '+' || token[0] == '-') ++i;
    if (i == token.size()) return {0, false};
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') return {0, false};
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return {0, false};
    }
    if (!negative && magnitude == limit) return {0, false};
    return {static_cast<std::int32_t>(negative ? -magnitude : magnitude), true};
}

} // namespace

bool ScoreTokenReader::feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (done_) break;
        if (pastStart_) {
            take(c);
            continue;
        }
        start_.push_back(c);
        if (byteOrderMark.starts_with(start_)) {
            pastStart_ = start_.size() == byteOrderMark.size();
            if (pastStart_) start_.clear();
            continue;
        }
        // Not a byte-order mark after all: its bytes are the file's first characters.
        pastStart_ = true;
        for (const char held : std::exchange(start_, {}))
            take(held);
    }
    return done_;
}

void ScoreTokenReader::take(char c) {
    if (done_) return;
    if (isBlank(c)) {
        done_ = !token_.empty(); // blanks before the token are skipped, after it they end it
        return;
    }
    token_.push_back(c);
    done_ = token_.size() == MaxTokenLength;
}

ScoreToken ScoreTokenReader::result() const {
    // A file that ends inside the first bytes of a byte-order mark holds no number.
    if (!start_.empty()) return {0, false};
    return parseToken(token_);
}

ScoreToken readScoreText(std::string_view content) {
    ScoreTokenReader reader;
    reader.feed(content);
    return reader.result();
}

std::string scoreText(std::int32_t score) {
    return std::to_string(score);
}

} // namespace stolbik
