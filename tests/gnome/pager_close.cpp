// Asks the window manager to close a window, as a pager or a task bar does: a _NET_CLOSE_WINDOW
// message to the root window. The window manager then asks the program as it decides.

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
    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = static_cast<Window>(Id);
    Event.xclient.message_type = XInternAtom(Dpy, "_NET_CLOSE_WINDOW", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = CurrentTime;
    // Source indication 2: a pager, which the window manager obeys as the user's own request.
    Event.xclient.data.l[1] = 2;
    const Status Sent = XSendEvent(Dpy, DefaultRootWindow(Dpy), False,
                                   SubstructureNotifyMask | SubstructureRedirectMask, &Event);
    XSync(Dpy, False);
    XCloseDisplay(Dpy);
    return Sent ? 0 : 1;
}
