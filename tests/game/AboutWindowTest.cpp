#include "GameFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

TEST_F(Game, TheAboutWindowNamesTheAuthor)
{
    QWidget* Window = Form2->Handle();
    EXPECT_FALSE(Window->isVisible()) << "created hidden";
    EXPECT_EQ(Window->windowTitle(), "Об авторе");
    EXPECT_EQ(Window->frameGeometry(), QRect(345, 177, 330, 180));

    struct TRow {
        TLabel* Label;
        QPoint Position;
        const char* Text;
        int PixelHeight;
        bool Bold;
        QColor Ink;
    };
    const QColor Text = QApplication::palette().color(QPalette::WindowText);
    const QColor Green(0x00, 0x80, 0x00);
    const TRow Rows[] = {
        {Form2->Label1, {5, 8}, "Это самая первая программа,", 21, true, Text},
        {Form2->Label2, {5, 40}, "  написанная мной на Ворлис", 21, true, Text},
        {Form2->Label3, {24, 88}, "Автор программы - Тарвел", 16, false, Green},
        {Form2->Label4, {72, 120}, "tarvel.example", 16, false, Green},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Text);
        auto* Label = qobject_cast<QLabel*>(Row.Label->Handle());
        ASSERT_NE(Label, nullptr);
        EXPECT_EQ(Label->text(), Row.Text);
        EXPECT_EQ(Label->pos(), Row.Position);
        EXPECT_EQ(Label->font().family(), "Comic Sans MS");
        EXPECT_EQ(Label->font().pixelSize(), Row.PixelHeight);
        EXPECT_EQ(Label->font().bold(), Row.Bold);
        EXPECT_EQ(Label->palette().color(QPalette::WindowText), Row.Ink);
        EXPECT_EQ(Label->textInteractionFlags(), Qt::NoTextInteraction) << "plain text, not a link";
    }
}

TEST_F(Game, AboutIsModalAndTheGameGoesOnAfterIt)
{
    PlanSecret(50);
    TryGuess("30");
    Enter("44");
    WithModalWindow([] { Choose(Form1->N2); },
                    [](QWidget* Modal) {
                        EXPECT_EQ(Modal, Form2->Handle());
                        EXPECT_TRUE(Modal->isVisible());
                        EXPECT_TRUE(QApplication::activeModalWidget() == Form2->Handle());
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
    EXPECT_EQ(Application->Components().size(), 2u) << "no window was made anew";
}

TEST_F(Game, AfterAboutFromTheKeyboardTheKeysGoToTheEntryAgain)
{
    QWindow* Window = Form1->Handle()->windowHandle();
    QTest::keyClick(Window, Qt::Key_1);
    // Alt moves the keyboard to the menu bar, Right to "Об авторе", Return chooses it.
    QTest::keyClick(Window, Qt::Key_Alt, Qt::AltModifier);
    bool Shown = false;
    WithModalWindow([&] {
        QTest::keyClick(Window, Qt::Key_Right);
        QTest::keyClick(Window, Qt::Key_Return);
    }, [&](QWidget* Modal) { Shown = Modal == Form2->Handle(); });
    ASSERT_TRUE(Shown) << "Return on \"Об авторе\" shows the About window";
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
                        Closed = QTest::qWaitFor([Modal] { return !Modal->isVisible(); });
                    });
    EXPECT_TRUE(Closed) << "Escape hides the About window";
    EXPECT_FALSE(Form2->Handle()->isVisible());
    Press();
    EXPECT_EQ(ResultLine(), "Мое число больше, чем 44");
}
