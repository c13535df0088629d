#pragma once

#include <QMessageBox>

namespace stolbik {

// Every box the program shows over a screen: titled like the screen, its text and buttons in a font
// a beginning reader can read (the level buttons' caption size, at the screen's view scale), its
// icon scaled alike, and centred over the screen's layout.
class ScreenMessageBox final : public QMessageBox {
    Q_OBJECT
  public:
    ScreenMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* owner_;
};

} // namespace stolbik
