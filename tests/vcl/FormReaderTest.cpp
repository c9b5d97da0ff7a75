/*
 * Feeds form descriptions to TFormReader and checks both what it builds and what it refuses. The
 * tests on the FormReader fixture take a form that is already built and look at the Qt widgets
 * behind its controls, so a wrong value shows wherever it was lost between the text and the
 * widget. The later tests use small forms of their own, whose Published tables tell the reader
 * which fields and handlers a description can name. A refusal comes as an EReadError with a
 * source, a line and a column; the table of broken descriptions pins the position exactly and the
 * message by a part of its text.
 */
#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

// An empty subclass gives these tests a suite name of their own and keeps the fixture's Form.
class FormReader : public WithTestForm {};

TEST_F(FormReader, BuildsEveryKindOfValueIntoTheWidgets)
{
    EXPECT_EQ(Form->Name, "TestForm");
    EXPECT_EQ(Shown(Form), "It's Кубрель"); // '' and #codes joined with UTF-8
    // The frame is compared, not the client area, so a window frame's margins count towards the
    // 320 by 240.
    EXPECT_EQ(Form->Handle()->frameGeometry(), QRect(40, 30, 320, 240));

    // qobject_cast gives null for a widget of another class, so the assertion after it both checks
    // the class and guards the lines that use the pointer.
    auto* Title = qobject_cast<QLabel*>(Form->Title->Handle());
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->text(), "Привет, мир");
    EXPECT_EQ(Title->font().family(), "Comic Sans MS");
    // Qt answers -1 here for a font sized in points, so this also checks that the height was set
    // in pixels.
    EXPECT_EQ(Title->font().pixelSize(), 20);
    EXPECT_TRUE(Title->font().bold());
    EXPECT_EQ(Title->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
    // A QFont keeps no character set, so this value is read back from the control's own Font.
    EXPECT_EQ(Form->Title->Font().Charset, RUSSIAN_CHARSET);
    EXPECT_EQ(Title->pos(), QPoint(8, 4));

    // What a control does not give it takes from its form.
    auto* Plain = qobject_cast<QLabel*>(Form->Plain->Handle());
    EXPECT_EQ(Plain->font().family(), "MS Sans Serif");
    EXPECT_EQ(Plain->font().pixelSize(), 11);
    EXPECT_FALSE(Plain->font().bold());
    EXPECT_EQ(Plain->palette().color(QPalette::Window), QColor(Qt::white));

    auto* Entry = qobject_cast<QLineEdit*>(Form->Entry->Handle());
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->text(), "typed");
    EXPECT_EQ(Entry->pos(), QPoint(8, 40));

    auto* Inner = qobject_cast<QPushButton*>(Form->Inner->Handle());
    ASSERT_NE(Inner, nullptr);
    EXPECT_EQ(Inner->parentWidget(), Form->Box->Handle());
    // Geometry is relative to the parent widget: 10, 10 counts from the corner of Box, not of the
    // form.
    EXPECT_EQ(Inner->geometry(), QRect(10, 10, 60, 25));
    EXPECT_NE(qobject_cast<QFrame*>(Form->Box->Handle()), nullptr);

    auto* Option = qobject_cast<QCheckBox*>(Form->Option->Handle());
    ASSERT_NE(Option, nullptr);
    EXPECT_TRUE(Option->isChecked());
    // isVisibleTo asks whether Option would show if the form did, so the answer is about Option's
    // own state and not about whether the form is up.
    EXPECT_FALSE(Option->isVisibleTo(Form->Handle()));
    EXPECT_EQ(Option->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    auto* Bar = qobject_cast<QMainWindow*>(Form->Handle())->menuBar();
    // Stops the test on an empty menu bar, where front() below would have nothing to return.
    ASSERT_EQ(Bar->actions().size(), 1);
    EXPECT_EQ(Bar->actions().front()->text(), "Команда");
}

