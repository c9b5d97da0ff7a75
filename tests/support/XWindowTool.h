// What the tests' small X11 tools share: the window named on their command line, on the display.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// The display and the window whose id Text gives; false, and why on stderr, when either is not had.
inline bool OpenDisplayAndWindow(const char* Tool, const char* Text, Display*& Dpy, Window& Target)
{
    char* End = nullptr;
    const unsigned long Id = std::strtoul(Text, &End, 0);
    if (*Text == '\0' || *End != '\0' || Id == 0) {
        std::fprintf(stderr, "%s: not a window id: %s\n", Tool, Text);
        return false;
    }
    Dpy = XOpenDisplay(nullptr);
    if (!Dpy) {
        std::fprintf(stderr, "%s: cannot open the display\n", Tool);
        return false;
    }
    Target = static_cast<Window>(Id);
    return true;
}
