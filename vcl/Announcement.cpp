// The captions a handler changes, collected while it runs and spoken as one line after.
#include "Announcement.h"

#include "QtBridge.h"
#include "desktop/ScreenReaderSpeech.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace {

// The announcement of the handler running now; handlers nest through modal showing.
TAnnouncement* Innermost = nullptr;

} // namespace

struct TAnnouncement::TChange {
    // Qt tells when it is gone.
    QPointer<QWidget> Widget;
    String OldCaption;
    String NewCaption;
    // A line of text given its caption again says it again, as an answer repeated is; a
    // control's caption is its name, which is new only when it differs.
    bool SaysItAgain;
};

TAnnouncement::TAnnouncement() : FOuter(Innermost)
{
    Innermost = this;
}

void TAnnouncement::Discard()
{
    FDiscarded = true;
}

void TAnnouncement::CaptionChanged(QWidget* Widget, const String& OldCaption, const String& NewCaption)
{
    if (!Innermost)
        return;
    auto& Changes = Innermost->FChanges;
    // In the order the captions took their last value, which is the order they are read in.
    String FirstCaption = OldCaption;
    for (auto It = Changes.begin(); It != Changes.end(); ++It)
        if ((*It)->Widget == Widget) {
            FirstCaption = (*It)->OldCaption;
            Changes.erase(It);
            break;
        }
    const bool Line = qobject_cast<QLabel*>(Widget) != nullptr;
    Changes.push_back(std::make_unique<TChange>(TChange{Widget, FirstCaption, NewCaption, Line}));
}

TAnnouncement::~TAnnouncement()
{
    Innermost = FOuter;
    if (FDiscarded)
        return;
    QStringList Parts;
    QWidget* Window = nullptr;
    for (const auto& Change : FChanges) {
        QWidget* Widget = Change->Widget;
        if (!Widget || !Widget->isVisible() || (Change->NewCaption == Change->OldCaption && !Change->SaysItAgain))
            continue;
        const QString Text = ToQString(Change->NewCaption).trimmed();
        if (Text.isEmpty())
            continue;
        Parts << Text;
        if (!Window)
            Window = Widget->window();
    }
    if (Window)
        Announce(Window, Parts.join(' '));
}
