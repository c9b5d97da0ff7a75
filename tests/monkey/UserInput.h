// Mouse and keyboard as the window system delivers them: to a top-level window, where whatever
// lies on top at a point takes the click, keys go to the window's focused widget, and a window
// blocked by a modal one gets nothing.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Where Widget's centre is in its window.
QPoint CentreInWindow(const QWidget* Widget);
// The widget that lies on top at Point of Window.
QWidget* WidgetAt(QWidget* Window, QPoint Point);

void ClickAt(QWidget* Window, QPoint Point);
void PressKey(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
// One key per character, surrogate pairs included, as a keyboard layout would send them.
void TypeCharacters(QWidget* Window, const QString& Text);
