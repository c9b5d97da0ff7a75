/*
 * Checks the built window against a fixed design and its behaviour before the first guess. The
 * first test walks a table of expected controls, then checks by hand what the table has no column
 * for: texts, frame style and stacking order. The later tests look at the menu bar, the state at
 * start, the tab order and the keys that must not press a button. Each test goes through Handle()
 * to the Qt widgets behind Form1, so it compares what Qt holds.
 */
#include "GameFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Purple(0x80, 0x00, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);

// One expected control. An unset Size, Ink or Background means that the property goes unchecked
// for this row, not that it must be absent.
struct TControlRow {
    const char* Name;
    // Called inside the loop, so the pointer is read under the row's trace name and a derived
    // control converts to TControl* on return.
    std::function<TControl*()> Control;
    const char* QtClass;
    std::function<TControl*()> Parent; // null: the window
    QPoint Position;
    std::optional<QSize> Size; // none: a label, as large as its text
    const char* Face;
    int PixelHeight;
    bool Bold;
    std::optional<QColor> Ink;
    // When set, the widget must also be filling its background, since the palette colour alone
    // does not show that it is painted.
    std::optional<QColor> Background;
    bool Visible;
};

} // namespace

TEST_F(Game, TheWindowIsBuiltAsDesigned)
{
    // The cast gives null for any other kind of widget, and the assertion then ends the test
    // before the pointer is used.
    QMainWindow* Window = qobject_cast<QMainWindow*>(Form1->Handle());
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->windowTitle(), "Кубрель");
    // Frame geometry counts the title bar and borders, where the window system draws them, so this
    // is the outer size.
    EXPECT_EQ(Window->frameGeometry(), QRect(177, 134, 544, 356));
    EXPECT_EQ(Form1->ClientHandle()->palette().color(QPalette::Window), White);

    // Taken from the running application, so rows without a colour of their own follow the palette
    // in force instead of a fixed value.
    const QColor Text = QApplication::palette().color(QPalette::WindowText);
    const auto Panel = [] { return static_cast<TControl*>(Form1->Panel1); };
    // Positions count from the parent's corner. Button2 at (136, 128) in Panel1 at (56, 48)
    // therefore appears at (192, 176) in the client area. CheckBox1 only lies over the panel: its
    // parent is the client area, so hiding Panel1 does not hide it.
    const TControlRow Rows[] = {
        {"Label1", [] { return Form1->Label1; }, "QLabel", {}, {80, 3}, {}, "Comic Sans MS", 27, false, Purple, White, true},
        {"Label2", [] { return Form1->Label2; }, "QLabel", {}, {113, 43}, {}, "Comic Sans MS", 27, false, Purple, White, true},
        {"Label3", [] { return Form1->Label3; }, "QLabel", {}, {91, 115}, {}, "MS Sans Serif", 19, false, Text, White, true},
        {"Label4", [] { return Form1->Label4; }, "QLabel", {}, {56, 192}, {}, "Comic Sans MS", 32, false, Text, White, true},
        {"Label5", [] { return Form1->Label5; }, "QLabel", {}, {64, 272}, {}, "MS Sans Serif", 19, false, Text, White, true},
        {"Label6", [] { return Form1->Label6; }, "QLabel", {}, {376, 272}, {}, "MS Sans Serif", 19, false, Text, White, true},
        {"Edit1", [] { return Form1->Edit1; }, "QLineEdit", {}, {211, 112}, {}, "MS Sans Serif", 19, true, {}, {}, true},
        {"Button1", [] { return Form1->Button1; }, "QPushButton", {}, {347, 112}, QSize(105, 33), "MS Sans Serif", 13, true, {}, {}, true},
        {"Panel1", [] { return Form1->Panel1; }, "QFrame", {}, {56, 48}, QSize(409, 209), "MS Sans Serif", 11, false, {}, {}, false},
        {"Button2", [] { return Form1->Button2; }, "QPushButton", Panel, {136, 128}, QSize(137, 57), "MS Sans Serif", 24, true, {}, {}, false},
        {"CheckBox1", [] { return Form1->CheckBox1; }, "QCheckBox", {}, {80, 64}, QSize(377, 17), "MS Sans Serif", 13, true, Text, Silver, false},
    };
    for (const TControlRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        TControl* Control = Row.Control();
        ASSERT_NE(Control, nullptr);
        QWidget* Widget = Control->Handle();
        // The class name must match exactly: a subclass with a meta-object of its own would fail
        // here, though a cast would accept it.
        EXPECT_STREQ(Widget->metaObject()->className(), Row.QtClass);
        // A row without a parent expects the client widget, not the main window itself, as that is
        // where its position is measured from.
        QWidget* Parent = Row.Parent ? Row.Parent()->Handle() : Form1->ClientHandle();
        EXPECT_EQ(Widget->parentWidget(), Parent);
        EXPECT_EQ(Widget->pos(), Row.Position);
        if (Row.Size) {
            EXPECT_EQ(Widget->size(), *Row.Size);
        }
        EXPECT_EQ(Widget->font().family(), Row.Face);
        EXPECT_EQ(Widget->font().pixelSize(), Row.PixelHeight);
        EXPECT_EQ(Widget->font().bold(), Row.Bold);
        if (Row.Ink) {
            EXPECT_EQ(Widget->palette().color(QPalette::WindowText), *Row.Ink);
        }
        if (Row.Background) {
            EXPECT_EQ(Widget->palette().color(QPalette::Window), *Row.Background);
            EXPECT_TRUE(Widget->autoFillBackground());
        }
        // Asked relative to the window, so a hidden parent in between counts: Button2 is expected
        // hidden because Panel1 is.
        EXPECT_EQ(Widget->isVisibleTo(Form1->Handle()), Row.Visible);
    }

    // Labels follow their text; the entry's height follows its font.
    const QFontMetricsF Prompt(Form1->Label3->Handle()->font());
    // Fractions are rounded up so that the text is not cut: an advance of 100.3 needs a width of
    // 101.
    EXPECT_EQ(Form1->Label3->Handle()->size(),
              QSize(std::ceil(Prompt.horizontalAdvance("Введи число")), std::ceil(Prompt.height())));
    EXPECT_EQ(Form1->Edit1->Handle()->size(), QSize(129, Form1->Edit1->Handle()->sizeHint().height()));

    // The two captions look alike but differ in their characters: U+041E U+041A here, U+004F
    // U+004B on Button2.
    EXPECT_EQ(Shown(Form1->Button1), "ОК") << "Cyrillic O and K";
    EXPECT_EQ(Shown(Form1->Button2), "OK") << "Latin O and K";
    EXPECT_EQ(Shown(Form1->CheckBox1), "Обновлять строку ввода после нажатия кнопки");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Form1->CheckBox1->Handle())->isChecked());
    auto* Frame = qobject_cast<QFrame*>(Form1->Panel1->Handle());
    EXPECT_EQ(Frame->frameShape(), QFrame::Panel);
    EXPECT_EQ(Frame->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Frame->lineWidth(), 1);
    for (TButton* Button : {Form1->Button1, Form1->Button2})
        EXPECT_FALSE(qobject_cast<QPushButton*>(Button->Handle())->isDefault());

    // Panel1 lies above the entry and Button1, CheckBox1 above the panel.
    const QObjectList& Children = Form1->ClientHandle()->children();
    // Qt paints siblings in the order of this list, later ones on top, so a smaller index means
    // lying underneath. indexOf gives -1 for a widget that is no child, which is why the parents
    // are checked first, in the loop above.
    EXPECT_LT(Children.indexOf(Form1->Edit1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Button1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Panel1->Handle()), Children.indexOf(Form1->CheckBox1->Handle()));
}

