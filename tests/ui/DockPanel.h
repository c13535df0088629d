#pragma once

// A desktop panel as a taskbar makes one: a dock window along the bottom of the display that
// reserves its height with _NET_WM_STRUT, so the window manager keeps maximized windows above it.
// Plain Xlib, apart from Qt, on the display named by DISPLAY.
class DockPanel {
  public:
    DockPanel(int displayWidth, int displayHeight, int height);
    ~DockPanel();
    DockPanel(const DockPanel&) = delete;
    DockPanel& operator=(const DockPanel&) = delete;

    bool ok() const { return window_ != 0; }
    // Grows or shrinks the panel and the space it reserves, as a panel does when its settings change.
    void setHeight(int height);
    int height() const { return height_; }

  private:
    void reserve();

    void* display_ = nullptr;
    unsigned long window_ = 0;
    int displayWidth_;
    int displayHeight_;
    int height_;
};
