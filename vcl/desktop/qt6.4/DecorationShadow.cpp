// Qt 6.4's own Wayland decoration casts no shadow: all of its margins are frame.
#include "vcl/desktop/DecorationShadow.h"

QMargins DecorationShadow(const QMargins&)
{
    return {};
}
