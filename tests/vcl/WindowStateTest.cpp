// The designed place and size are the window's first showing; a state the window is put in
// afterwards (full screen, maximised) is the window manager's to keep.
#include "TestForms.h"

#include <QScreen>
#include <QTest>

#include <functional>
#include <ostream>

// Failures show places and sizes, not bytes.
static void PrintTo(const QRect& Rect, std::ostream* Out)
{
    *Out << Rect.width() << "x" << Rect.height() << " at " << Rect.x() << "," << Rect.y();
}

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

// What the platform sends the window as it takes the state, and what that sets off, all arrives.
void Settle()
{
    for (int Round = 0; Round < 5; ++Round)
        QTest::qWait(10);
}

} // namespace

TEST_P(WindowState, IsKeptWithTheSizeItGives)
{
    const TStateCase& Case = GetParam();
    QWidget* Window = Form->Handle();
    ASSERT_EQ(Window->frameGeometry(), QRect(40, 30, 320, 240));
    Case.Request(Window);
    Settle();
    EXPECT_TRUE(Window->windowState() & Case.State) << Case.What << ": state " << Window->windowState().toInt();
    EXPECT_EQ(Window->frameGeometry(), Case.Frame(Window->screen())) << Case.What;

    // Back to normal, the window manager puts it where it was.
    Window->showNormal();
    Settle();
    EXPECT_EQ(Window->windowState(), Qt::WindowNoState) << Case.What;
    EXPECT_EQ(Window->frameGeometry(), QRect(40, 30, 320, 240)) << Case.What;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowState, ::testing::ValuesIn(StateCases),
                         [](const auto& Info) { return Info.index == 0 ? "FullScreen" : "Maximised"; });
