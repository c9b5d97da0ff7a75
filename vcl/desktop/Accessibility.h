// What the layer adds to Qt 6.4's accessibility so that a screen reader (Orca) can follow the game.
#pragma once

class QString;
class QWidget;

// Before the toolkit starts: Qt 6.4 joins the accessibility bus only if a screen reader is on
// at that moment, and never later; the layer makes it join whenever the desktop has the bus,
// so that a screen reader turned on while the game runs hears it. QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0
// gives Qt's own behaviour back.
void PrepareAccessibility();

// Once the toolkit runs: the roles that the layer gives its objects, and Escape on modal forms.
void InstallAccessibility();

// Speaks Text at once, as a notification of Window, without moving the focus. Orca 43 speaks
// a notification that is shown; it ignores changed names of labels and buttons.
void Announce(QWidget* Window, const QString& Text);
