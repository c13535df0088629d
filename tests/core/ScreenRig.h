#pragma once

#include "Recorders.h"
#include "screens/ColumnScreen.h"
#include "screens/TFUmn.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stolbik::testing {

// The three screens created as the program creates them, with recorded side effects.
struct ScreenRig : Rig {
    TimerRecorder vychTimer, sumTimer, umnTimer;
    std::unique_ptr<Screen> vych = make(ScreenId::Vych, vychTimer);
    std::unique_ptr<Screen> sum = make(ScreenId::Sum, sumTimer);
    std::unique_ptr<Screen> umn = make(ScreenId::Umn, umnTimer);

    // A screen made from its entry in the screen list, as the program makes it.
    std::unique_ptr<Screen> make(ScreenId id, Timer& timer) {
        for (const ScreenEntry& e : screenList())
            if (e.id == id) return e.make(e.layout(), services, timer);
        return nullptr;
    }

    ColumnScreen& column(ScreenId id) {
        return dynamic_cast<ColumnScreen&>(id == ScreenId::Vych ? *vych : *sum);
    }
    TimerRecorder& timer(ScreenId id) { return id == ScreenId::Vych ? vychTimer : sumTimer; }
    TFUmn& multiplication() { return dynamic_cast<TFUmn&>(*umn); }

    // Opens a column screen for work: the subtraction screen needs its menu entry first.
    ColumnScreen& open(ScreenId id, const char* player = "ImA") {
        ColumnScreen& s = column(id);
        if (id == ScreenId::Vych) s.click("ImMin");
        s.click(player);
        return s;
    }

    // Types a number into the result row through clicks, units first.
    static void type(Screen& s, std::int32_t value) {
        static const char* const cells[] = {"LSuE", "LSuD", "LSuS", "LSuT"};
        int column = 0;
        do {
            s.click(cells[column++]);
            s.click("Ik" + std::to_string(value % 10));
            value /= 10;
        } while (value > 0 && column < 4);
    }

    // Solves the task on the board and lets the coin fall to its end; returns the ticks it took.
    int solve(ScreenId id) {
        ColumnScreen& s = column(id);
        type(s, s.state().expectedResult);
        s.click("ImVv");
        return fall(id);
    }

    int fall(ScreenId id) {
        int ticks = 0;
        while (timer(id).on && ticks < 500) {
            column(id).tick();
            ++ticks;
        }
        return ticks;
    }

    void draws(std::initializer_list<int> values) { random.script.insert(random.script.end(), values); }
};

} // namespace stolbik::testing