// Inner is clicked twice and Go once so that handlers bound to each other's buttons show: the
// counts would come out as 2 for Go and 1 for Inner.
TEST_F(FormReader, BindsEventsToTheFormsMethods)
{
    ClickOn(Form->Go);
    ClickOn(Form->Inner);
    ClickOn(Form->Inner);
    Choose(Form->Command);
    EXPECT_EQ(Form->GoClicks, 1);
    EXPECT_EQ(Form->InnerClicks, 2);
    EXPECT_EQ(Form->CommandClicks, 1);
}

// Starts at Entry and presses Tab three times, which goes once round the form. Box takes no focus
// itself; its place in the order passes to Inner.
TEST_F(FormReader, TabOrderFollowsTabOrderWithinEachParent)
{
    // Go (0), Entry (1), Box (2) and inside it Inner (0); Option (3) is hidden.
    QWidget* Focus = Form->Entry->Handle();
    Focus->setFocus();
    QTest::keyClick(Focus, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->Inner->Handle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After Inner comes Option (3), which is hidden and so passed over, and the order wraps round
    // to Go (0).
    EXPECT_EQ(QApplication::focusWidget(), Form->Go->Handle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form->Entry->Handle());
}

// The test moves no focus itself, so what it finds is where showing the form put it.
TEST_F(FormReader, FirstControlInTabOrderHasTheFocusWhenShown)
{
    EXPECT_EQ(QApplication::focusWidget(), Form->Go->Handle());
}

namespace {

struct TBrokenDescription {
    const char* Why;
    const char* Text;
    // Line and column both count from 1.
    int Line;
    int Column;
    // Only a part of the expected message; the test looks for it anywhere in the error's text.
    const char* Message;
};

// The form these describe has three fields, Go: TButton, Item: TMenuItem and Bar: TMainMenu, and
// one handler.
class TTinyForm : public TForm {
public:
    // The fields start null and are filled by the reader through the table below.
    TButton* Go = nullptr;
    TMenuItem* Item = nullptr;
    TMainMenu* Bar = nullptr;
    void GoClick(TObject*) {}
    explicit TTinyForm(TComponent* Owner) : TForm(Owner) {}
    // Ties the names in a description to this object's members. The class name here must be the
    // one in the description's first line, and an object must be of its field's class: Go given as
    // a TEdit is refused.
    TPublishedTable Published() override
    {
        return {"TTinyForm",
                {Field("Go", Go), Field("Item", Item), Field("Bar", Bar)},
                {Method("GoClick", &TTinyForm::GoClick)}};
    }
};

const TBrokenDescription BrokenDescriptions[] = {
    {"unterminated string", "object F: TTinyForm\n  Caption = 'abc\n  object Go: TButton\n  end\nend", 2, 13,
     "no closing quote"},
    {"missing end", "object F: TTinyForm\n  object Go: TButton\n  end\n", 4, 1, "object F (line 1) has no \"end\""},
    {"text after the end", "object F: TTinyForm\n  object Go: TButton\n  end\nend\nend", 5, 1, "after the form's"},
    {"no object keyword", "F: TTinyForm\nend", 1, 1, "expected \"object Name: TClass\""},
    {"unknown class", "object F: TTinyForm\n  object Go: TFancyButton\n  end\nend", 2, 3,
     "unknown class TFancyButton; a form can hold TButton"},
    {"unknown property", "object F: TTinyForm\n  Colour = clWhite\n  object Go: TButton\n  end\nend", 2, 3,
     "TTinyForm has no property Colour"},
    {"unknown nested property", "object F: TTinyForm\n  object Go: TButton\n    Font.Size = 8\n  end\nend", 3, 5,
     "TButton has no property Font.Size"},
    {"number for a string", "object F: TTinyForm\n  Caption = 5\n  object Go: TButton\n  end\nend", 2, 13,
     "expected a quoted string"},
    {"string for a number", "object F: TTinyForm\n  Left = 'x'\n  object Go: TButton\n  end\nend", 2, 10,
     "expected a whole number"},
    {"unknown colour", "object F: TTinyForm\n  Color = clChartreuse\n  object Go: TButton\n  end\nend", 2, 11,
     "unknown colour clChartreuse; known colours are clBtnFace"},
    {"unknown font style", "object F: TTinyForm\n  Font.Style = [fsBold, fsWavy]\n  object Go: TButton\n  end\nend",
     2, 16, "unknown font style fsWavy"},
    {"positive font height", "object F: TTinyForm\n  Font.Height = 11\n  object Go: TButton\n  end\nend", 2, 17,
     "Font.Height must be from -1000 to -1"},
    {"font height beyond any screen", "object F: TTinyForm\n  Font.Height = -2147483648\n  object Go: TButton\n  end\nend",
     2, 17, "Font.Height must be from -1000 to -1"},
    {"form's place beyond Qt's reach", "object F: TTinyForm\n  Left = -2147483648\n  object Go: TButton\n  end\nend",
     2, 10, "Left must be from -16777215 to 16777215 pixels"},
    {"form's top beyond Qt's reach", "object F: TTinyForm\n  Top = 2147483647\n  object Go: TButton\n  end\nend", 2, 9,
     "Top must be from -16777215 to 16777215 pixels"},
    {"control's place beyond Qt's reach",
     "object F: TTinyForm\n  object Go: TButton\n    Left = 2147483647\n    Width = 2\n  end\nend", 3, 12,
     "Left must be from -16777215 to 16777215 pixels"},
    {"width beyond Qt's largest widget", "object F: TTinyForm\n  Width = 16777216\n  object Go: TButton\n  end\nend", 2,
     11, "Width must be from 0 to 16777215 pixels"},
    {"negative height", "object F: TTinyForm\n  object Go: TButton\n    Height = -1\n  end\nend", 3, 14,
     "Height must be from 0 to 16777215 pixels"},
    {"not a boolean", "object F: TTinyForm\n  Visible = Yes\n  object Go: TButton\n  end\nend", 2, 13,
     "expected True or False"},
    {"number too large", "object F: TTinyForm\n  Left = 99999999999\n  object Go: TButton\n  end\nend", 2, 10,
     "too large"},
    {"bad character code", "object F: TTinyForm\n  Caption = #55296\n  object Go: TButton\n  end\nend", 2, 13,
     "not a character"},
    {"invalid UTF-8", "object F: TTinyForm\n  Caption = '\xff'\n  object Go: TButton\n  end\nend", 2, 14,
     "not valid UTF-8"},
    {"stray character", "object F: TTinyForm\n  Left = 1;\n  object Go: TButton\n  end\nend", 2, 11,
     "unexpected character"},
    {"field the form lacks", "object F: TTinyForm\n  object Go: TButton\n  end\n  object Stop: TButton\n  end\nend", 4,
     3, "TTinyForm has no field Stop"},
    {"field of another class", "object F: TTinyForm\n  object Go: TEdit\n  end\nend", 2, 3,
     "the field Go of TTinyForm is not of class TEdit"},
    {"field with no object", "object F: TTinyForm\nend", 1, 1, "has a field Go but the description has no object"},
    {"handler the form lacks", "object F: TTinyForm\n  object Go: TButton\n    OnClick = GoDoubleClick\n  end\nend", 3,
     15, "TTinyForm has no handler GoDoubleClick"},
    {"menu that is no menu", "object F: TTinyForm\n  Menu = Go\n  object Go: TButton\n  end\nend", 2, 10,
     "Menu must name a TMainMenu"},
    {"reference to nothing", "object F: TTinyForm\n  Menu = Nowhere\n  object Go: TButton\n  end\nend", 2, 10,
     "no object named Nowhere"},
    {"duplicate name", "object F: TTinyForm\n  object Go: TButton\n  end\n  object Go: TButton\n  end\nend", 4, 3,
     "a second object named Go"},
    {"menu item outside a menu", "object F: TTinyForm\n  object Item: TMenuItem\n  end\nend", 2, 3,
     "a menu item can only be placed in a main menu"},
    {"main menu inside a control",
     "object F: TTinyForm\n  object Go: TButton\n    object Bar: TMainMenu\n    end\n  end\nend", 3, 5,
     "a main menu can only be placed on a form"},
    {"description of another form", "object F: TOtherForm\nend", 1, 1, "of class TOtherForm, not of TTinyForm"},
    {"other resolution", "object F: TTinyForm\n  PixelsPerInch = 120\n  object Go: TButton\n  end\nend", 2, 19,
     "96 pixels per inch"},
};

} // namespace

TEST(FormReaderErrors, NameTheDescriptionLineAndColumn)
{
    for (const TBrokenDescription& Case : BrokenDescriptions) {
        SCOPED_TRACE(Case.Why);
        // Each case gets a new form, so objects built before one refusal cannot turn up as
        // duplicates or filled fields in the next case.
        TTinyForm Form(nullptr);
        try {
            TFormReader::ReadText(Form, Case.Text, "TTINYFORM");
            // Reached only when ReadText returns, since a refusal leaves by the exception.
            ADD_FAILURE() << "the description was accepted";
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Source, "TTINYFORM");
            EXPECT_EQ(E.Where.Line, Case.Line);
            EXPECT_EQ(E.Where.Column, Case.Column);
            EXPECT_NE(E.Message.find(Case.Message), String::npos) << E.Message;
            const String Prefix = "TTINYFORM, line " + std::to_string(Case.Line) + ", column ";
            EXPECT_EQ(E.Message.rfind(Prefix, 0), 0u) << E.Message;
        }
    }
}

