/*
 * Gives tests a sound player that keeps each request as text, in call order.
 */
#pragma once

#include "ScriptedDialogs.h"
#include "platform/WavPlayer.h"

#include <string>
#include <vector>

using stolbik::testing::ScriptedDialogs;

// Sounds only written down.
struct SilentSound final : stolbik::WavPlayer {
    void play(std::string_view file, stolbik::PlayMode mode) override {
        // Playing a.wav with Sync records "a.wav sync".
        played.push_back(std::string(file) + (mode == stolbik::PlayMode::Sync ? " sync" : " async"));
    }
    std::vector<std::string> played;
};
