/*
 * Sends input to the QWindow of a top-level widget and leaves the routing to Qt, so the widget
 * must already have its window handle, as it does once shown.
 */
#include "UserInput.h"

#include <QStringView>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's codes for digits and capitals equal ASCII, so 'a' gives 0x41. Other characters travel as
// text alone.
Qt::Key KeyFor(char32_t C)
{
    if (C == U' ')
        return Qt::Key_Space;
    if ((C >= U'0' && C <= U'9') || (C >= U'A' && C <= U'Z'))
        return static_cast<Qt::Key>(C);
    if (C >= U'a' && C <= U'z')
        return static_cast<Qt::Key>(C - U'a' + U'A');
    return Qt::Key_unknown;
}

} // namespace

QPoint CentreInWindow(const QWidget* Widget)
{
    return Widget->mapTo(Widget->window(), Widget->rect().center());
}

// Never null: where no child lies, the window itself is the answer.
QWidget* WidgetAt(QWidget* Window, QPoint Point)
{
    QWidget* Child = Window->childAt(Point);
    return Child ? Child : Window;
}

void ClickAt(QWidget* Window, QPoint Point)
{
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, Qt::NoModifier, Point);
}

void PressKey(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(Window->windowHandle(), Key, Modifiers);
}

void TypeCharacters(QWidget* Window, const QString& Text)
{
    for (const char32_t C : Text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, Window->windowHandle(), KeyFor(C), QString::fromUcs4(&C, 1),
                            Qt::NoModifier);
}
