#include "platform/SdlAudio.h"

#include "base/Language.h"

#include <QString>

#include <cstdio>

#include <dlfcn.h>

namespace stolbik {

namespace {

// The name SDL 2's library is installed under on every Linux system, whatever its version.
constexpr const char* libraryName = "libSDL2-2.0.so.0";

template <typename Function> bool take(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr)
        std::fprintf(stderr, "%s\n",
                     translated("Messages", QT_TRANSLATE_NOOP("Messages", "звук: в %1 нет %2"))
                         .arg(QString::fromUtf8(libraryName), QString::fromUtf8(name))
                         .toUtf8()
                         .constData());
    return function != nullptr;
}

const SdlAudio* load() {
    // Local: SDL's symbols stay out of the program's own lookups. Lazy: of the thousands of
    // functions of SDL and the libraries it needs, only those called are looked up.
    void* library = ::dlopen(libraryName, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "%s\n",
                     translated("Messages", QT_TRANSLATE_NOOP("Messages", "звук: без %1 звука нет"))
                         .arg(QString::fromLocal8Bit(why != nullptr ? why : libraryName))
                         .toUtf8()
                         .constData());
        return nullptr;
    }
    static SdlAudio audio;
    const bool all = take(library, audio.SetHint, "SDL_SetHint") &
                     take(library, audio.InitSubSystem, "SDL_InitSubSystem") &
                     take(library, audio.QuitSubSystem, "SDL_QuitSubSystem") &
                     take(library, audio.OpenAudioDevice, "SDL_OpenAudioDevice") &
                     take(library, audio.CloseAudioDevice, "SDL_CloseAudioDevice") &
                     take(library, audio.PauseAudioDevice, "SDL_PauseAudioDevice") &
                     take(library, audio.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus") &
                     take(library, audio.QueueAudio, "SDL_QueueAudio") &
                     take(library, audio.GetQueuedAudioSize, "SDL_GetQueuedAudioSize") &
                     take(library, audio.ClearQueuedAudio, "SDL_ClearQueuedAudio") &
                     take(library, audio.BuildAudioCVT, "SDL_BuildAudioCVT") &
                     take(library, audio.ConvertAudio, "SDL_ConvertAudio");
    return all ? &audio : nullptr;
}

} // namespace

const SdlAudio* sdlAudio() {
    static const SdlAudio* const audio = load();
    return audio;
}

} // namespace stolbik
