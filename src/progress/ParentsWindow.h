#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;
class QUrl;

namespace stolbik {

class ProgressWindow;
class SettingsPage;

// The parents' window: the child's progress ("Успехи") and the program's settings ("Настройки")
// as two pages. It is opened from the desktop's menu or with `stolbik --progress`, never from the game.
class ParentsWindow final : public QWidget {
  public:
    // Takes both pages; a saved name shows at once on the progress page's tabs and in the title. folder
    // is where the journal and the settings are: the progress page follows its journal.
    ParentsWindow(ProgressWindow* progress, SettingsPage* settings, const QString& folder,
                  QWidget* parent = nullptr);

    // The size the window takes where the screen has room for it, in logical pixels.
    static constexpr QSize preferredSize{1200, 860};

    // "Успехи и настройки — Маша и Петя": the names given, or the folder's name where none is; with
    // shownFolder (a folder named on the command line), the names are followed by the folder's name:
    // "Успехи и настройки — Маша и Петя (маша)".
    static QString windowTitleFor(const QString& nameA, const QString& nameE, const QString& folder,
                                  const QString& shownFolder = {});
    // Names the child's folder in the title beside the children's names, as above.
    void nameFolder(const QString& name);

    QTabWidget* pages() const { return pages_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    // What opens the folder in the desktop's file manager (QDesktopServices::openUrl unless set);
    // false where nothing could, and the window then shows the folder's path instead.
    void setFolderOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }
    // "Класс…": asks for a class folder and opens the class view on it.
    QPushButton* classButton() const { return class_; }
    // What asks for the class folder (a folder dialog unless set); empty where none was chosen.
    void setClassFolderChooser(std::function<QString()> chooser) { chooseClass_ = std::move(chooser); }
    ProgressWindow* progress() const { return progress_; }
    SettingsPage* settings() const { return settings_; }

  protected:
    // Settings changed and not saved: asks whether to save them, not to, or to stay.
    void closeEvent(QCloseEvent* event) override;

  private:
    void openFolder(const QString& folder);
    void showTitle();
    void openClass();

    QTabWidget* pages_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QPushButton* class_ = nullptr;
    std::function<QString()> chooseClass_;
    std::function<bool(const QUrl&)> opener_;
    QString folder_;
    QString shownFolder_;
    QString nameA_, nameE_; // the players' names as last saved
    ProgressWindow* progress_ = nullptr;
    SettingsPage* settings_ = nullptr;
};

} // namespace stolbik
