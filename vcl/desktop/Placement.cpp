// Fitting a window's designed place onto the screen's free area.
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

int FittedStart(int Start, int Length, int AreaStart, int AreaLength)
{
    // The max comes last so that an oversized length falls back to AreaStart: in an area of 0 to
    // 1000, start 900 with length 300 gives 700, while length 1200 gives min -200, then 0.
    return std::max(AreaStart, std::min(Start, AreaStart + AreaLength - Length));
}

} // namespace

QPoint FittedPosition(const QRect& Frame, const QRect& Area)
{
    return {FittedStart(Frame.x(), Frame.width(), Area.x(), Area.width()),
            FittedStart(Frame.y(), Frame.height(), Area.y(), Area.height())};
}

std::optional<QRect> AvailableAreaFor(const QRect& Frame)
{
    QScreen* Screen = QGuiApplication::screenAt(Frame.topLeft());
    // screenAt gives null when the corner lies outside every screen, as a negative designed
    // position can.
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return std::nullopt;
    return Screen->availableGeometry();
}
