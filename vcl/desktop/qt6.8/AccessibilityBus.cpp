// Qt 6.8 joins the accessibility bus by itself when a reader starts (docs/screen-readers.md).
#include "vcl/desktop/Accessibility.h"

#include <QByteArray>

void PrepareAccessibility()
{
    // Qt takes any value of its variable, even "0", as always on; "0" asks for Qt's own way.
    const char* const AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (qgetenv(AlwaysOn) == "0")
        qunsetenv(AlwaysOn);
}
