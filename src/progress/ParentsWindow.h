#pragma once

#include <QWidget>

class QTabWidget;

namespace stolbik {

class ProgressWindow;
class SettingsPage;

// The parents' window: the child's progress ("Успехи") and the program's settings ("Настройки")
// as two pages. It is opened from the desktop's menu or with `stolbik --progress`, never from the game.
class ParentsWindow final : public QWidget {
  public:
    // Takes both pages; a saved name shows at once on the progress page's tabs. folder is where the
    // journal and the settings are, opened on request only.
    ParentsWindow(ProgressWindow* progress, SettingsPage* settings, const QString& folder,
                  QWidget* parent = nullptr);

    // The size the window takes where the screen has room for it, in logical pixels.
    static constexpr QSize preferredSize{1200, 860};

    // Names the child's folder in the title: "Успехи и настройки — маша".
    void nameFolder(const QString& name);

    QTabWidget* pages() const { return pages_; }
    ProgressWindow* progress() const { return progress_; }
    SettingsPage* settings() const { return settings_; }

  protected:
    // Settings changed and not saved: asks whether to save them, not to, or to stay.
    void closeEvent(QCloseEvent* event) override;

  private:
    QTabWidget* pages_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    SettingsPage* settings_ = nullptr;
};

} // namespace stolbik
