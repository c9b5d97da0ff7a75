// Asks a window to close as the desktop would. The tests' X servers have no window manager, or
// one that only obeys, and xdotool's own close destroys the window instead.
//   xclose WINDOW-ID             as a window manager does: a WM_DELETE_WINDOW client message
//   xclose --as-pager WINDOW-ID  as a pager or a task bar does: _NET_CLOSE_WINDOW to the root
//                                window, and the window manager then asks the program itself

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "XWindowTool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A window manager only sends the message to windows that take part in the protocol; a window
// that does not would be killed instead, which is not what the tests mean to check.
bool TakesWmDelete(Display* Dpy, Window Target, Atom Delete)
{
    Atom* Supported = nullptr;
    int Count = 0;
    bool TakesPart = false;
    if (XGetWMProtocols(Dpy, Target, &Supported, &Count)) {
        for (int I = 0; I < Count; ++I)
            TakesPart = TakesPart || Supported[I] == Delete;
        XFree(Supported);
    }
    return TakesPart;
}

XEvent MessageTo(Window Target, Atom Type)
{
    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Target;
    Event.xclient.message_type = Type;
    Event.xclient.format = 32;
    return Event;
}

Status SendAsWindowManager(Display* Dpy, Window Target, const char* Name)
{
    const Atom Delete = XInternAtom(Dpy, "WM_DELETE_WINDOW", False);
    if (!TakesWmDelete(Dpy, Target, Delete)) {
        std::fprintf(stderr, "xclose: window %s does not take WM_DELETE_WINDOW\n", Name);
        return 0;
    }
    XEvent Event = MessageTo(Target, XInternAtom(Dpy, "WM_PROTOCOLS", False));
    Event.xclient.data.l[0] = static_cast<long>(Delete);
    Event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(Dpy, Target, False, NoEventMask, &Event);
}

Status SendAsPager(Display* Dpy, Window Target)
{
    XEvent Event = MessageTo(Target, XInternAtom(Dpy, "_NET_CLOSE_WINDOW", False));
    Event.xclient.data.l[0] = CurrentTime;
    // Source indication 2: a pager, which the window manager obeys as the user's own request.
    Event.xclient.data.l[1] = 2;
    return XSendEvent(Dpy, DefaultRootWindow(Dpy), False, SubstructureNotifyMask | SubstructureRedirectMask,
                      &Event);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool AsPager = argc == 3 && std::strcmp(argv[1], "--as-pager") == 0;
    if (argc != 2 && !AsPager) {
        std::fprintf(stderr, "usage: %s [--as-pager] WINDOW-ID\n", argv[0]);
        return 2;
    }
    const char* Name = argv[argc - 1];
    Display* Dpy = nullptr;
    Window Target = 0;
    if (!OpenDisplayAndWindow(argv[0], Name, Dpy, Target))
        return 2;
    const Status Sent = AsPager ? SendAsPager(Dpy, Target) : SendAsWindowManager(Dpy, Target, Name);
    XSync(Dpy, False);
    XCloseDisplay(Dpy);
    return Sent ? 0 : 1;
}
