// The display the program's windows go to, and how Qt is told to reach it. Private to the layer.
#pragma once

#include "vcl/System.h"

#include <memory>

class QApplication;

// The variables that decide where a Qt program's windows go; empty when unset.
struct TDisplayEnvironment {
    String QtQpaPlatform;
    String XdgCurrentDesktop;
    String XdgSessionType;
    String WaylandDisplay;
    String Display;

    static TDisplayEnvironment Current();
};

// Whether XDG_CURRENT_DESKTOP's list names GNOME.
bool ListsGnome(const String& CurrentDesktop);

// The platform list to give Qt, or empty to leave the choice to Qt: Xwayland first on GNOME's
// Wayland session, where GNOME places and attaches dialogs (docs/desktops.md). The user's own
// QT_QPA_PLATFORM always wins, and native Wayland stays the fallback.
String PlatformFor(const TDisplayEnvironment& Environment);

// The one line said when no display can be opened, after the program's name.
String NoDisplayMessage(const TDisplayEnvironment& Environment);

// Qt's application on the display the environment names. Qt 6.4 aborts when it cannot open
// one; this prints NoDisplayMessage after the program's Title instead and ends the program with
// exit code 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const String& Title);
