#pragma once

#include <SDL.h>

namespace stolbik {

// The few functions of SDL that the sound player calls, taken from SDL's shared library when the
// first sound is played. The program is not linked with SDL: the library and the thirty-odd
// libraries it needs (the sound servers' clients and their codecs, the display back ends) would
// otherwise all be loaded before the first window, for sounds that come only with the first answer.
struct SdlAudio {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
};

// Loads SDL's library at the first call and keeps it for the rest of the run; nullptr when the
// library or one of the functions is missing (one line on stderr), and the program is silent.
const SdlAudio* sdlAudio();

} // namespace stolbik