namespace {

// Publishes a single field, so a description that gives only Go is complete and can be accepted.
// TTinyForm would also need objects for Item and Bar.
class TOneButtonForm : public TForm {
public:
    TButton* Go = nullptr;
    explicit TOneButtonForm(TComponent* Owner) : TForm(Owner) {}
    TPublishedTable Published() override { return {"TOneButtonForm", {Field("Go", Go)}, {}}; }
};

} // namespace

namespace {

// A class of the program's own, registered as the layer's units register theirs.
class TGauge : public TPanel {
public:
    using TPanel::TPanel;
};
// Constructing this object does the registering. At namespace scope that happens before the tests
// run, so the name TGauge is known by the time a description uses it.
const TRegisteredClass<TGauge> GaugeClass("TGauge");

// Its field has the registered class as its type, so reading must build a TGauge and not just some
// panel.
class TGaugeForm : public TForm {
public:
    TGauge* Level = nullptr;
    explicit TGaugeForm(TComponent* Owner) : TForm(Owner) {}
    TPublishedTable Published() override { return {"TGaugeForm", {Field("Level", Level)}, {}}; }
};

} // namespace

// Checks the registry from three sides: a registered class can be built, an unknown one is
// answered with the list of known names, and a name cannot be taken twice.
TEST(FormClasses, EveryRegisteredClassCanBeNamedAndOnlyOnce)
{
    TGaugeForm Form(nullptr);
    TFormReader::ReadText(Form, "object F: TGaugeForm\n  object Level: TGauge\n    Width = 30\n  end\nend",
                          "TGAUGEFORM");
    ASSERT_NE(Form.Level, nullptr);
    EXPECT_EQ(Form.Level->Width(), 30);
    EXPECT_EQ(Form.Level->Parent(), &Form);

    try {
        TGaugeForm Other(nullptr);
        // TDial is not registered, so the error has to list the classes that are. The loop below
        // looks for TGauge among the layer's own, which shows that the list comes from the
        // registry.
        TFormReader::ReadText(Other, "object F: TGaugeForm\n  object Level: TDial\n  end\nend", "TGAUGEFORM");
        ADD_FAILURE() << "an unknown class was accepted";
    } catch (const EReadError& E) {
        for (const char* Name :
             {"TButton", "TCheckBox", "TEdit", "TGauge", "TLabel", "TMainMenu", "TMenuItem", "TPanel"})
            EXPECT_NE(E.Message.find(Name), String::npos) << Name << " is not among " << E.Message;
    }

    try {
        // The refusal is thrown while Again is being constructed, so the line after it runs only
        // if the second registration was accepted.
        const TRegisteredClass<TGauge> Again("TGauge");
        ADD_FAILURE() << "a class was registered twice";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, "the class TGauge is registered twice for form descriptions");
    }
}

