/*
 * Opens its own X connection, puts a window flush with the bottom edge and describes it to the
 * window manager through properties. The connection lasts from constructor to destructor; if it
 * can't be opened, display_ stays null and setHeight() and the destructor return at once.
 */
#include "DockPanel.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

DockPanel::DockPanel(int displayWidth, int displayHeight, int height)
    : displayWidth_(displayWidth), displayHeight_(displayHeight), height_(height) {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return;
    display_ = d;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0x404040;
    window_ = XCreateWindow(d, DefaultRootWindow(d), 0, displayHeight - height, unsigned(displayWidth),
                            unsigned(height), 0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixel,
                            &attributes);
    const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    // Format 32 means an array of C longs, even where long has 64 bits; Atom is an unsigned long,
    // so its address fits.
    XChangeProperty(d, window_, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // Set before mapping, so the window manager finds the strut when the window first appears.
    reserve();
    XMapWindow(d, window_);
    XSync(d, False);
}

DockPanel::~DockPanel() {
    if (display_ == nullptr) return;
    auto* d = static_cast<Display*>(display_);
    if (window_ != 0) XDestroyWindow(d, window_);
    XCloseDisplay(d);
}

void DockPanel::setHeight(int height) {
    if (display_ == nullptr) return;
    // Stored before reserve(), which reads height_.
    height_ = height;
    auto* d = static_cast<Display*>(display_);
    XMoveResizeWindow(d, window_, 0, displayHeight_ - height, unsigned(displayWidth_), unsigned(height));
    reserve();
    XSync(d, False);
}

void DockPanel::reserve() {
    auto* d = static_cast<Display*>(display_);
    // left, right, top, bottom; the partial form adds the start and end of each edge's strip
    const long strut[4] = {0, 0, 0, height_};
    // The last pair is the bottom strip's inclusive x range: width 1366 gives 0 to 1365.
    const long partial[12] = {0, 0, 0, height_, 0, 0, 0, 0, 0, 0, 0, displayWidth_ - 1};
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(partial), 12);
}
