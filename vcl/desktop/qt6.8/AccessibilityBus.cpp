// Qt 6.8 follows the desktop's screen-reader setting while the program runs, and on X11 joins
// the accessibility bus as soon as the desktop publishes it on the root window, so a screen
// reader turned on later hears the program without its help.
#include "vcl/desktop/Accessibility.h"

#include <QByteArray>

void PrepareAccessibility()
{
    // Qt takes any value of its variable, even "0", as always on; "0" asks for Qt's own way.
    const char* const AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (qgetenv(AlwaysOn) == "0")
        qunsetenv(AlwaysOn);
}
