// Asks the window manager to put a window in a state, or take it out of them, as the user does
// from its title bar or a key of the window manager's.
//   xstate WINDOW-ID fullscreen|maximised|normal
// _NET_WM_STATE client messages to the root window, source indication 2 (the user's own).

#include <X11/Xlib.h>

#include "XWindowTool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class TAction : long { Remove = 0, Add = 1 };

Status AskState(Display* Dpy, Window Target, TAction Action, const char* First, const char* Second)
{
    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Target;
    Event.xclient.message_type = XInternAtom(Dpy, "_NET_WM_STATE", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(Action);
    Event.xclient.data.l[1] = static_cast<long>(XInternAtom(Dpy, First, False));
    Event.xclient.data.l[2] = Second ? static_cast<long>(XInternAtom(Dpy, Second, False)) : 0;
    Event.xclient.data.l[3] = 2;
    return XSendEvent(Dpy, DefaultRootWindow(Dpy), False, SubstructureNotifyMask | SubstructureRedirectMask,
                      &Event);
}

} // namespace

int main(int argc, char* argv[])
{
    const char* What = argc == 3 ? argv[2] : "";
    const bool FullScreen = std::strcmp(What, "fullscreen") == 0;
    const bool Maximised = std::strcmp(What, "maximised") == 0;
    const bool Normal = std::strcmp(What, "normal") == 0;
    if (!FullScreen && !Maximised && !Normal) {
        std::fprintf(stderr, "usage: %s WINDOW-ID fullscreen|maximised|normal\n", argv[0]);
        return 2;
    }
    Display* Dpy = nullptr;
    Window Target = 0;
    if (!OpenDisplayAndWindow(argv[0], argv[1], Dpy, Target))
        return 2;
    const TAction Action = Normal ? TAction::Remove : TAction::Add;
    Status Sent = 1;
    if (FullScreen || Normal)
        Sent = Sent && AskState(Dpy, Target, Action, "_NET_WM_STATE_FULLSCREEN", nullptr);
    if (Maximised || Normal)
        Sent = Sent && AskState(Dpy, Target, Action, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    XSync(Dpy, False);
    XCloseDisplay(Dpy);
    return Sent ? 0 : 1;
}
