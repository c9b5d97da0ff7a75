/*
 * A zero-interval timer looks for an active modal widget, also inside a dialog's nested loop; the
 * armed handler gets the first one, and later or unexpected ones are reported and closed.
 */
#include "ModalWatch.h"

#include <QApplication>
#include <QWidget>

TModalWatch::TModalWatch(TReport Report) : FReport(std::move(Report))
{
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    // Every turn of any event loop, nested ones included.
    FTimer.start(0);
}

void TModalWatch::Expect(THandler Handler)
{
    FHandler = std::move(Handler);
    FSeen = false;
}

void TModalWatch::Forget()
{
    FHandler = nullptr;
    FSeen = false;
}

void TModalWatch::Poll()
{
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal || !Modal->isVisible())
        return;
    if (!FHandler || FSeen) {
        FReport("an unexpected modal window \"" + Modal->windowTitle() + "\" opened; closing it");
        Modal->close();
        // A window may refuse close(), but hide() still ends a dialog's loop.
        if (Modal->isVisible())
            Modal->hide();
        return;
    }
    FSeen = true;
    // A copy, so that Expect or Forget called from the handler cannot destroy it while it runs.
    const THandler Handler = FHandler;
    Handler(Modal);
    if (Modal->isVisible()) {
        FReport("the modal window \"" + Modal->windowTitle() + "\" stayed open after it was dismissed");
        Modal->hide();
    }
}
