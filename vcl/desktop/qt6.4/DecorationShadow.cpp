#include "vcl/desktop/DecorationShadow.h"

// Qt 6.4's own Wayland decoration casts no shadow: all of its margins are frame.
QMargins DecorationShadow(const QMargins&)
{
    return {};
}
