// libFuzzer target for the score reader: any bytes at all, split into pieces anywhere, must read
// to the same token, and a number it accepts must come back unchanged through what the saver writes.
#include "app/ScoreText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const stolbik::ScoreToken whole = stolbik::readScoreText(bytes);
    if (!whole.valid && whole.value != 0) std::abort();

    // The loader reads a file in pieces: the first byte picks their size.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 7;
    stolbik::ScoreTokenReader reader;
    for (std::size_t at = 0; at < size && !reader.done(); at += piece)
        reader.feed(bytes.substr(at, piece));
    const stolbik::ScoreToken pieces = reader.result();
    if (pieces.valid != whole.valid || pieces.value != whole.value) std::abort();

    if (whole.valid) {
        const stolbik::ScoreToken again = stolbik::readScoreText(stolbik::scoreText(whole.value));
        if (!again.valid || again.value != whole.value) std::abort();
    }
    return 0;
}
