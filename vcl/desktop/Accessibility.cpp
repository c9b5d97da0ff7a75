#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace {

// The one widget that carries an announcement; it shows nothing and takes no input.
class TNotification : public QWidget {
public:
    using QWidget::QWidget;
};

// A form shown modally is a dialog to a screen reader, which then reads the lines in it when
// it opens; otherwise it is a plain window.
class TAccessibleForm : public QAccessibleWidget {
public:
    explicit TAccessibleForm(QWidget* Window) : QAccessibleWidget(Window, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return widget()->isModal() ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* LayerInterfaces(const QString& ClassName, QObject* Object)
{
    auto* Widget = qobject_cast<QWidget*>(Object);
    if (!Widget)
        return nullptr;
    if (dynamic_cast<TNotification*>(Widget))
        return new QAccessibleWidget(Widget, QAccessible::Notification);
    // Every window of the layer that is a main window is a form.
    if (ClassName == QLatin1String("QMainWindow") && Widget->isWindow())
        return new TAccessibleForm(Widget);
    return nullptr;
}

// Escape closes a form shown modally, as its close box does.
class TEscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        const auto* Key = static_cast<QKeyEvent*>(Event);
        auto* Widget = qobject_cast<QWidget*>(Watched);
        QWidget* Modal = QApplication::activeModalWidget();
        if (Key->key() != Qt::Key_Escape || Key->modifiers() != Qt::NoModifier || !Widget || !Modal ||
            Widget->window() != Modal || !qobject_cast<QMainWindow*>(Modal))
            return false;
        Modal->close();
        return true;
    }
};

} // namespace

void PrepareAccessibility()
{
    // The variable is Qt's own, and Qt takes any value, even "0", as on: "0" is the user's way
    // to leave joining to the desktop's screen-reader setting again.
    const char* const AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (!qEnvironmentVariableIsSet(AlwaysOn))
        qputenv(AlwaysOn, "1");
    else if (qgetenv(AlwaysOn) == "0")
        qunsetenv(AlwaysOn);
}

void InstallAccessibility()
{
    QAccessible::installFactory(LayerInterfaces);
    qApp->installEventFilter(new TEscapeCloses(qApp));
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
