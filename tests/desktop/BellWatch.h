// Counts the bells the X server rings for anyone, as a desktop's bell handler hears them. Kept
// apart from the tests because Xlib's macros clash with the controls' names.
#pragma once

#include <memory>

class TBellWatch {
public:
    TBellWatch();
    ~TBellWatch();

    // Whether the display could be watched (it needs the XKB extension).
    bool Ready() const;
    // Waits, boundedly, until at least Count bells have rung; returns how many have.
    int WaitFor(int Count);

private:
    struct TConnection;
    std::unique_ptr<TConnection> FConnection;
    int FBells = 0;
};
