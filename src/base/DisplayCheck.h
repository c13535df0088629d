#pragma once

namespace stolbik {

// Around the making of a QApplication: what Qt says while it looks for the display is held back,
// and without a display the user gets one line naming the program and the process ends with
// status 1, instead of Qt's abort and its lines of advice.
//   watchForDisplay("stolbik");
//   QApplication app(argc, argv);
//   displayFound(); // prints what was held back
void watchForDisplay(const char* program);
void displayFound();

} // namespace stolbik
