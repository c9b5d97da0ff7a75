/*
 * Checks the About window both as built and as opened from the main form's N2 command. The modal
 * tests give WithModalWindow two callables: the first opens About, the second works on it while it
 * is up. Game state prepared before the opening, such as a planned secret and an unpressed entry,
 * is examined afterwards to show that the game was not disturbed.
 */
#include "Described.h"
#include "GameFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include <utility>

TEST_F(Game, TheAboutWindowNamesTheAuthor)
{
    QWidget* Window = Form2->Handle();
    EXPECT_FALSE(Window->isVisible()) << "created hidden";
    EXPECT_EQ(Window->windowTitle(), "Об авторе");
    ExpectBuiltAsDescribed(Form2, "TFORM2");

    // The texts as written, which a wrong description would not show.
    const std::pair<TLabel*, const char*> Texts[] = {
        {Form2->Label1, "Это самая первая программа,"},
        {Form2->Label2, "  написанная мной на Ворлис"},
        {Form2->Label3, "Автор программы - Тарвел"},
        {Form2->Label4, "tarvel.example"},
    };
    for (const auto& [Label, Text] : Texts) {
        SCOPED_TRACE(Text);
        EXPECT_EQ(Shown(Label), Text);
        // Label4 reads like an address, so the flags are compared as a whole: no selecting, no
        // link by mouse or keyboard.
        EXPECT_EQ(qobject_cast<QLabel*>(Label->Handle())->textInteractionFlags(), Qt::NoTextInteraction)
            << "plain text, not a link";
    }
}

TEST_F(Game, AboutIsModalAndTheGameGoesOnAfterIt)
{
    PlanSecret(50);
    TryGuess("30");
    // 44 is typed but not pressed, so it must survive the modal window and then be judged against
    // the same secret: 50 is greater than 44.
    Enter("44");
    WithModalWindow([] { Choose(Form1->N2); },
                    [](QWidget* Modal) {
                        EXPECT_EQ(Modal, Form2->Handle());
                        EXPECT_TRUE(Modal->isVisible());
                        EXPECT_TRUE(QApplication::activeModalWidget() == Form2->Handle());
                        // The guess of 30 made Attempts 1; a click that got through to Button1
                        // would evaluate 44 and make it 2.
                        ClickOn(Form1->Button1);
                        EXPECT_EQ(Attempts, 1) << "the main window took a press while About was shown";
                    });
    EXPECT_FALSE(Form2->Handle()->isVisible());
    EXPECT_EQ(EntryText(), "44");
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 30");
    Press();
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 44");
}

TEST_F(Game, AboutShowsTheSameWindowEachTime)
{
    for (int Showing = 0; Showing < 3; ++Showing)
        WithModalWindow([] { Choose(Form1->N2); },
                        [](QWidget* Modal) {
                            EXPECT_EQ(Modal, Form2->Handle());
                            EXPECT_EQ(Shown(Form2->Label1), "Это самая первая программа,");
                            EXPECT_EQ(Shown(Form2->Label4), "tarvel.example");
                        });
    // The two are Form1 and Form2, created by the fixture's SetUp.
    EXPECT_EQ(Application->Components().size(), 2u) << "no window was made anew";
}

TEST_F(Game, AfterAboutFromTheKeyboardTheKeysGoToTheEntryAgain)
{
    QWindow* Window = Form1->Handle()->windowHandle();
    QTest::keyClick(Window, Qt::Key_1);
    // Alt moves the keyboard to the menu bar, Right to "Об авторе", Return chooses it.
    QTest::keyClick(Window, Qt::Key_Alt, Qt::AltModifier);
    // The result is carried out in a flag because an ASSERT inside the callback would leave only
    // the callback, not the test.
    bool Shown = false;
    WithModalWindow([&] {
        QTest::keyClick(Window, Qt::Key_Right);
        QTest::keyClick(Window, Qt::Key_Return);
    }, [&](QWidget* Modal) { Shown = Modal == Form2->Handle(); });
    ASSERT_TRUE(Shown) << "Return on \"Об авторе\" shows the About window";
    // About has just closed; a key sent before the main window is active again might not reach the
    // entry.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
    QTest::keyClick(Window, Qt::Key_2);
    EXPECT_EQ(EntryText(), "12");
}

TEST_F(Game, EscapeClosesAboutAsItsCloseBoxDoes)
{
    PlanSecret(50);
    Enter("44");
    bool Closed = false;
    WithModalWindow([] { Choose(Form1->N2); },
                    [&](QWidget* Modal) {
                        QTest::keyClick(Modal, Qt::Key_Escape);
                        // Closed stays false if the callback is not run or the window is still
                        // visible when the wait times out.
                        Closed = QTest::qWaitFor([Modal] { return !Modal->isVisible(); });
                    });
    EXPECT_TRUE(Closed) << "Escape hides the About window";
    EXPECT_FALSE(Form2->Handle()->isVisible());
    Press();
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 44");
}
