// Closing the main form while a modal window is up still ends the program.
#pragma once

// Qt drops a window manager's close request for a window that a modal one blocks; the platform
// ends the program at once. Installed by TApplication::Initialize; does nothing off X11, where
// it is not needed: Qt 6.4's Wayland platform closes a window through QWindow::close, which no
// modal window blocks (tests/wayland/close.sh with_about holds it to that).
void InstallModalCloseFilter();
