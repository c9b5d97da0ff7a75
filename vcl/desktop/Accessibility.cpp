// The roles the layer gives its objects on the accessibility bus.
#include "Accessibility.h"

#include "ScreenReaderSpeech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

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

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(LayerInterfaces);
    InstallAnnouncing();
}
