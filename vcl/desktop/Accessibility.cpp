// The roles the layer gives its objects on the accessibility bus, and Escape on modal forms.
#include "Accessibility.h"

#include "ScreenReaderSpeech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace {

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

void InstallAccessibility()
{
    QAccessible::installFactory(LayerInterfaces);
    InstallAnnouncing();
    qApp->installEventFilter(new TEscapeCloses(qApp));
}
