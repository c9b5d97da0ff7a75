#include "GameFixture.h"
#include "support/Description.h"
#include "support/Ink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The Qt widget each described class is shown as.
const std::map<String, const char*> QtClasses = {
    {"TLabel", "QLabel"}, {"TEdit", "QLineEdit"}, {"TButton", "QPushButton"},
    {"TPanel", "QFrame"}, {"TCheckBox", "QCheckBox"},
};

// The described colours as the light scheme shows them.
QColor Shade(const String& Name)
{
    if (Name == "clWindowText")
        return QApplication::palette().color(QPalette::WindowText);
    const std::map<String, QColor> Fixed = {
        {"clWhite", QColor(0xFF, 0xFF, 0xFF)}, {"clPurple", QColor(0x80, 0x00, 0x80)},
        {"clSilver", QColor(0xC0, 0xC0, 0xC0)},
    };
    const auto Found = Fixed.find(Name);
    if (Found == Fixed.end())
        throw std::invalid_argument("no shade known here for the colour " + Name + "; add it");
    return Found->second;
}

// The role each widget draws its text in.
QPalette::ColorRole InkRole(const QWidget* Widget)
{
    if (qobject_cast<const QLineEdit*>(Widget))
        return QPalette::Text;
    if (qobject_cast<const QPushButton*>(Widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// The value an object shows for a property: its own, or for fonts, and for a label's colour,
// that of the nearest control it is in that gives one.
const TDfmValue& Inherited(const TDfmObject& Object, const std::vector<const TDfmObject*>& Containers,
                           const char* Name)
{
    if (const TDfmValue* Own = FindProperty(Object, Name))
        return *Own;
    for (auto Container = Containers.rbegin(); Container != Containers.rend(); ++Container)
        if (const TDfmValue* Given = FindProperty(**Container, Name))
            return *Given;
    throw std::invalid_argument(Object.Name + " inherits " + Name + " from nothing described; describe it on the form");
}

// Hidden when it or one it is in is described hidden.
bool DescribedVisible(const TDfmObject& Object, const std::vector<const TDfmObject*>& Containers)
{
    const auto Hidden = [](const TDfmObject& O) {
        const TDfmValue* Visible = FindProperty(O, "Visible");
        return Visible && Visible->Text == "False";
    };
    return !Hidden(Object) && std::none_of(Containers.begin(), Containers.end(),
                                           [&](const TDfmObject* Container) { return Hidden(*Container); });
}

// What each described property is checked against here, or the test that checks it.
const std::set<String> ShownHere = {"Caption", "Checked", "Color", "FocusControl", "Font.Color",
                                    "Font.Height", "Font.Name", "Font.Style", "Visible"};
const std::map<String, const char*> CheckedElsewhere = {
    {"Left", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Top", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Width", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"Height", "Layout.EveryControlStandsWhereItsDescriptionPutsIt"},
    {"TabOrder", "Game.TabOrderRunsFromTheEntryToTheButton"},
    {"Menu", "Game.TheMenuBarHoldsTwoCommandsWithoutShortcuts"},
    {"OnClick", "the tests that press buttons and choose commands"},
    {"Font.Charset", "nothing: text is Unicode, every face gets its Cyrillic anyway"},
    {"PixelsPerInch", "nothing: places are pixels at 96 dpi"},
};

} // namespace

TEST_F(Game, TheWindowIsBuiltAsItsDescriptionSays)
{
    QMainWindow* Window = qobject_cast<QMainWindow*>(Form1->Handle());
    ASSERT_NE(Window, nullptr);
    const TDfmObject Root = CompiledDescription("TFORM1");
    EXPECT_EQ(Window->windowTitle(), QString::fromStdString(FindProperty(Root, "Caption")->Text));
    EXPECT_EQ(Form1->ClientHandle()->palette().color(QPalette::Window), Shade(FindProperty(Root, "Color")->Text));

    std::set<const TComponent*> Described;
    std::vector<const TDfmObject*> Containers{&Root};
    const std::function<void(const TDfmObject&)> Check = [&](const TDfmObject& Object) {
        SCOPED_TRACE(Object.Name);
        for (const TDfmProperty& Property : Object.Properties) {
            EXPECT_TRUE(ShownHere.contains(Property.Name) || CheckedElsewhere.contains(Property.Name))
                << "nothing checks what " << Property.Name << " shows: add a check";
        }
        TComponent* Component = Form1->FindComponent(Object.Name);
        ASSERT_NE(Component, nullptr) << "the window has no control of the described name";
        if (auto* Control = dynamic_cast<TControl*>(Component)) {
            QWidget* Widget = Control->Handle();
            const auto QtClass = QtClasses.find(Object.ClassName);
            ASSERT_NE(QtClass, QtClasses.end()) << "no Qt class known here for " << Object.ClassName << "; add it";
            EXPECT_STREQ(Widget->metaObject()->className(), QtClass->second);
            QWidget* Parent = Containers.size() == 1
                                  ? Form1->ClientHandle()
                                  : dynamic_cast<TControl*>(Form1->FindComponent(Containers.back()->Name))->Handle();
            EXPECT_EQ(Widget->parentWidget(), Parent);

            const QFont Font = Widget->font();
            EXPECT_EQ(Font.family().toStdString(), Inherited(Object, Containers, "Font.Name").Text);
            const int Height = Inherited(Object, Containers, "Font.Height").Integer;
            ASSERT_LT(Height, 0) << "only a character height, which is negative, is checked here";
            EXPECT_EQ(Font.pixelSize(), -Height);
            const std::vector<String>& Style = Inherited(Object, Containers, "Font.Style").Items;
            EXPECT_EQ(Font.bold(), std::find(Style.begin(), Style.end(), "fsBold") != Style.end());
            if (const TDfmValue* Ink = FindProperty(Object, "Font.Color")) {
                EXPECT_EQ(Widget->palette().color(InkRole(Widget)), Shade(Ink->Text));
            }
            // A label takes the colour of what it is on unless it is given its own.
            const TDfmValue* Colour = Object.ClassName == "TLabel" ? &Inherited(Object, Containers, "Color")
                                                                   : FindProperty(Object, "Color");
            if (Colour) {
                EXPECT_EQ(Widget->palette().color(QPalette::Window), Shade(Colour->Text));
                EXPECT_TRUE(Widget->autoFillBackground());
            }
            EXPECT_EQ(Widget->isVisibleTo(Window), DescribedVisible(Object, Containers));
            const TDfmValue* Caption = FindProperty(Object, "Caption");
            if (Caption || (!qobject_cast<QLineEdit*>(Widget) && !qobject_cast<QFrame*>(Widget))) {
                EXPECT_EQ(Shown(Control).toStdString(), Caption ? Caption->Text : String());
            }
            if (const TDfmValue* Checked = FindProperty(Object, "Checked")) {
                EXPECT_EQ(qobject_cast<QCheckBox*>(Widget)->isChecked(), Checked->Text == "True");
            }
            if (const TDfmValue* Buddy = FindProperty(Object, "FocusControl")) {
                EXPECT_EQ(qobject_cast<QLabel*>(Widget)->buddy(),
                          dynamic_cast<TControl*>(Form1->FindComponent(Buddy->Text))->Handle());
            }
        } else if (auto* Item = dynamic_cast<TMenuItem*>(Component)) {
            EXPECT_EQ(Item->Handle()->text().toStdString(), FindProperty(Object, "Caption")->Text);
        }
        Described.insert(Component);
        Containers.push_back(&Object);
        for (const TDfmObject& Child : Object.Children)
            Check(Child);
        Containers.pop_back();
    };
    for (const TDfmObject& Object : Root.Children)
        Check(Object);
    for (const TComponent* Component : Form1->Components()) {
        EXPECT_TRUE(Described.contains(Component)) << Component->Name << " is not described";
    }

    // What the description cannot say wrongly without these noticing.
    EXPECT_EQ(Window->windowTitle(), "Кубрель");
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
    EXPECT_LT(Children.indexOf(Form1->Edit1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Button1->Handle()), Children.indexOf(Form1->Panel1->Handle()));
    EXPECT_LT(Children.indexOf(Form1->Panel1->Handle()), Children.indexOf(Form1->CheckBox1->Handle()));
}

TEST_F(Game, TheInvitationAndWhatIsTypedAreShownWhole)
{
    const TShownInk Invitation = LabelInk(qobject_cast<QLabel*>(Form1->Label3->Handle()));
    EXPECT_TRUE(Invitation.Shown.size() == Invitation.Whole.size())
        << "\"" << Shown(Form1->Label3).toStdString() << "\" shows ink " << Invitation.Shown.width() << "x"
        << Invitation.Shown.height() << " of " << Invitation.Whole.width() << "x" << Invitation.Whole.height();
    // The tallest and the deepest a typed number goes, with the letters a mistyped one may hold.
    Form1->Button1->Handle()->setFocus();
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
    ASSERT_EQ(Actions.size(), 2);
    EXPECT_EQ(Actions[0]->text(), "Настройка");
    EXPECT_EQ(Actions[1]->text(), "Об авторе");
    for (QAction* Action : Actions) {
        EXPECT_EQ(Action->menu(), nullptr) << "a command, not a submenu";
        EXPECT_TRUE(Action->shortcut().isEmpty());
    }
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
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible()) {
            EXPECT_EQ(Window, Form1->Handle()) << Window->windowTitle().toStdString() << " is shown at start";
        }
}

TEST_F(Game, TabOrderRunsFromTheEntryToTheButton)
{
    QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Button1->Handle());
    QTest::keyClick(Form1->Button1->Handle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1->Handle()) << "the hidden panel takes no focus";
}

TEST_F(Game, EnterAndEscapeInTheEntryPressNothing)
{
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
