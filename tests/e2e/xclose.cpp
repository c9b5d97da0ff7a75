// Asks a window to close the way a window manager does, by a WM_DELETE_WINDOW client message.
// The tests run with no window manager, and xdotool's own close destroys the window instead.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    char* End = nullptr;
    const unsigned long Id = std::strtoul(argv[1], &End, 0);
    if (*argv[1] == '\0' || *End != '\0' || Id == 0) {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    Display* Dpy = XOpenDisplay(nullptr);
    if (!Dpy) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window Target = static_cast<Window>(Id);
    const Atom Protocols = XInternAtom(Dpy, "WM_PROTOCOLS", False);
    const Atom Delete = XInternAtom(Dpy, "WM_DELETE_WINDOW", False);

    // A window manager only sends the message to windows that take part in the protocol; a window
    // that does not would be killed instead, which is not what the tests mean to check.
    Atom* Supported = nullptr;
    int Count = 0;
    bool TakesPart = false;
    if (XGetWMProtocols(Dpy, Target, &Supported, &Count)) {
        for (int I = 0; I < Count; ++I)
            TakesPart = TakesPart || Supported[I] == Delete;
        XFree(Supported);
    }
    if (!TakesPart) {
        std::fprintf(stderr, "%s: window %s does not take WM_DELETE_WINDOW\n", argv[0], argv[1]);
        XCloseDisplay(Dpy);
        return 1;
    }

    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Target;
    Event.xclient.message_type = Protocols;
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(Delete);
    Event.xclient.data.l[1] = CurrentTime;
    const Status Sent = XSendEvent(Dpy, Target, False, NoEventMask, &Event);
    XSync(Dpy, False);
    XCloseDisplay(Dpy);
    return Sent ? 0 : 1;
}
