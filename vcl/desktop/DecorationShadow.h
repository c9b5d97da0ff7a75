// The shadow a Qt-drawn window decoration casts. Private to the layer.
#pragma once

#include <QMargins>

// The part of a window's frame margins, as Qt reports them, that its own decoration draws as a
// shadow around the frame: neither the user nor the compositor takes it for frame.
QMargins DecorationShadow(const QMargins& FrameMargins);
