/*
 * Opens its own X connection, subscribes to XKB bell events on it, and counts them as WaitFor
 * drains the queue. A failed setup leaves FConnection null, which Ready reports and which makes
 * WaitFor return at once.
 */
#include "BellWatch.h"

#include <QTest>

#include <X11/XKBlib.h>

struct TBellWatch::TConnection {
    Display* X = nullptr;
    int EventBase = 0;
    ~TConnection()
    {
        if (X)
            XCloseDisplay(X);
    }
};

TBellWatch::TBellWatch() : FConnection(std::make_unique<TConnection>())
{
    FConnection->X = XOpenDisplay(nullptr);
    int Major = XkbMajorVersion, Minor = XkbMinorVersion, Error = 0;
    if (!FConnection->X ||
        !XkbQueryExtension(FConnection->X, nullptr, &FConnection->EventBase, &Error, &Major, &Minor)) {
        // This also closes a display that opened but lacks XKB.
        FConnection.reset();
        return;
    }
    XkbSelectEvents(FConnection->X, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // The round trip makes the server handle the selection before the constructor returns, so
    // later bells are not missed.
    XSync(FConnection->X, False);
}

TBellWatch::~TBellWatch() = default;

bool TBellWatch::Ready() const
{
    return FConnection != nullptr;
}

int TBellWatch::WaitFor(int Count)
{
    if (!FConnection)
        return FBells;
    Display* X = FConnection->X;
    const bool Rang = QTest::qWaitFor([&] {
        XSync(X, False);
        while (XPending(X)) {
            XEvent Event;
            XNextEvent(X, &Event);
            if (Event.type == FConnection->EventBase && reinterpret_cast<XkbAnyEvent&>(Event).xkb_type == XkbBellNotify)
                ++FBells;
        }
        // The count runs over the object's whole life, so a second bell is awaited with
        // WaitFor(2).
        return FBells >= Count;
    });
    static_cast<void>(Rang); // the count says what happened
    return FBells;
}
