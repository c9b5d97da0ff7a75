/*
 * Opens and closes the settings panel through the menu command and Button2, and checks what that
 * does to the picture, the focus and the game. Most of the tests share the small helpers at the
 * top, which act on the form as a user would. PlanSecret fixes the secret beforehand, so the
 * expected hint can be written out. The panel's one option decides whether the entry is cleared
 * after an evaluated guess, and it has to hold its state whether the panel is shown or hidden.
 */
#include "GameFixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// What the window looks like; where the focus happens to be is not part of it.
QImage WindowShot()
{
    // A blinking cursor or a focus frame would make two shots of the same state differ, so the
    // focus is dropped first. The caller must not count on the focus afterwards.
    if (QWidget* Focus = QApplication::focusWidget())
        Focus->clearFocus();
    return Form1->Handle()->grab().toImage();
}

void OpenPanel()
{
    Choose(Form1->N1);
}

void ClosePanel()
{
    ClickOn(Form1->Button2);
}

bool PanelShown()
{
    return Form1->Panel1->Handle()->isVisible() && Form1->CheckBox1->Handle()->isVisible() &&
           Form1->Button2->Handle()->isVisible();
}

void ToggleOption()
{
    ClickOn(Form1->CheckBox1);
}

} // namespace

TEST_F(Game, TheSettingsPanelComesAndGoesLeavingTheWindowAsItWas)
{
    PlanSecret(50);
    TryGuess("30");
    // 12 is entered but not pressed, so the window holds both an answer about 30 and an unfinished
    // entry, and both must survive the panel.
    Enter("12");
    const QImage Before = WindowShot();

    OpenPanel();
    EXPECT_TRUE(PanelShown());
    const QImage Open = WindowShot();
    // Without this difference the final comparison with Before would prove nothing.
    EXPECT_NE(Open, Before);
    OpenPanel();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(WindowShot(), Open) << "choosing the command again changes nothing";

    ClosePanel();
    EXPECT_FALSE(Form1->Panel1->Handle()->isVisible());
    EXPECT_FALSE(Form1->CheckBox1->Handle()->isVisible());
    EXPECT_FALSE(Form1->Button2->Handle()->isVisible());
    EXPECT_EQ(EntryText(), "12");
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 30");
    EXPECT_EQ(ButtonCaption(), "ОК");
    EXPECT_EQ(WindowShot(), Before);
}

TEST_F(Game, TheOpenPanelHidesWhatItCoversWithoutDisablingIt)
{
    PlanSecret(50);
    TryGuess("30");
    OpenPanel();
    // The client area is grabbed, not the whole form, because geometry() of the controls counts
    // from there and can index the picture directly.
    const QImage Shot = Form1->ClientHandle()->grab().toImage();
    // A covered control must show the panel's own background at its sample point.
    const QColor Face = Form1->Panel1->Handle()->palette().color(QPalette::Window);
    // Sample points inside the entry, Button1, the prompt and the result line, off Button2.
    for (TControl* Covered : {static_cast<TControl*>(Form1->Edit1), static_cast<TControl*>(Form1->Button1),
                              static_cast<TControl*>(Form1->Label3), static_cast<TControl*>(Form1->Label4)}) {
        const QPoint Inside = Covered->Handle()->geometry().topLeft() + QPoint(6, 6);
        EXPECT_EQ(Shot.pixelColor(Inside), Face) << Covered->Name;
        EXPECT_TRUE(Covered->Handle()->isEnabled()) << Covered->Name;
    }
    // The check box lies on the panel; the top line stays in view.
    EXPECT_EQ(Shot.pixelColor(Form1->CheckBox1->Handle()->geometry().topRight() + QPoint(-2, 2)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(Shot.pixelColor(Form1->Label1->Handle()->geometry().topLeft() + QPoint(1, 1)), QColor(Qt::white));
}

TEST_F(Game, TheOptionKeepsItsStateAcrossShowings)
{
    OpenPanel();
    // The option starts out checked, so one toggle clears it and the second, below, sets it again.
    ToggleOption();
    ClosePanel();
    OpenPanel();
    EXPECT_FALSE(Form1->CheckBox1->Checked);
    ToggleOption();
    ClosePanel();
    OpenPanel();
    EXPECT_TRUE(Form1->CheckBox1->Checked);
}

TEST_F(Game, ClearingTheOptionKeepsEachGuessInTheEntry)
{
    PlanSecret(50);
    OpenPanel();
    ToggleOption();
    ClosePanel();
    TryGuess("30");
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 30");
    EXPECT_EQ(EntryText(), "30");

    // With the panel up, the covered button still answers the keyboard.
    OpenPanel();
    Enter("70");
    // Space goes straight to Button1's widget, as a click at its place would land on the panel.
    WithMessageBoxes([] { QTest::keyClick(Form1->Button1->Handle(), Qt::Key_Space); });
    EXPECT_EQ(ResultLine(), "Мое число меньше, чем 70");
    EXPECT_EQ(EntryText(), "70");
    // This second toggle checks the option again while the panel is still open, so 60 is cleared
    // where 30 and 70 stayed.
    ToggleOption();
    Enter("60");
    WithMessageBoxes([] { QTest::keyClick(Form1->Button1->Handle(), Qt::Key_Space); });
    EXPECT_EQ(EntryText(), "") << "the option is read whether the panel is shown or not";
}

TEST_F(Game, WithTheOptionClearedPlayAgainEvaluatesTheSameNumber)
{
    PlanSecret(50);
    // The secrets are used in turn: 50 is hit by the first guess, and the entry left behind is
    // then judged against 75.
    PlanSecret(75);
    OpenPanel();
    ToggleOption();
    ClosePanel();
    TryGuess("50");
    ASSERT_EQ(ButtonCaption(), "Сыграть еще!");
    EXPECT_EQ(EntryText(), "50");
    // One press both starts the new round and evaluates the 50 still in the entry, so Attempts
    // reaches 2.
    EXPECT_TRUE(Press().empty());
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 50") << "the same number, against the new secret";
    EXPECT_EQ(Attempts, 2);
}

TEST_F(Game, TheShownPanelTakesTheFocusToItsCheckBoxAndGivesItBack)
{
    for (TWinControl* HadIt : {static_cast<TWinControl*>(Form1->Edit1), static_cast<TWinControl*>(Form1->Button1)}) {
        HadIt->Handle()->setFocus();
        OpenPanel();
        // The focus is waited for, since it may move only once the event loop has run.
        EXPECT_TRUE(QTest::qWaitFor([] { return Form1->CheckBox1->Handle()->hasFocus(); })) << HadIt->Name;
        ClosePanel();
        EXPECT_TRUE(QTest::qWaitFor([HadIt] { return HadIt->Handle()->hasFocus(); })) << HadIt->Name;
    }
}
