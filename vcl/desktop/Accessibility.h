// What the layer adds to Qt's accessibility so that a screen reader (Orca) can follow the game.
#pragma once

// Before the toolkit starts: whether the program joins the accessibility bus at start, even while
// no screen reader is on, so that one turned on later hears it. Each Qt line decides in
// desktop/qt6.4/AccessibilityBus.cpp or desktop/qt6.8/AccessibilityBus.cpp.
void PrepareAccessibility();

// Once the toolkit runs: the roles that the layer gives its objects.
void InstallAccessibility();
