#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The side effects of the screens, passed in at construction. The program passes the real ones
// (SDL sound, Qt timer, message boxes, score files); tests pass recorders and scripted sources.
namespace stolbik {

enum class PlayMode : std::uint8_t { Async, Sync };

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // file is relative, e.g. "Sounds/boing.wav". Async returns at once and cuts off what is playing;
    // Sync returns when the sound has ended. A missing file or device is silent.
    virtual void play(std::string_view file, PlayMode mode) = 0;
};

// The coin timer of a column screen; each tick of a started timer calls the screen's tick().
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

// The program's one pseudo-random source.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual int next(int n) = 0; // uniform in 0 .. n-1
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The modal exit question; true only for Yes (Escape and closing the box are No).
    virtual bool askExit(std::string_view text) = 0;
    virtual void showError(std::string_view text) = 0;
    // A save after Yes failed: true to try again, false to leave without saving (Escape, closing the box).
    virtual bool askRetry(std::string_view text) = 0;
};

class ScoreFiles {
  public:
    virtual ~ScoreFiles() = default;
    virtual std::int32_t load(const std::string& fileName) = 0;
    // On failure returns false and puts a message naming the file and the reason into error.
    virtual bool save(const std::string& fileName, std::int32_t score, std::string& error) = 0;
};

enum class ScreenId : std::uint8_t { Vych, Sum, Umn };

// Shows, hides and closes whole screens; closing the subtraction screen ends the program.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;
    virtual void show(ScreenId screen) = 0;
    virtual void hide(ScreenId screen) = 0;
    virtual void close(ScreenId screen) = 0;
};

} // namespace stolbik
