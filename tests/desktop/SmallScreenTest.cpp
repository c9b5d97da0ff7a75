// On a small screen each window stays where designed if it fits and is otherwise moved the least
// that brings it whole onto the screen, at its designed size.
#include "DesktopGame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct TScreenCase {
    QSize Screen;
    QRect Main;
    QRect About;
};

// The main window is designed 544x356 at 177,134, About 330x180 at 345,177.
const TScreenCase ScreenCases[] = {
    {{640, 480}, {96, 124, 544, 356}, {310, 177, 330, 180}},
    {{800, 600}, {177, 134, 544, 356}, {345, 177, 330, 180}},
};

const TScreenCase& CaseForThisScreen()
{
    const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const TScreenCase& Case : ScreenCases)
        if (Case.Screen == Screen)
            return Case;
    throw Exception("no expected placement for a screen of " + std::to_string(Screen.width()) + "x" +
                    std::to_string(Screen.height()) + ": run this test with one of the screen files beside it");
}

class SmallScreen : public DesktopGame {};

} // namespace

TEST_F(SmallScreen, EachWindowIsWhollyOnTheScreenAtItsDesignedSize)
{
    const TScreenCase& Case = CaseForThisScreen();
    Form2->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Handle()));
    EXPECT_EQ(Form1->Handle()->frameGeometry(), Case.Main);
    EXPECT_EQ(Form2->Handle()->frameGeometry(), Case.About);
}
