// What a handler changes on screen in answer to the user is announced once it returns.
#pragma once

#include "SysUtils.h"

#include <memory>
#include <vector>

class QWidget;

// Lives while a handler runs; collects the captions it sets and, unless discarded, announces as
// one utterance those shown, in the order they took their last value: every line of text it
// gave a caption, the same as before too, and every other control whose caption it changed.
class TAnnouncement {
public:
    TAnnouncement();
    ~TAnnouncement();
    TAnnouncement(const TAnnouncement&) = delete;
    TAnnouncement& operator=(const TAnnouncement&) = delete;

    // The handler failed: its error box is what is spoken.
    void Discard();

    // Called by every control whose caption changes, with the widget that shows it.
    static void CaptionChanged(QWidget* Widget, const String& OldCaption, const String& NewCaption);

private:
    struct TChange;
    std::vector<std::unique_ptr<TChange>> FChanges;
    TAnnouncement* FOuter;
    bool FDiscarded = false;
};
