#pragma once

#include "exercise/ExerciseState.h"
#include "screens/Boards.h"
#include "screens/ExerciseShell.h"

namespace stolbik {

extern const ExerciseFlow vychTwin;
extern const ExerciseFlow sumTwin;

// The column screen: TFVych (subtraction) and TFSum (addition) are this class with their twin data
// (ColumnTwins.cpp). Its board is the two numbers over the result row of five cells.
class ColumnScreen : public ExerciseShell {
  public:
    ColumnScreen(const ExerciseFlow& twin, ControlSet controls, const Services& services, Timer& coinTimer);

  private:
    bool pickCell(std::string_view control) override;
    bool typeDigit(int digit) override;
    void erase() override;
    std::string arrowControl(Key key) const override;
    void drawTask() override;
    Verdict judge() override;
    void hideMarker() override;
    std::string help() override;
    std::vector<Rect> echoAreas(EchoLook look) const override;
    void noteTask(JournalEntry& entry) const override;
    void boardStep(Step step) override;

    Operation op_;
    ColumnBoard board_;
};

using TFVych = ColumnScreen;
using TFSum = ColumnScreen;

} // namespace stolbik