TEST_F(Game, TheMenuBarHoldsTwoCommandsWithoutShortcuts)
{
    // menuBar() creates an empty bar when the window has none, so it is the count of actions below
    // that shows the menu was built.
    QMenuBar* Bar = qobject_cast<QMainWindow*>(Form1->Handle())->menuBar();
    const QList<QAction*> Actions = Bar->actions();
    ASSERT_EQ(Actions.size(), 2);
    EXPECT_EQ(Actions[0]->text(), "Настройка");
    EXPECT_EQ(Actions[1]->text(), "Об авторе");
    for (QAction* Action : Actions) {
        EXPECT_EQ(Action->menu(), nullptr) << "a command, not a submenu";
        EXPECT_TRUE(Action->shortcut().isEmpty());
    }
    // Compares the places on the screen as well, since the order in the list alone does not show
    // how the bar lays them out.
    EXPECT_LT(Bar->actionGeometry(Actions[0]).left(), Bar->actionGeometry(Actions[1]).left());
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
    // Hidden top-level widgets may exist; only a visible one other than the main window fails.
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible()) {
            EXPECT_EQ(Window, Form1->Handle()) << Window->windowTitle().toStdString() << " is shown at start";
        }
}

TEST_F(Game, TabOrderRunsFromTheEntryToTheButton)
{
    QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1->Handle());
    // The entry and the button are the only two stops, so the second Tab wraps round to the entry.
    QTest::keyClick(Form1->Button1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Handle()) << "the hidden panel takes no focus";
}

TEST_F(Game, EnterAndEscapeInTheEntryPressNothing)
{
    // A valid number, so that a press set off by either key would be evaluated and show up in
    // Attempts and the result line.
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
