#pragma once

#include "controls/ControlSet.h"
#include "controls/Keys.h"
#include "controls/PointerRouter.h"
#include "platform/ViewScale.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <map>
#include <string>

namespace stolbik {

// Paints a screen's pictures and labels in creation order on the green and turns the pointer into
// presses and releases of the image-button rule. One widget for all of them is what gives the
// pointer capture: Qt keeps delivering to the widget that took the press until the release, so a
// picture hidden by its own press still gets its release. The controls stay in the layout's pixels;
// the canvas draws them at the view's scale and maps the pointer back with the same numbers.
class Canvas final : public QWidget {
    Q_OBJECT
  public:
    Canvas(ControlSet& controls, PointerRouter::ClickAction click, QWidget* parent = nullptr);

    const PointerRouter& router() const { return router_; }
    const ViewScale& view() const { return view_; }
    void setView(const ViewScale& view);
    // The held picture comes back without acting: its release will not reach the canvas.
    void cancelPress() { router_.cancel(); }
    // Notes a change of one picture or label. Once the handler or tick that made it has finished,
    // the places of the controls that really changed are repainted, where each was and where it is:
    // a falling coin costs two small rectangles a tick, not the whole window, and a control that
    // was shown, moved and hidden again within one tick costs nothing.
    void controlChanged(const Control& before, const Control& after);

    // A key works the control: it shows its pressed look for a moment and acts as a click on it.
    void tapKey(const std::string& name);
    // Shows the echo of a sound over the controls; it ends on its own, and a new one replaces it.
    void showEcho(const Echo& echo);
    bool echoShowing() const { return echoFrame_ >= 0; }

    // How long a key's picture shows its pressed look, in milliseconds.
    static constexpr int keyLookMs = 150;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void paintLabel(QPainter& painter, const Control& label);
    bool coveredByLabelsAfter(std::size_t index, QRegion area) const;
    void repaintChanged();
    // Every window pixel a picture or label covers (nothing when hidden).
    QRect windowPlace(const Control& c) const;
    void paintEcho(QPainter& painter);
    void nextEchoFrame();
    void updateEcho();

    QPoint layoutPoint(const QMouseEvent* event) const;

    ControlSet& controls_;
    PointerRouter router_;
    // Each changed control as it was before its first change since the last repaint was scheduled.
    std::map<std::string, Control, std::less<>> changed_;
    QTimer keyLook_;
    Echo echo_;
    int echoFrame_ = -1; // the frame of the echo on the screen, -1 when none: even frames show it
    QTimer echoTimer_;   // single-shot, one frame at a time: nothing runs once the echo is over
    ViewScale view_;
};

} // namespace stolbik
