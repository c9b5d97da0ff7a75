// What assistive technology learns of the main window through Qt's accessibility interfaces.
#include "DesktopGame.h"

#include <vcl/FormReader.h>

#include <QAccessible>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

// Qt caches one interface per widget, so two calls for the same control give the same pointer; the
// relation checks below compare pointers and rely on this. The result can be null, which only
// AccessibleName and the menu test check for.
QAccessibleInterface* Accessible(TControl* Control)
{
    return QAccessible::queryAccessibleInterface(Control->Handle());
}

// A control without an interface yields a marker text, so the comparison fails readably instead of
// crashing on null.
QString AccessibleName(TControl* Control)
{
    QAccessibleInterface* Interface = Accessible(Control);
    return Interface ? Interface->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// Qt returns pairs of interface and relation kind; Relation already filters them, so the kind is
// dropped. Control must have an interface, as it is dereferenced unchecked.
std::vector<QAccessibleInterface*> Related(TControl* Control, QAccessible::Relation Relation)
{
    std::vector<QAccessibleInterface*> Result;
    for (const auto& [Other, Kind] : Accessible(Control)->relations(Relation))
        Result.push_back(Other);
    return Result;
}

class Accessibility : public DesktopGame {};

} // namespace

TEST_F(Accessibility, TheEntryIsNamedByThePromptBesideIt)
{
    EXPECT_EQ(Form1->Label3->FocusControl, Form1->Edit1);
    EXPECT_EQ(AccessibleName(Form1->Edit1), "Введи число");
    EXPECT_EQ(Accessible(Form1->Edit1)->role(), QAccessible::EditableText);

    // Qt's relations read from the other side: the prompt is the entry's Label.
    EXPECT_EQ(Related(Form1->Edit1, QAccessible::Label), std::vector{Accessible(Form1->Label3)});
    EXPECT_EQ(Related(Form1->Label3, QAccessible::Labelled), std::vector{Accessible(Form1->Edit1)});
}

TEST_F(Accessibility, TheEntrysNameFollowsThePrompt)
{
    // Changed after the form was built, so this fails if the entry's name were a copy taken at
    // creation.
    Form1->Label3->Caption = "Твоё число, от 0 до 99";
    EXPECT_EQ(AccessibleName(Form1->Edit1), "Твоё число, от 0 до 99");
    EXPECT_EQ(Shown(Form1->Label3), "Твоё число, от 0 до 99");
}

TEST_F(Accessibility, ThePromptGivesNoKeyboardShortcut)
{
    QWidget* Button = Form1->Button1->Handle();
    // Qt matches shortcuts only in an active window; without this wait the loop could pass having
    // tried nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
    // Alt and each letter of the prompt, as an accelerator would be pressed.
    for (const QChar Letter : QStringLiteral("введичсло")) {
        // Focus goes back to the button for each letter, so one that moves it cannot spoil the
        // checks of those after it.
        Button->setFocus();
        // Qt's key code for such a letter is the code point of its capital: в (U+0432) becomes
        // U+0412.
        const auto Key = Qt::Key(Letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, Button, Key, QString(Letter), Qt::AltModifier);
        EXPECT_TRUE(Button->hasFocus()) << "Alt+" << QString(Letter).toStdString();
    }
    EXPECT_EQ(Shown(Form1->Label3), "Введи число");
}

TEST_F(Accessibility, WhatTheControlsShowIsWhatTheyAreCalled)
{
    Play(LowestNumber);
    // Set after the first guess and before the winning one, which adds one more: 41 becomes the 42
    // expected of Label6 below.
    Attempts = 41;
    Win();
    Choose(Form1->N1);

    // The entry is left out because its name comes from the prompt, not from the text it holds.
    const std::pair<TControl*, QAccessible::Role> Controls[] = {
        {Form1->Label4, QAccessible::StaticText},  {Form1->Label5, QAccessible::StaticText},
        {Form1->Label6, QAccessible::StaticText},  {Form1->Button1, QAccessible::Button},
        {Form1->Button2, QAccessible::Button},     {Form1->CheckBox1, QAccessible::CheckBox},
    };
    for (const auto& [Control, Role] : Controls) {
        EXPECT_EQ(AccessibleName(Control), Shown(Control)) << Control->Name;
        EXPECT_EQ(Accessible(Control)->role(), Role) << Control->Name;
    }
    EXPECT_EQ(AccessibleName(Form1->Label4), "       Ты угадал!");
    EXPECT_EQ(AccessibleName(Form1->Label6), "42");
    EXPECT_EQ(AccessibleName(Form1->Button1), "Сыграть еще!");
}

