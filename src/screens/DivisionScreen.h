#pragma once

#include "exercise/Division.h"
#include "screens/ExerciseShell.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stolbik {

// The division screen: long division written «уголком». It runs like the column screens (players,
// levels with their coins, New task and Continue, the keypad and its keys, help, the coin that falls
// into the chest), with the division board in place of the column cells.
class DivisionScreen : public ExerciseShell {
  public:
    DivisionScreen(ControlSet controls, const Services& services, Timer& coinTimer);

    const DivisionTask& task() const { return task_; }
    const DivisionEntry& entry() const { return entry_; }
    std::optional<int> markedLine() const { return marked_; } // the working line marked wrong

  private:
    bool pickCell(std::string_view control) override;
    bool typeDigit(int digit) override;
    void erase() override;
    std::string arrowControl(Key key) const override;
    void drawTask() override;
    Verdict judge() override;
    void showWrong() override;
    void hideMarker() override;
    std::string help() override;
    std::vector<Rect> echoAreas(EchoLook look) const override;
    void noteTask(JournalEntry& entry) const override;

    // What a key may change on the board: the picked cell and the working line marked wrong.
    struct Drawn {
        std::optional<DivisionCell> picked;
        std::optional<int> marked;
    };
    Drawn drawn() const { return {entry_.picked, marked_}; }
    // Draws what changed since `before`: the cells picked before and now (a key writes or empties one of
    // them) and the lines marked before and now.
    void drawChanges(const Drawn& before);
    void showBoard(); // draws the whole board: the task, every cell and every working line
    void drawCell(DivisionCell cell);
    void drawLine(int line); // a working line's cells, underlines and minus, 1-based
    Colour cellBackground(DivisionCell cell) const;
    int dividendOffset() const; // the columns left of the dividend's first digit
    std::optional<DivisionCell> cellOf(std::string_view control) const;
    std::string controlOf(DivisionCell cell) const;

    DivisionTask task_;
    DivisionEntry entry_;
    std::optional<int> marked_;
    std::optional<int> wrongLine_; // of the answer last judged
    bool workingShown_ = false;    // help has written the working
    std::map<std::string, DivisionCell, std::less<>> cellNames_; // the cells of the task by control name
};

} // namespace stolbik
