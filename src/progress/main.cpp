// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "journal/JournalReader.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/WindowFit.h"

#include <QApplication>
#include <QDir>

#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournal("."), today, QDir::currentPath()));
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
