// Modal windows: what blocks input, and the desktop's close request passed on while one is up.
#include "Modality.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The user's input: what Qt makes a QInputEvent (pointer, keys, wheel, touch, tablet, gestures,
// context menus), but the pointer leaving, which only ends a hover; and what Qt sends as events
// of their own classes: a shortcut, the input method's text, a drag and its drop. A close request
// is not among it. What stays Qt's to keep: docs/qt-reliances.md.
bool IsInput(const QEvent& Event)
{
    if (Event.isInputEvent())
        return Event.type() != QEvent::HoverLeave;
    switch (Event.type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Sees every event before its receiver: the window system's go to a window first, shortcuts and
// the input method's straight to a widget. Application-wide, as it holds back every other window's.
class TInputHold : public QObject {
public:
    explicit TInputHold(QWidget& Modal) : FModal(&Modal) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override
    {
        if (!IsInput(*Event) || !Held(*Receiver))
            return false;
        // As Qt brings its modal window up when a window it blocks is clicked or typed into.
        const QEvent::Type Type = Event->type();
        if ((Type == QEvent::MouseButtonPress || Type == QEvent::KeyPress) && !FModal->parentWidget())
            FModal->raise();
        return true;
    }

private:
    bool Held(QObject& Receiver) const
    {
        const QWindow* Window = nullptr;
        if (Receiver.isWidgetType())
            Window = static_cast<QWidget&>(Receiver).window()->windowHandle();
        else if (Receiver.isWindowType())
            Window = static_cast<QWindow*>(&Receiver);
        return Window && Held(Window) && !OpenedOver(Window);
    }

    // A window the modal one owns, as a modal window opened over it does, whose transient
    // parent is no longer said once it is shown.
    bool OpenedOver(const QWindow* Window) const
    {
        for (QWidget* TopLevel : QApplication::topLevelWidgets())
            if (TopLevel->windowHandle() == Window)
                for (const QWidget* Owner = TopLevel->parentWidget(); Owner; Owner = Owner->parentWidget())
                    if (Owner == FModal)
                        return true;
        return false;
    }

    // As Qt's modality: the modal window, the windows it is transient parent of and popups are
    // free; with the modal window gone, every window is.
    bool Held(const QWindow* Window) const
    {
        const QWindow* Modal = FModal ? FModal->windowHandle() : nullptr;
        if (!Window || !Modal || Window == Modal || Modal->isAncestorOf(Window, QWindow::IncludeTransients))
            return false;
        return Window->type() != Qt::Popup && Window->type() != Qt::ToolTip;
    }

    QPointer<QWidget> FModal;
};

} // namespace

TModality::TModality(QWidget& Window) : FWindow(&Window), FInputHold(std::make_unique<TInputHold>(Window))
{
    FWindow->setWindowModality(Qt::WindowModal);
}

void TModality::Shown()
{
    QWindow* Window = FWindow ? FWindow->windowHandle() : nullptr;
    FParent = Window ? Window->transientParent() : nullptr;
    if (!FParent)
        return;
    Window->setTransientParent(nullptr);
    FParent->setTransientParent(FParent->transientParent());
}

TModality::~TModality()
{
    // Qt forgets a modal window as it hides it, while it is still modal; a program that ends
    // leaves its modal loops with the window up. A window destroyed was forgotten as it went.
    if (!FWindow)
        return;
    FWindow->hide();
    if (FParent && FWindow->windowHandle())
        FWindow->windowHandle()->setTransientParent(FParent);
    FWindow->setWindowModality(Qt::NonModal);
}
