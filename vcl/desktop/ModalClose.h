// Closing the main form while a modal window is up still ends the program.
#pragma once

// Qt drops a window manager's close request for a window that a modal one blocks; on X11 the
// platform ends the program at once, as the layer sees WM_DELETE_WINDOW before Qt does (a
// taskbar's _NET_CLOSE_WINDOW and Alt+F4 reach a program as that too). Installed by
// TApplication::Initialize; does nothing off X11: there Qt's modality is used only where the
// close request passes it by itself (desktop/CloseBehindModal.h, desktop/Modality.h).
void InstallModalCloseFilter();
