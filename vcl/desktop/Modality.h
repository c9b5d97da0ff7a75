// A window shown modally: while it is up, the program's other windows take no input, and
// closing the main window still ends the program.
#pragma once

#include <QPointer>
#include <QWindow>

#include <memory>

class QObject;
class QWidget;

// Qt drops the desktop's close request for a window that a modal one blocks: X11's
// WM_DELETE_WINDOW, and on Qt 6.8's Wayland platform xdg_toplevel.close, which reaches Qt as a
// close event that no program can see before Qt drops it. So Qt's modality is made to block
// nothing, and the layer holds back the other windows' input itself:
// - the window is window modal, and Qt tells the desktop so as it shows it, with its transient
//   parent: X11's WM_TRANSIENT_FOR and _NET_WM_STATE_MODAL, Wayland's xdg_toplevel.set_parent
//   and (Qt 6.8) xdg-dialog's set_modal;
// - once it is shown, Qt is told it has no transient parent, so its modality blocks no window
//   (the desktop keeps what it was told), and is asked to work out anew whether that parent is
//   blocked, which Qt does whenever a window's transient parent is set;
// - until it is hidden, input to other windows is dropped before it reaches them.
// Qt keeps it as its modal window all along (QApplication::activeModalWidget, isModal).
// What this takes from Qt beyond its promises, and the tests that pin it: docs/qt-reliances.md.
// The window may be destroyed while it is up: input then flows again, and nothing touches it.
class TModality {
public:
    // Before the window is shown.
    explicit TModality(QWidget& Window);
    // Right after it is shown.
    void Shown();
    // Hides it if it is still there and shown.
    ~TModality();
    TModality(const TModality&) = delete;
    TModality& operator=(const TModality&) = delete;

private:
    QPointer<QWidget> FWindow;
    // Another window: it may be gone by the time this one is hidden.
    QPointer<QWindow> FParent;
    std::unique_ptr<QObject> FInputHold;
};
