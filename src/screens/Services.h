#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the screens need from outside, passed in at construction. The program passes the real ones
// (app/), tests pass recorders and scripted sources.
namespace stolbik {

class RandomSource; // exercise/Random.h
class TaskJournal;  // journal/TaskJournal.h
class TaskClock;
struct Settings;
// The screens, named in screens/ScreenList.h; known here only as a type, so that a new screen
// recompiles only the files that name one.
enum class ScreenId : std::uint8_t;

// The sounds of the screens as events; only the program's sound player knows their files and whether
// a sound holds the screen until it has ended (app/SoundFiles.cpp).
enum class Sound : std::uint8_t {
    Wrong,          // a wrong answer, or a key with no result column picked
    Right,          // a right answer
    RightAfterHelp, // a right answer with the help line on the board
    PictureDone,    // the last square of the hidden picture is gone
};

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// The coin timer of a column screen; each tick of a started timer calls the screen's tick().
// Its pace is rewards/Coin.h's coinPace.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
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

// Shows, hides and closes whole screens; closing the subtraction screen ends the program.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;
    virtual void show(ScreenId screen) = 0;
    virtual void hide(ScreenId screen) = 0;
    virtual void close(ScreenId screen) = 0;
};

// What the screens need from outside, shared by all of them.
struct Services {
    SoundPlayer& sound;
    RandomSource& random;
    Dialogs& dialogs;
    ScoreFiles& scores;
    ScreenHost& host;
    // Each solved task is noted here with the time the clock gives; without them nothing is noted.
    TaskJournal* journal = nullptr;
    const TaskClock* clock = nullptr;
    // The parents' choices of "settings.ini"; null: every setting at its default.
    const Settings* settings = nullptr;
};

} // namespace stolbik
