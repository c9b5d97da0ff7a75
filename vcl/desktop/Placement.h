// Where a top-level window goes on the screen. Private to the layer.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// The designed frame's own position when it fits inside Area; otherwise the position moved the
// least that brings it inside. A frame larger than Area keeps its left or top edge on Area's, so
// that its title bar stays within reach.
QPoint FittedPosition(const QRect& Frame, const QRect& Area);

// The area windows may take on the screen that holds Frame's top left corner, else on the primary
// one: on X11 the window manager's work area, without its panels and docks. None while Qt knows
// no screen at all.
std::optional<QRect> AvailableAreaFor(const QRect& Frame);
