// The designed place and size are the window's first showing; a state the window is put in
// afterwards (full screen, maximised) is the window manager's to keep.
#include "TestForms.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

struct TStateCase {
    const char* What;
    std::function<void(QWidget*)> Request;
    Qt::WindowState State;
    std::function<QRect(const QScreen*)> Frame;
};

const TStateCase StateCases[] = {
    {"full screen", [](QWidget* W) { W->showFullScreen(); }, Qt::WindowFullScreen,
     [](const QScreen* S) { return S->geometry(); }},
    {"maximised", [](QWidget* W) { W->showMaximized(); }, Qt::WindowMaximized,
     [](const QScreen* S) { return S->availableGeometry(); }},
};

class WindowState : public WithTestForm, public ::testing::WithParamInterface<TStateCase> {};

// Qt takes a state at once; the frame comes with the platform's answer, through the event loop, as
// late as a busy machine makes it. Once it is there, what it set off is let through too: whatever
// the layer posted in answer goes before an event posted after the frame came.
void WaitForFrame(const QWidget* Window, Qt::WindowState State, const QRect& Frame)
{
    constexpr int HangBound = 30'000; // ms
    const auto Taken = [&] {
        const Qt::WindowStates Now = Window->windowState();
        return (State == Qt::WindowNoState ? Now == State : bool(Now & State)) && Window->frameGeometry() == Frame;
    };
    // What the window has then is checked by the caller.
    if (!QTest::qWaitFor(Taken, HangBound))
        return;
    bool Through = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { Through = true; }, Qt::QueuedConnection);
    static_cast<void>(QTest::qWaitFor([&] { return Through; }, HangBound));
}

} // namespace

TEST_P(WindowState, IsKeptWithTheSizeItGives)
{
    const TStateCase& Case = GetParam();
    QWidget* Window = Form->Handle();
    ASSERT_EQ(Window->frameGeometry(), QRect(40, 30, 320, 240));
    Case.Request(Window);
    WaitForFrame(Window, Case.State, Case.Frame(Window->screen()));
    EXPECT_TRUE(Window->windowState() & Case.State) << Case.What << ": state " << Window->windowState().toInt();
    EXPECT_EQ(Window->frameGeometry(), Case.Frame(Window->screen())) << Case.What;

    // Back to normal, the window manager puts it where it was.
    Window->showNormal();
    WaitForFrame(Window, Qt::WindowNoState, QRect(40, 30, 320, 240));
    EXPECT_EQ(Window->windowState(), Qt::WindowNoState) << Case.What;
    EXPECT_EQ(Window->frameGeometry(), QRect(40, 30, 320, 240)) << Case.What;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowState, ::testing::ValuesIn(StateCases),
                         [](const auto& Info) { return Info.index == 0 ? "FullScreen" : "Maximised"; });