// The accepting side of the range cases in BrokenDescriptions: 16777215 is taken here and a width
// of 16777216 is refused there. Positions may be negative down to the same limit, while sizes
// start at 0.
TEST(FormReaderErrors, AcceptGeometryUpToQtsLimits)
{
    TOneButtonForm Form(nullptr);
    TFormReader::ReadText(Form,
                          "object F: TOneButtonForm\n  Left = -16777215\n  Top = 16777215\n  Width = 16777215\n"
                          "  object Go: TButton\n    Left = 16777215\n    Top = -16777215\n    Height = 16777215\n"
                          "    Width = 0\n  end\nend",
                          "TONEBUTTONFORM");
    EXPECT_EQ(Form.Left(), -16777215);
    EXPECT_EQ(Form.Top(), 16777215);
    EXPECT_EQ(Form.Width(), 16777215);
    // The form's numbers above are read back through the layer; the button's are read from its Qt
    // widget, to show that Qt keeps them uncut.
    EXPECT_EQ(Form.Go->Handle()->geometry(), QRect(16777215, -16777215, 0, 16777215));
}

// The panels have no "end" and name no field of TTinyForm, so the text is wrong in other ways too.
// Expecting the nesting message checks that the depth is refused before any of those is reported.
TEST(FormReaderErrors, RefuseNestingBeyondTheLimit)
{
    String Text = "object F: TTinyForm\n";
    for (int Depth = 0; Depth < 10000; ++Depth)
        Text += "object P" + std::to_string(Depth) + ": TPanel\n";
    TTinyForm Form(nullptr);
    try {
        TFormReader::ReadText(Form, Text, "DEEP");
        FAIL() << "the description was accepted";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Where.Line, MaxDfmNesting + 1);
        EXPECT_NE(E.Message.find("nested more than"), String::npos) << E.Message;
    }
}

