// Qt 6.8 tells assistive technology an announcement, which Orca 45.2 and later speak as the text
// alone. Sent for the window: Orca 48 drops an event that comes within 0.1 s of one of the same
// kind from the same program unless, among other cases, its object is a frame or the focus.
#include "vcl/desktop/Announce.h"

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
