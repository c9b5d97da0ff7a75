// How a line reaches a screen reader at once, without the focus moving: each Qt line has its own
// way, in desktop/qt6.4/Announce.cpp and desktop/qt6.8/Announce.cpp. Private to the layer.
#pragma once

class QString;
class QWidget;

// Once the toolkit runs: whatever the way needs of Qt's accessibility.
void InstallAnnouncing();

// Speaks Text once, for Window, leaving the focus where it is.
void Announce(QWidget* Window, const QString& Text);
