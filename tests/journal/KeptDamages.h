#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The damages any kept file must be read through as if it were not there: a sound file's bytes cut,
// lengthened, emptied or zeroed, with and without a checksum made again over them. A file's own
// damages (a count or a field out of range, checksum and all) are added by its test.
struct KeptDamage {
    const char* what;
    std::string bytes;
};

using KeptChecksum = std::uint64_t (*)(std::string_view);

// bytes followed by their checksum, as a kept file ends.
inline std::string withChecksum(std::string bytes, KeptChecksum checksum) {
    const std::uint64_t sum = checksum(bytes);
    return bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
}

// good: a sound kept file; changedByte: good with one byte of its contents flipped.
inline std::vector<KeptDamage> damagesOfAnyKeptFile(const std::string& good, std::string changedByte,
                                                    KeptChecksum checksum) {
    const std::string body = good.substr(0, good.size() - sizeof(std::uint64_t));
    return {
        {"a byte changed", std::move(changedByte)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut before its checksum", body},
        {"a byte more", good + '\0'},
        {"a byte more, checksum and all", withChecksum(body + '\0', checksum)},
        {"empty", ""},
        {"all zeros", std::string(good.size(), '\0')},
    };
}
