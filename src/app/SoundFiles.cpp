#include "app/SoundFiles.h"

#include <array>

namespace stolbik {

namespace {

// The right answer's sound holds the screen: no tick of the falling coin runs until it has ended.
constexpr std::array<SoundFiles::Entry, 4> sounds{{
    {.sound = Sound::Wrong, .file = "Sounds/boing.wav", .mode = PlayMode::Async},
    {.sound = Sound::Right, .file = "Sounds/Drum1.wav", .mode = PlayMode::Sync},
    {.sound = Sound::RightAfterHelp, .file = "Sounds/kuku.wav", .mode = PlayMode::Sync},
    {.sound = Sound::PictureDone, .file = "Sounds/Drum2.wav", .mode = PlayMode::Async},
}};

} // namespace

const SoundFiles::Entry& SoundFiles::entry(Sound sound) {
    for (const Entry& e : sounds)
        if (e.sound == sound) return e;
    return sounds[0];
}

void SoundFiles::play(Sound sound) {
    const Entry& e = entry(sound);
    out_.play(e.file, e.mode);
}

} // namespace stolbik