// The faulty value follows Cyrillic text on the same line. The first quote is column 13, the seven
// letters take 14 to 20, and Left starts at 23, which puts the quote of 'x' at 30. Counted in
// UTF-8 bytes, two for each letter, it would be 37.
TEST(FormReaderErrors, ColumnsCountCharactersNotBytes)
{
    TTinyForm Form(nullptr);
    try {
        TFormReader::ReadText(Form, "object F: TTinyForm\n  Caption = 'Кубрель' Left = 'x'\nend", "T");
        FAIL() << "the description was accepted";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Where.Line, 2);
        EXPECT_EQ(E.Where.Column, 30) << E.Message;
    }
}

TEST(FormReaderErrors, AMissingResourceSaysWhatToAdd)
{
    // CreateForm learns from the pointer's type which class to make. It starts null so that the
    // check at the end can tell whether anything was stored in it.
    TTinyForm* Form = nullptr;
    try {
        Application->CreateForm(Form);
        FAIL() << "a form was created without its description";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message.find("TTINYFORM"), String::npos) << E.Message;
        EXPECT_NE(E.Message.find("not compiled into the program"), String::npos) << E.Message;
    }
    EXPECT_EQ(Form, nullptr);
    // A failed creation must leave no half-made form with Application. This also relies on earlier
    // tests in the same process leaving no components there.
    EXPECT_TRUE(Application->Components().empty());
}
