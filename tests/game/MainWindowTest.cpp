/*
 * Checks the main window of a freshly started game, from how it is built to how the keyboard moves
 * through it. The tests reach the Qt widget behind a form's control through Handle() and compare
 * its properties, its place among its siblings or its drawn ink with literal expectations. The
 * later tests send keys straight to a widget and then read the focus, the result line and the
 * attempt count. An ASSERT stands where the lines after it would dereference a pointer or index a
 * list.
 */
#include "Described.h"
#include "GameFixture.h"
#include "support/Ink.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

TEST_F(Game, TheWindowIsBuiltAsItsDescriptionSays)
{
    QMainWindow* Window = qobject_cast<QMainWindow*>(Form1->Handle());
    ASSERT_NE(Window, nullptr);
    ExpectBuiltAsDescribed(Form1, "TFORM1");

    // What the description cannot say wrongly without these noticing.
    EXPECT_EQ(Window->windowTitle(), "Кубрель");
    // The two captions look alike on screen but hold different code points, so a mix-up of the two
    // buttons or of the keyboard layout shows only in this comparison.
    EXPECT_EQ(Shown(Form1->Button1), "ОК") << "Cyrillic O and K";
    EXPECT_EQ(Shown(Form1->Button2), "OK") << "Latin O and K";
    EXPECT_EQ(Shown(Form1->CheckBox1), "Обновлять строку ввода после нажатия кнопки");
    EXPECT_EQ(Shown(Form1->Label3), "Введи число");
    auto* Frame = qobject_cast<QFrame*>(Form1->Panel1->Handle());
    EXPECT_EQ(Frame->frameShape(), QFrame::Panel);
    EXPECT_EQ(Frame->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Frame->lineWidth(), 1);
    for (TButton* Button : {Form1->Button1, Form1->Button2})
        EXPECT_FALSE(qobject_cast<QPushButton*>(Button->Handle())->isDefault());

    // Panel1 lies above the entry and Button1, CheckBox1 above the panel.
    const QObjectList& Children = Form1->ClientHandle()->children();
    // Qt keeps children() in stacking order, the later child being drawn over the earlier ones, so
    // a smaller index means lying further below.
    EXPECT_LT(Children.indexOf(Form1->Edit1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Button1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Panel1->Handle()), Children.indexOf(Form1->CheckBox1->Handle()));
}

TEST_F(Game, TheInvitationAndWhatIsTypedAreShownWhole)
{
    const TShownInk Invitation = LabelInk(qobject_cast<QLabel*>(Form1->Label3->Handle()));
    // Only the sizes are compared: ink that is cut at an edge comes out smaller than the whole.
    EXPECT_TRUE(Invitation.Shown.size() == Invitation.Whole.size())
        << "\"" << Shown(Form1->Label3).toStdString() << "\" shows ink " << Invitation.Shown.width() << "x"
        << Invitation.Shown.height() << " of " << Invitation.Whole.width() << "x" << Invitation.Whole.height();
    // The tallest and the deepest a typed number goes, with the letters a mistyped one may hold.
    Form1->Button1->Handle()->setFocus();
    // -2147483648 is the longest decimal number of 32 bits, 11 characters with its sign.
    for (const QString& Typed : {QStringLiteral("-2147483648"), QStringLiteral("Йу"), QStringLiteral("$Fg")}) {
        const TShownInk Entry = EntryInk(qobject_cast<QLineEdit*>(Form1->Edit1->Handle()), Typed);
        EXPECT_TRUE(Entry.Shown.size() == Entry.Whole.size())
            << "\"" << Typed.toStdString() << "\" shows ink " << Entry.Shown.width() << "x" << Entry.Shown.height()
            << " of " << Entry.Whole.width() << "x" << Entry.Whole.height();
    }
}

TEST_F(Game, TheMenuBarHoldsTwoCommandsWithoutShortcuts)
{
    QMenuBar* Bar = qobject_cast<QMainWindow*>(Form1->Handle())->menuBar();
    const QList<QAction*> Actions = Bar->actions();
    // The checks below index both actions, so any other number has to end the test here.
    ASSERT_EQ(Actions.size(), 2);
    EXPECT_EQ(Actions[0]->text(), "Настройка");
    EXPECT_EQ(Actions[1]->text(), "Об авторе");
    for (QAction* Action : Actions) {
        EXPECT_EQ(Action->menu(), nullptr) << "a command, not a submenu";
        EXPECT_TRUE(Action->shortcut().isEmpty());
    }
    EXPECT_LT(Bar->actionGeometry(Actions[0]).left(), Bar->actionGeometry(Actions[1]).left());
    // The client area's origin, seen from the form's own widget, must lie exactly one menu bar
    // height down and not shifted sideways.
    EXPECT_EQ(Form1->ClientHandle()->mapTo(Form1->Handle(), QPoint(0, 0)), QPoint(0, Bar->height()))
        << "the controls' places are measured below the menu bar";
}

TEST_F(Game, AtStartOnlyTheInvitationAndTheEntryAreShown)
{
    EXPECT_EQ(ResultLine(), "");
    EXPECT_EQ(CountCaption(), "");
    EXPECT_EQ(CountNumber(), "");
    EXPECT_EQ(EntryText(), "");
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Handle());
    // topLevelWidgets() also lists windows that exist but are hidden, so only visible ones are
    // compared with the main form.
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible()) {
            EXPECT_EQ(Window, Form1->Handle()) << Window->windowTitle().toStdString() << " is shown at start";
        }
}

TEST_F(Game, TabOrderRunsFromTheEntryToTheButton)
{
    QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1->Handle());
    // The second Tab wraps round to the entry. If the hidden check box or Button2 took part in the
    // order, the focus would stop there first.
    QTest::keyClick(Form1->Button1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Handle()) << "the hidden panel takes no focus";
}

TEST_F(Game, EnterAndEscapeInTheEntryPressNothing)
{
    // 50 converts to a number, so a key that did press Button1 would show in the result line and
    // in Attempts.
    Enter("50");
    const auto Boxes = WithMessageBoxes([] {
        QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_Return);
        QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_Escape);
    });
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(ResultLine(), "");
    EXPECT_EQ(EntryText(), "50");
    EXPECT_EQ(Attempts, 0);
}
