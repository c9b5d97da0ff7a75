// Speaking a line through the screen reader at once, one way per Qt line (desktop/qt6.4/,
// desktop/qt6.8/). Private to the layer.
#pragma once

class QString;
class QWidget;

// Once the toolkit runs: whatever the way needs of Qt's accessibility.
void InstallAnnouncing();

// Speaks Text once, for Window, leaving the focus where it is.
void Announce(QWidget* Window, const QString& Text);
