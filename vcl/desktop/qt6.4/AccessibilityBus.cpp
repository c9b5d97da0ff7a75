// Qt 6.4 joins the accessibility bus only at start: so it always does (docs/screen-readers.md).
#include "vcl/desktop/Accessibility.h"

#include <QByteArray>

void PrepareAccessibility()
{
    // The variable is Qt's own, and Qt takes any value, even "0", as on: "0" is the user's way
    // to leave joining to the desktop's screen-reader setting again.
    const char* const AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (!qEnvironmentVariableIsSet(AlwaysOn))
        qputenv(AlwaysOn, "1");
    else if (qgetenv(AlwaysOn) == "0")
        qunsetenv(AlwaysOn);
}
