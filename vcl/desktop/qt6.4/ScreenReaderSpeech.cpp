// Qt 6.4 has no announcement: a line is spoken as a notification shown (docs/screen-readers.md).
#include "vcl/desktop/ScreenReaderSpeech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>

namespace {

// The one widget that carries an announcement; it shows nothing and takes no input.
class TNotification : public QWidget {
public:
    using QWidget::QWidget;
};

QAccessibleInterface* NotificationInterface(const QString&, QObject* Object)
{
    auto* Widget = qobject_cast<QWidget*>(Object);
    if (Widget && dynamic_cast<TNotification*>(Widget))
        return new QAccessibleWidget(Widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAnnouncing()
{
    QAccessible::installFactory(NotificationInterface);
}

void Announce(QWidget* Window, const QString& Text)
{
    auto* Form = qobject_cast<QMainWindow*>(Window);
    QWidget* Surface = Form && Form->centralWidget() ? Form->centralWidget() : Window;
    // Made anew each time: a screen reader keeps what it read of an object, so a new text on
    // the old one could be read stale.
    // Not findChild: the class has no meta-object of its own, so that would take any widget.
    for (QObject* Child : Surface->children())
        if (dynamic_cast<TNotification*>(Child)) {
            delete Child;
            break;
        }
    auto* Notification = new TNotification(Surface);
    Notification->setAccessibleName(Text);
    Notification->setFocusPolicy(Qt::NoFocus);
    Notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    Notification->setGeometry(0, 0, 1, 1);
    Notification->lower();
    // Being shown is what Orca speaks.
    Notification->show();
}
