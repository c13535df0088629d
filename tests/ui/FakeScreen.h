#pragma once

#include "screens/Layout.h"
#include "screens/Screen.h"

#include <string>
#include <vector>

// A screen with a real layout whose click actions only record what was clicked.
class FakeScreen final : public stolbik::Screen {
  public:
    FakeScreen(stolbik::ScreenId id, std::string title, stolbik::ControlSet controls)
        : Screen(std::move(controls)), id_(id), title_(std::move(title)) {}
    stolbik::ScreenId id() const override { return id_; }
    std::string_view title() const override { return title_; }
    void click(std::string_view control) override { clicks.emplace_back(control); }
    void tick() override { ++ticks; }

    std::vector<std::string> clicks;
    int ticks = 0;

  private:
    stolbik::ScreenId id_;
    std::string title_;
};