TEST_F(Accessibility, TheMenuCommandsAreCalledAsTheyRead)
{
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(Form1->MainMenu1->Handle());
    ASSERT_NE(Bar, nullptr);
    QStringList Names;
    for (int I = 0; I < Bar->childCount(); ++I) {
        EXPECT_EQ(Bar->child(I)->role(), QAccessible::MenuItem);
        Names << Bar->child(I)->text(QAccessible::Name);
    }
    // Comparing whole lists also catches a command that is extra, missing or out of order.
    EXPECT_EQ(Names, (QStringList{"Настройка", "Об авторе"}));
}

TEST_F(Accessibility, NoLabelHasANameOfItsOwnThatWouldSilenceItsChanges)
{
    // Qt prefers an explicit accessible name to a label's text, and QLabel then reports no name
    // change when its text is set.
    for (TLabel* Label : Labels())
        EXPECT_TRUE(Label->Handle()->accessibleName().isEmpty()) << Where(Label);
}

namespace {

class TPromptForm : public TForm {
public:
    TLabel* Prompt = nullptr;
    TEdit* Entry = nullptr;
    TLabel* Other = nullptr;

    explicit TPromptForm(TComponent* Owner) : TForm(Owner) {}

    // The names must match the objects in the descriptions below, since the reader binds by them.
    TPublishedTable Published() override
    {
        return {"TPromptForm", {Field("Prompt", Prompt), Field("Entry", Entry), Field("Other", Other)}, {}};
    }
};

// Reads a description with the prompt's FocusControl set to Target; returns what was refused.
String ReadPromptFor(const String& Target)
{
    // Application owns the form, so it outlives this function even when reading fails; the caller
    // frees it with DestroyComponents.
    auto* Form = new TPromptForm(Application);
    const String Text = "object PromptForm: TPromptForm\n"
                        "  object Prompt: TLabel\n"
                        "    Caption = 'Число'\n"
                        "    FocusControl = " + Target + "\n"
                        "  end\n"
                        "  object Entry: TEdit\n"
                        "  end\n"
                        "  object Other: TLabel\n"
                        "  end\n"
                        "end\n";
    try {
        TFormReader::ReadText(*Form, Text, "TPROMPTFORM");
    } catch (const EReadError& E) {
        return E.Message;
    }
    // Reached only when nothing was refused, so a wrongly accepted target other than Entry fails
    // here as well.
    EXPECT_EQ(Form->Prompt->FocusControl, Form->Entry);
    return {};
}

} // namespace

TEST(FocusControl, IsReadAsAControlOfTheSameFormThatTakesInput)
{
    // What the reader refuses each with, none for a control that takes input.
    const std::pair<const char*, const char*> Cases[] = {
        {"Entry", ""},
        {"Other", "TPROMPTFORM, line 4, column 20: FocusControl must name a control that takes input, such as an edit, not a label or a menu"},
        {"Nobody", "TPROMPTFORM, line 4, column 20: there is no object named Nobody in this form"},
        {"'Entry'", "TPROMPTFORM, line 4, column 20: expected the name of an object in this form"},
    };
    for (const auto& [Target, Refusal] : Cases)
        EXPECT_EQ(ReadPromptFor(Target), Refusal) << Target;
    // Frees the forms of all four cases, the refused ones included.
    Application->DestroyComponents();
}

TEST(FocusControl, ForgetsAControlThatIsDestroyed)
{
    auto* Form = new TPromptForm(Application);
    TFormReader::ReadText(*Form,
                          "object PromptForm: TPromptForm\n"
                          "  object Prompt: TLabel\n    FocusControl = Entry\n  end\n"
                          "  object Entry: TEdit\n  end\n"
                          "  object Other: TLabel\n  end\n"
                          "end\n",
                          "TPROMPTFORM");
    // The form and its prompt live on, so the prompt would be left with a dangling pointer if
    // destruction did not clear it.
    delete Form->Entry;
    EXPECT_EQ(Form->Prompt->FocusControl, nullptr);
    Application->DestroyComponents();
}
