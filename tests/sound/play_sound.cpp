// Plays one sound through the program's player and says how long the play call took:
//   play_sound Sounds/Drum1.wav [sync|async] [volume 0-100]
// An async play is followed by a wait for the sound to end, so the process outlives it.
#include "platform/SdlSoundPlayer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: play_sound <Sounds/name.wav> [sync|async] [volume 0-100]\n");
        return 2;
    }
    const bool sync = argc < 3 || std::string_view(argv[2]) != "async";
    stolbik::SdlSoundPlayer player(argc > 3 ? std::atoi(argv[3]) : 100);
    const auto start = std::chrono::steady_clock::now();
    player.play(argv[1], sync ? stolbik::PlayMode::Sync : stolbik::PlayMode::Async);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("device %s, play took %.3f s\n", player.hasDevice() ? "open" : "none", took);
    while (player.queuedSeconds() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(sync ? 0 : 200));
    return 0;
}
