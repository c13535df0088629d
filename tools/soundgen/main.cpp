// Synthesizes the program's four sounds into the folder given (assets/Sounds in the source tree).
#include "Voices.h"
#include "Wav.h"

#include <cstdio>
#include <filesystem>

// Exits with 2 on wrong usage and 1 on the first failed write, leaving files already written in
// place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // With ec this overload reports no exception; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(dir, ec);
    struct Output {
        const char* name;
        // Called only when its turn comes, so one signal is held at a time.
        soundgen::Signal (*make)();
    };
    constexpr Output outputs[] = {
        {"boing.wav", soundgen::boing},
        {"Drum1.wav", soundgen::drumShort},
        {"kuku.wav", soundgen::cuckoo},
        {"Drum2.wav", soundgen::drumRoll},
    };
    for (const Output& o : outputs) {
        if (!soundgen::writeWav(dir / o.name, o.make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / o.name).c_str());
            return 1;
        }
    }
    return 0;
}
