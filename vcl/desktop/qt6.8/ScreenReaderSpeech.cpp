// Qt 6.8's announcement, sent for the window so that Orca keeps it (docs/screen-readers.md).
#include "vcl/desktop/ScreenReaderSpeech.h"

#include <QAccessible>
#include <QWidget>

void InstallAnnouncing()
{
}

void Announce(QWidget* Window, const QString& Text)
{
    QAccessibleAnnouncementEvent Event(Window, Text);
    QAccessible::updateAccessibility(&Event);
}
