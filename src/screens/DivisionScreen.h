#pragma once

#include "exercise/Division.h"
#include "screens/ExerciseShell.h"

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

    void showBoard(); // writes the task and the child's cells into the controls
    std::optional<DivisionCell> cellOf(std::string_view control) const;
    std::string controlOf(DivisionCell cell) const;

    DivisionTask task_;
    DivisionEntry entry_;
    std::optional<int> marked_;
    std::optional<int> wrongLine_; // of the answer last judged
    bool workingShown_ = false;    // help has written the working
};

} // namespace stolbik
