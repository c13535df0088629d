#pragma once

// Recorders and scripted sources for the screens' side effects. They live with the tests only.

#include "ScriptedDialogs.h"
#include "exercise/Random.h"
#include "journal/TaskJournal.h"
#include "screens/Screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stolbik::testing {

struct SoundRecorder : SoundPlayer {
    std::vector<Sound> played;
    std::function<void(Sound)> onPlay; // to look at the screen while a sound plays
    void play(Sound sound) override {
        played.push_back(sound);
        if (onPlay) onPlay(sound);
    }
    int count(Sound sound) const {
        int n = 0;
        for (Sound s : played)
            n += s == sound;
        return n;
    }
};

struct TimerRecorder : Timer {
    bool on = false;
    std::vector<std::string> calls;
    void start() override {
        on = true;
        calls.emplace_back("start");
    }
    void stop() override {
        on = false;
        calls.emplace_back("stop");
    }
    bool running() const override { return on; }
};

// Hands out scripted values; an empty script or a value out of range fails the test.
struct ScriptedRandom : RandomSource {
    std::deque<int> script;
    std::vector<int> ranges; // the n of every draw, in order
    int seeds = 0;
    std::function<void()> onNext;
    void seedFromClock() override { ++seeds; }
    int next(int n) override {
        ranges.push_back(n);
        if (onNext) onNext();
        if (script.empty()) {
            ADD_FAILURE() << "unscripted draw of " << n;
            return 0;
        }
        const int v = script.front();
        script.pop_front();
        EXPECT_TRUE(v >= 0 && v < n) << v << " drawn from " << n;
        return v;
    }
};

// Walks every sequence of draws: each run takes the next combination, like an odometer whose wheels
// are the draws that the run asks for.
struct EveryDraw : RandomSource {
    std::vector<int> values, ranges;
    std::size_t pos = 0;
    void seedFromClock() override {}
    int next(int n) override {
        if (pos == values.size()) {
            values.push_back(0);
            ranges.push_back(n);
        }
        if (ranges[pos] != n)
            ADD_FAILURE() << "draw " << pos << " asks for " << n << " after " << ranges[pos];
        return values[pos++];
    }
    bool advance() {
        values.resize(pos);
        ranges.resize(pos);
        pos = 0;
        while (!values.empty()) {
            if (++values.back() < ranges.back()) return true;
            values.pop_back();
            ranges.pop_back();
        }
        return false;
    }
};

struct ScoreFilesFake : ScoreFiles {
    std::map<std::string, std::int32_t> files;
    std::vector<std::string> loads;
    std::vector<std::pair<std::string, std::int32_t>> saves;
    int failSaves = 0; // how many saves fail from now on; -1 for all
    std::int32_t load(const std::string& name) override {
        loads.push_back(name);
        auto it = files.find(name);
        return it == files.end() ? 0 : it->second;
    }
    bool save(const std::string& name, std::int32_t score, std::string& error) override {
        if (failSaves != 0) {
            if (failSaves > 0) --failSaves;
            error = "cannot write " + name;
            return false;
        }
        saves.emplace_back(name, score);
        files[name] = score;
        return true;
    }
};

struct HostRecorder : ScreenHost {
    std::vector<std::pair<std::string, ScreenId>> calls;
    void show(ScreenId s) override { calls.emplace_back("show", s); }
    void hide(ScreenId s) override { calls.emplace_back("hide", s); }
    void close(ScreenId s) override { calls.emplace_back("close", s); }
};

// The journal lines that the screens note, kept in order.
struct JournalRecorder : TaskJournal {
    std::vector<JournalEntry> lines;
    void record(const JournalEntry& entry) override { lines.push_back(entry); }
};

// Everything a screen needs from outside, recorded.
struct Rig {
    SoundRecorder sound;
    ScriptedRandom random;
    ScriptedDialogs dialogs{true}; // Yes, the question's default button
    ScoreFilesFake scores;
    HostRecorder host;
    TimerRecorder timer;
    Services services{sound, random, dialogs, scores, host};
};

} // namespace stolbik::testing
