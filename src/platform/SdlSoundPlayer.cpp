#include "SdlSoundPlayer.h"

namespace stolbik {

SdlSoundPlayer::SdlSoundPlayer() = default;
SdlSoundPlayer::~SdlSoundPlayer() = default;

void SdlSoundPlayer::play(std::string_view, PlayMode) {} // silent until the SDL output lands

} // namespace stolbik
