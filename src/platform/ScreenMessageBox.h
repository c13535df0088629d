#pragma once

#include <QMessageBox>

namespace stolbik {

// Every box the program shows over a screen: titled like the screen, its text and buttons in a font
// a beginning reader can read (the level buttons' caption size, at the screen's view scale), its
// icon, margins and button padding scaled alike, and centred over the screen's layout. The text
// stands on one line wherever the display has room for it; Qt's own sizing would wrap it at a fixed
// 500 pixels, which at a large display's scale breaks a short question into a column of words.
class ScreenMessageBox final : public QMessageBox {
    Q_OBJECT
  public:
    ScreenMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner);

    // How much of the display's width a box may take before its text wraps.
    static constexpr double WidestShare = 0.9;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitToText();
    void centreOverScreen();

    QWidget* owner_;
    double scale_;
    QSize fitted_; // the size fitToText gave the box
    bool fitting_ = false;
};

} // namespace stolbik
