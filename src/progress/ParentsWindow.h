#pragma once

#include <QWidget>

class QTabWidget;

namespace stolbik {

class ProgressWindow;

// The parents' window: the child's progress ("Успехи") and the program's settings ("Настройки")
// as two pages. It is opened from the desktop's menu or with `stolbik --progress`, never from the game.
class ParentsWindow final : public QWidget {
  public:
    explicit ParentsWindow(ProgressWindow* progress, QWidget* parent = nullptr);

    // The size the window takes where the screen has room for it, in logical pixels.
    static constexpr QSize preferredSize{1200, 860};

    QTabWidget* pages() const { return pages_; }
    ProgressWindow* progress() const { return progress_; }

  private:
    QTabWidget* pages_ = nullptr;
    ProgressWindow* progress_ = nullptr;
};

} // namespace stolbik
