// "Успехи": the progress window over the journal of the working folder.
#include "base/DisplayCheck.h"
#include "journal/JournalReader.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QDir>

#include <chrono>

int main(int argc, char** argv) {
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    stolbik::ProgressWindow window(stolbik::readJournal("."), today, QDir::currentPath());
    window.show();
    return app.exec();
}
