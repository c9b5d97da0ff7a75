// Whether the desktop's close request for a window still reaches the layer while Qt's modality
// blocks that window.
#pragma once

// Qt drops the close event of a window that a modal one blocks. On X11 the layer sees the
// window manager's WM_DELETE_WINDOW first (desktop/ModalClose.h); Qt 6.4's Wayland platform
// closes a window through QWindow::close, which no modal window blocks. Qt 6.8's Wayland
// platform hands the compositor's xdg_toplevel.close to Qt as a close event, which Qt drops
// before anything of a program sees it: there Qt's modality must not block the main window.
bool CloseRequestsPassQtModality();
