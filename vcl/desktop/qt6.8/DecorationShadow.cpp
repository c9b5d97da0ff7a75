// Qt 6.8: the shadow of its adwaita decoration on GNOME (docs/desktops.md).
#include "vcl/desktop/DecorationShadow.h"

#include "vcl/desktop/Platform.h"

#include <QGuiApplication>
#include <QString>

namespace {

// Qt's adwaita decoration: a 1 px border inside a 10 px shadow that Qt counts as frame
// (docs/desktops.md).
constexpr int AdwaitaShadow = 10;
constexpr int AdwaitaBorder = 1;

// As Qt picks the decoration: the one QT_WAYLAND_DECORATION names, else adwaita on GNOME.
bool DrawsAdwaita()
{
    if (!QGuiApplication::platformName().startsWith("wayland") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        return false;
    const QString Chosen = qEnvironmentVariable("QT_WAYLAND_DECORATION");
    if (!Chosen.isEmpty())
        return Chosen == "adwaita";
    return ListsGnome(qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString());
}

} // namespace

QMargins DecorationShadow(const QMargins& FrameMargins)
{
    // Maximised or tiled, the decoration drops its shadow and border; drawn by the compositor,
    // there are no margins at all.
    constexpr int Side = AdwaitaShadow + AdwaitaBorder;
    if (!DrawsAdwaita() || FrameMargins.left() != Side || FrameMargins.right() != Side ||
        FrameMargins.bottom() != Side)
        return {};
    return {AdwaitaShadow, AdwaitaShadow, AdwaitaShadow, AdwaitaShadow};
}
