// A window shown modally: while it is up, the program's other windows take no input.
#pragma once

#include <memory>

class QObject;
class QWidget;

// Applies modality to a window from before it is shown until after it is hidden. It is Qt's
// wherever the main window's close request still gets through (desktop/CloseBehindModal.h),
// and Qt gives the window manager its modal hint (X11's _NET_WM_STATE_MODAL). Elsewhere, on Qt
// 6.8's Wayland platform, the window stays modeless to Qt and the layer holds back the other
// windows' input itself; the window keeps its transient parent (xdg_toplevel.set_parent), but
// not xdg-dialog's set_modal, which Qt sends for its own modal windows only.
class TModality {
public:
    explicit TModality(QWidget& Window);
    ~TModality();
    TModality(const TModality&) = delete;
    TModality& operator=(const TModality&) = delete;

private:
    QWidget& FWindow;
    std::unique_ptr<QObject> FInputHold;
};
