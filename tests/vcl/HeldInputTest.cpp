// While a modal window is up, Qt's own modality blocks no window (or it would drop the main
// window's close request), and the layer holds back every kind of input from the other windows.
// What these lean on in Qt: docs/qt-reliances.md.
#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

#include <functional>
#include <set>
#include <vector>

namespace {

// Records the events of the given kinds that reach Window's widgets or its native window, seen
// from where it stands among the application's filters: installed last, it sees what Qt delivers
// before any other filter; installed first, what the other filters let through.
class TEventsReaching : public QObject {
public:
    explicit TEventsReaching(QWidget& Window) : FWindow(Window) { QCoreApplication::instance()->installEventFilter(this); }
    std::multiset<QEvent::Type> Seen;

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override
    {
        const bool ToWindow = Receiver->isWidgetType() ? static_cast<QWidget*>(Receiver)->window() == &FWindow
                                                       : Receiver == FWindow.windowHandle();
        if (ToWindow)
            Seen.insert(Event->type());
        return false;
    }

private:
    QWidget& FWindow;
};

// A modal form or an error box up while WhileUp runs.
struct TModalCase {
    const char* What;
    std::function<void(TDialogForm*, const std::function<void()>& WhileUp)> Show;
};

const TModalCase ModalCases[] = {
    {"a form shown modally",
     [](TDialogForm* Dialog, const std::function<void()>& WhileUp) {
         WithModalWindow([Dialog] { Dialog->ShowModal(); }, [&](QWidget*) { WhileUp(); });
     }},
    {"the error box",
     [](TDialogForm*, const std::function<void()>& WhileUp) {
         WithMessageBox([] { Application->ShowException(Exception("up")); }, [&](QMessageBox*) { WhileUp(); });
     }},
};

} // namespace

// A click on the main window comes through the window system as a close request does: Qt drops
// both for a window its modality blocks, so the click must reach the layer, which holds it.
TEST_F(WithTestForm, QtsModalityBlocksNoWindowWhileOneIsUp)
{
    for (const TModalCase& Case : ModalCases) {
        SCOPED_TRACE(Case.What);
        Case.Show(Dialog, [this] {
            TEventsReaching QtDelivered(*Form->Handle());
            ClickOn(Form->Go);
            EXPECT_EQ(QtDelivered.Seen.count(QEvent::MouseButtonPress), 1u)
                << "Qt's modality blocks the main window: it would drop the desktop's close request too";
        });
        EXPECT_EQ(Form->GoClicks, 0) << "the main window took a click while a modal window was up";
    }
}

namespace {

// One kind of input to the main form, sent the way it comes: from the window system through Qt
// Test where it has a helper, else as Qt's own code sends it to its receiver.
struct TInput {
    const char* What;
    QEvent::Type Arrives; // what its receiver gets
    std::function<void(TTestForm&)> Send;
};

QWindow* NativeOf(TTestForm& Form)
{
    return Form.Handle()->windowHandle();
}

QPoint InWindow(TControl* Control)
{
    return Control->Handle()->mapTo(Control->Handle()->window(), Control->Handle()->rect().center());
}

QPointingDevice* TouchScreen()
{
    static QPointingDevice* Device = QTest::createTouchDevice();
    return Device;
}

const TInput Inputs[] = {
    {"a mouse press", QEvent::MouseButtonPress,
     [](TTestForm& F) { QTest::mousePress(NativeOf(F), Qt::LeftButton, {}, InWindow(F.Go)); }},
    {"a double click", QEvent::MouseButtonDblClick,
     [](TTestForm& F) { QTest::mouseDClick(NativeOf(F), Qt::LeftButton, {}, InWindow(F.Entry)); }},
    {"the pointer moving in", QEvent::Enter, [](TTestForm& F) { QTest::mouseMove(NativeOf(F), InWindow(F.Inner)); }},
    {"a key", QEvent::KeyPress, [](TTestForm& F) { QTest::keyClick(NativeOf(F), Qt::Key_X); }},
    {"a touch", QEvent::TouchBegin,
     [](TTestForm& F) { QTest::touchEvent(NativeOf(F), TouchScreen()).press(0, InWindow(F.Go)); }},
    {"the wheel", QEvent::Wheel,
     [](TTestForm& F) {
         const QPoint At = InWindow(F.Entry);
         QWheelEvent Wheel(At, NativeOf(F)->mapToGlobal(At), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(NativeOf(F), &Wheel);
     }},
    {"a touchpad's pinch", QEvent::NativeGesture,
     [](TTestForm& F) {
         const QPointF At = InWindow(F.Entry);
         QNativeGestureEvent Pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, At, At,
                                   NativeOf(F)->mapToGlobal(At), 0.1, {});
         QCoreApplication::sendEvent(NativeOf(F), &Pinch);
     }},
    {"a shortcut", QEvent::Shortcut,
     [](TTestForm& F) {
         QShortcutEvent Shortcut(QKeySequence("Alt+G"), 1);
         QCoreApplication::sendEvent(F.Go->Handle(), &Shortcut);
     }},
    {"the input method's text", QEvent::InputMethod,
     [](TTestForm& F) {
         QInputMethodEvent Text;
         Text.setCommitString("ы");
         QCoreApplication::sendEvent(F.Entry->Handle(), &Text);
     }},
    {"a drag", QEvent::DragEnter,
     [](TTestForm& F) {
         QMimeData Data;
         Data.setText("dropped");
         QDragEnterEvent Drag(InWindow(F.Entry), Qt::CopyAction, &Data, Qt::LeftButton, {});
         QCoreApplication::sendEvent(F.Entry->Handle(), &Drag);
     }},
};

// The button and the finger pressed above are lifted.
void LetGo(TTestForm& Form)
{
    QTest::mouseRelease(NativeOf(Form), Qt::LeftButton, {}, InWindow(Form.Go));
    QTest::touchEvent(NativeOf(Form), TouchScreen()).release(0, InWindow(Form.Go));
}

} // namespace

TEST_F(WithTestForm, NoKindOfInputReachesAWindowAModalOneHoldsBack)
{
    for (const TModalCase& Case : ModalCases) {
        SCOPED_TRACE(Case.What);
        // Installed before the hold: it sees only what the hold lets through.
        TEventsReaching Passed(*Form->Handle());
        Case.Show(Dialog, [&] {
            for (const TInput& Input : Inputs) {
                Input.Send(*Form);
                EXPECT_EQ(Passed.Seen.count(Input.Arrives), 0u) << Input.What << " reached the main window";
            }
            LetGo(*Form);
        });
        EXPECT_EQ(Form->GoClicks, 0);
        EXPECT_EQ(Shown(Form->Entry), "typed");
    }
    // With nothing up, each reaches it: the inputs above are ones the window takes.
    TEventsReaching Passed(*Form->Handle());
    for (const TInput& Input : Inputs) {
        Input.Send(*Form);
        EXPECT_GE(Passed.Seen.count(Input.Arrives), 1u) << Input.What << " never reaches the main window";
    }
    LetGo(*Form);
}
