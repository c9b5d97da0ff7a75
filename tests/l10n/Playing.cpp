/*
 * Reads the context menu of a widget by opening it with a real click and collecting its commands
 * from a timer, and spells text out as code points for failure messages.
 */
#include "Playing.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

QStringList ContextMenuCommands(QWidget* Widget)
{
    QStringList Commands;
    bool Seen = false;
    QTimer Poll;
    // The timer fires in whichever event loop is running, so the menu is read and closed even if
    // the click does not return before it closes.
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Seen || !Menu || !Menu->isVisible())
            return;
        Seen = true;
        // Keeps the words alone: "&Copy\tCtrl+C" becomes "Copy".
        for (const QAction* Action : Menu->actions())
            if (!Action->isSeparator())
                Commands << Action->text().section('\t', 0, 0).remove('&');
        Menu->close();
    });
    Poll.start(5);
    // Through the window, as the platform delivers a click: Qt turns it into the menu request.
    QWindow* Window = Widget->window()->windowHandle();
    const QPoint Where = Widget->mapTo(Widget->window(), Widget->rect().center());
    QTest::mouseClick(Window, Qt::RightButton, Qt::NoModifier, Where);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Seen; })) << "no menu came up";
    return Commands;
}

std::string CodePoints(const QString& Text)
{
    std::string Result;
    for (const char32_t C : Text.toUcs4()) {
        char Code[16];
        // Pads to four digits, so a Cyrillic О gives U+041E. The longest piece, a blank and
        // U+10FFFF, takes 10 bytes with its terminator.
        std::snprintf(Code, sizeof Code, "%sU+%04X", Result.empty() ? "" : " ", static_cast<unsigned>(C));
        Result += Code;
    }
    return Result;
}
