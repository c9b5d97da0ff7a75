/*
 * Checks the application object: the title it takes from a path, the boxes in which it reports
 * errors, and how the main and modal forms open, block and end. Most error tests take one path: a
 * handler throws, a click or menu choice sets it off inside WithMessageBoxes, and the boxes
 * recorded there are compared once they have been dismissed. The plain tests need no form or make
 * their own, while the fixture's tests work on its Form and Dialog.
 */
#include "TestForms.h"
#include "support/Gui.h"

#include <vcl/Dialogs.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

// Only the last path component counts, so dots in folder names do not cut it, and a name that
// starts with a dot leaves an empty title. A name all in capitals keeps just its first one, in
// Cyrillic as in Latin.
TEST(ApplicationTitle, IsTheExecutablesNameCutAtItsFirstDot)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"/usr/bin/kubrel", "kubrel"},
        {"kubrel", "kubrel"},
        {"/opt/games/KUBREL", "Kubrel"},
        {"/home/me/Kubrel.Game.exe", "Kubrel"},
        {"/with.dots/in.the.folder/prog", "prog"},
        {"/usr/local/bin/ИГРА.bin", "Игра"},
        {"/x/.hidden", ""},
    };
    for (const auto& [ExeName, Title] : Cases)
        EXPECT_EQ(ApplicationTitleFromExeName(ExeName), Title) << ExeName;
}

// The expected title is the test program's own file name, so renaming that program means changing
// this string and the box caption expected further down.
TEST(ApplicationTitle, ComesFromTheRunningExecutable)
{
    EXPECT_EQ(Application->Title, "vcl_tests");
}

// The period is 0x2E. A bang (0x21) and a closing bracket (0x29) sort before it and are left
// alone, while a slash (0x2F) sorts just after it and gets one, as letters do.
TEST(ErrorReport, AppendsAPeriodOnlyAfterCharactersThatSortAfterIt)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Already ends with a period.", "Already ends with a period."},
        {"Ends with a bang!", "Ends with a bang!"},
        {"Ends in brackets (see above)", "Ends in brackets (see above)"},
        {"Кончается по-русски", "Кончается по-русски."},
        {"slash/", "slash/."},
    };
    // Not a structured binding: clang before 16 lets no lambda capture one.
    for (const auto& Case : Cases) {
        const char* Message = Case.first;
        // ShowException returns once the helper has pressed OK, so the box is gone by now and only
        // its record can be examined.
        const auto Boxes = WithMessageBoxes([&] { Application->ShowException(Exception(Message)); });
        ASSERT_EQ(Boxes.size(), 1u) << Message;
        EXPECT_EQ(Boxes[0].Text, Case.second);
    }
}

// The text must come back with its tags and entity unresolved. It ends in a semicolon (0x3B),
// which sorts after the period, so one is added here too.
TEST(ErrorReport, ShowsMarkupAsTyped)
{
    const auto Boxes = WithMessageBoxes([] { Application->ShowException(Exception("<b>bold</b> &amp;")); });
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, "<b>bold</b> &amp;.");
    EXPECT_EQ(Boxes[0].Format, Qt::PlainText);
}

// The 7 before the closing quote marks the true end of the number: finding it proves that the tail
// was kept and not just more of the run of a's. The limit covers the finished text, with the
// ellipsis and the added period in it.
TEST(ErrorReport, AHugeMessageIsShortenedInTheMiddleAndTheBoxFitsTheScreen)
{
    const String Message = "'" + String(1'000'000, 'a') + "7' is not a valid integer value";
    const auto Boxes = WithMessageBoxes([&] { Application->ShowException(Exception(Message)); });
    ASSERT_EQ(Boxes.size(), 1u);
    const QString& Text = Boxes[0].Text;
    EXPECT_LE(Text.size(), static_cast<qsizetype>(MaxShownMessageLength));
    EXPECT_TRUE(Text.startsWith("'aaaa")) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith("a7' is not a valid integer value.")) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QChar(0x2026)));
    EXPECT_TRUE(Boxes[0].FitsScreen);
}

// Cut to 10 characters: 6 from the start, "…", 3 from the end; never inside what a reader sees
// as one character.
TEST(ShownMessageText, CutsALongMessageInTheMiddleBetweenCharactersAsSeen)
{
    // Lengths count code points, not UTF-16 units: a flag is two code points but four units, so
    // "🇷🇺l" just fills the three places at the end. When a cut falls inside a cluster the whole
    // cluster goes and the result is shorter than 10: in "abcdefghi🇷🇺kl" the last three code
    // points begin with half a flag, so only "kl" stays. A family at the very end leaves nothing
    // after the ellipsis.
    const struct {
        const char* What;
        const char* Message;
        const char* Shown;
    } Cases[] = {
        {"short", "short", "short"},
        {"exactly at the limit", "abcdefghij", "abcdefghij"},
        {"plain ASCII, one over", "abcdefghijk", "abcdef…ijk"},
        {"Cyrillic, counted by characters, not bytes", "абвгдежзийк", "абвгде…ийк"},
        {"Cyrillic at the limit", "абвгдежзий", "абвгдежзий"},
        {"combining accent at the end of the start", "абвгде\u0301жзийк", "абвгд…ийк"},
        {"combining accent at the start of the end", "абвгдежзи\u0301йк", "абвгде…йк"},
        {"flag at the end of the start", "abcde🇷🇺xyzuvw", "abcde…uvw"},
        {"flag at the start of the end", "abcdefghi🇷🇺kl", "abcdef…kl"},
        {"whole flag at the start of the end", "abcdefghijk🇷🇺l", "abcdef…🇷🇺l"},
        {"family joined by ZWJ at the end of the start", "abc👨‍👩‍👧defghij", "abc…hij"},
        {"family joined by ZWJ at the start of the end", "abcdefghij👨‍👩‍👧", "abcdef…"},
    };
    for (const auto& [What, Message, Shown] : Cases)
        EXPECT_EQ(ShownMessageText(Message, 10), Shown) << What;
}

// The fixture's dialog exists by now too, but it must neither take the main form's place nor show
// itself.
TEST_F(WithTestForm, TheFirstFormCreatedIsTheMainForm)
{
    EXPECT_EQ(Application->MainForm(), Form);
    EXPECT_FALSE(Dialog->Handle()->isVisible());
}

TEST_F(WithTestForm, AnErrorEscapingAHandlerIsReportedAndTheProgramGoesOn)
{
    Form->OnGo = [] { throw EConvertError("'x' is not a valid integer value"); };
    // The second press shows that the first error left the button's dispatch working. The click on
    // Inner shows that no modal state outlived the box.
    for (int Press = 1; Press <= 2; ++Press) {
        const auto Boxes = WithMessageBoxes([&] { ClickOn(Form->Go); });
        ASSERT_EQ(Boxes.size(), 1u) << "press " << Press;
        EXPECT_EQ(Boxes[0].Caption, "vcl_tests");
        EXPECT_EQ(Boxes[0].Text, "'x' is not a valid integer value.");
        EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(Boxes[0].Buttons.size(), 1);
        EXPECT_TRUE(Boxes[0].Modal);
        EXPECT_EQ(Form->GoClicks, Press);
        ClickOn(Form->Inner);
        EXPECT_EQ(Form->InnerClicks, Press) << "the window stopped answering";
    }
}

// A standard exception takes the same way as the library's own classes: its what() text is shown,
// with the period rule applied.
TEST_F(WithTestForm, AnyStandardErrorIsReportedToo)
{
    Form->OnGo = [] { throw std::runtime_error("disk on fire"); };
    const auto Boxes = WithMessageBoxes([&] { ClickOn(Form->Go); });
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, "disk on fire.");
}

// Buttons and menu items reach the application's dispatch point through their form, whoever
// owns the form.
TEST(ErrorReport, ComesFromAButtonOrAMenuItemOfAnyForm)
{
    for (TComponent* Owner : {static_cast<TComponent*>(Application), static_cast<TComponent*>(nullptr)}) {
        SCOPED_TRACE(Owner ? "form owned by Application" : "form owned by nobody");
        auto Form = std::make_unique<TTestForm>(Owner);
        TFormReader::ReadResource(*Form);
        Form->Show();
        // The clicks below are mouse events on real widgets, so the window has to be on the screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
        Form->OnGo = [] { throw EConvertError("from the button"); };
        Form->OnCommand = [] { throw EConvertError("from the menu"); };
        const std::pair<std::function<void()>, const char*> Cases[] = {
            {[&] { ClickOn(Form->Go); }, "from the button."},
            {[&] { Choose(Form->Command); }, "from the menu."},
        };
        for (const auto& [Act, Shown] : Cases) {
            const auto Boxes = WithMessageBoxes(Act);
            ASSERT_EQ(Boxes.size(), 1u) << Shown;
            EXPECT_EQ(Boxes[0].Text, Shown);
        }
        // One click each, counted although both handlers threw: the error did not make the form
        // run a handler twice.
        EXPECT_EQ(Form->GoClicks, 1);
        EXPECT_EQ(Form->CommandClicks, 1);
    }
}

namespace {

// The handlers of controls created in code rather than read from a description.
class TFailingHandlers : public TObject {
public:
    void ButtonClick(TObject*) { throw EConvertError("from a button no form owns"); }
    void ItemClick(TObject*) { throw EConvertError("from a menu item no form owns"); }
};

} // namespace

// A control reaches the application's dispatch point whoever owns it: the application or nothing,
// placed on the form itself, on a panel of it or in its menu. An error that got past it would
// leave through Qt's own code and show no box.
TEST_F(WithTestForm, AnErrorIsReportedFromAControlThatNoFormOwns)
{
    // Declared before the loop because the controls' events point at this object, which therefore
    // has to outlive them.
    TFailingHandlers Handlers;
    const struct {
        const char* What;
        TComponent* Owner;
        TWinControl* Parent; // none: a menu item in the form's menu
    } Cases[] = {
        {"button of the application's on the form", Application, Form},
        {"button of nobody's on the form", nullptr, Form},
        {"button of the application's on a panel", Application, Form->Box},
        {"button of nobody's on a panel", nullptr, Form->Box},
        {"menu item of the application's", Application, nullptr},
        {"menu item of nobody's", nullptr, nullptr},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Both are declared outside the branches because Act holds references to them and runs
        // later. They are destroyed at the end of each pass, so the next button finds its place on
        // the form free.
        std::unique_ptr<TButton> Button;
        std::unique_ptr<TMenuItem> Item;
        std::function<void()> Act;
        QString Expected;
        if (Case.Parent) {
            Button = std::make_unique<TButton>(Case.Owner);
            Button->SetParent(Case.Parent);
            Button->SetBounds(120, 10, 60, 25);
            Button->OnClick = TNotifyEvent(&Handlers, &TFailingHandlers::ButtonClick);
            Act = [&] { ClickOn(Button.get()); };
            Expected = "from a button no form owns.";
        } else {
            Item = std::make_unique<TMenuItem>(Case.Owner);
            Item->Caption = "Ещё";
            Form->Menu1->Add(Item.get());
            Item->OnClick = TNotifyEvent(&Handlers, &TFailingHandlers::ItemClick);
            Act = [&] { Choose(Item.get()); };
            Expected = "from a menu item no form owns.";
        }
        int Escaped = 0;
        // The catch sits inside the action so that an error which gets out of the click is
        // counted, and the remaining cases still run.
        const auto Boxes = WithMessageBoxes([&] {
            try {
                Act();
            } catch (const Exception&) {
                ++Escaped;
            }
        });
        EXPECT_EQ(Escaped, 0) << "the error left through Qt's code";
        // Not an assertion that stops the test, so the next line must allow for an empty list
        // before it reads the first box.
        EXPECT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes.empty() ? QString() : Boxes[0].Text, Expected);
        ClickOn(Form->Inner);
    }
    // Inner is clicked once per case, so six cases must give six clicks; a smaller count means
    // that the window was blocked after some box.
    EXPECT_EQ(Form->InnerClicks, static_cast<int>(std::size(Cases))) << "the window stopped answering";
}

TEST_F(WithTestForm, AnErrorOfNoExceptionClassIsReportedAndTheProgramGoesOn)
{
    // An int carries no message, so the box shows a fixed text instead.
    Form->OnGo = [] { throw 42; };
    for (int Press = 1; Press <= 2; ++Press) {
        const auto Boxes = WithMessageBoxes([&] { ClickOn(Form->Go); });
        ASSERT_EQ(Boxes.size(), 1u) << "press " << Press;
        EXPECT_EQ(Boxes[0].Text, "an event handler stopped on an error of unknown kind (not an exception), so what "
                                 "it was doing may be left unfinished.");
        ClickOn(Form->Inner);
        EXPECT_EQ(Form->InnerClicks, Press) << "the window stopped answering";
    }
}

TEST_F(WithTestForm, ShowModalBlocksTheMainFormUntilClosed)
{
    // Set only after ShowModal comes back. The second callback runs while that call is still
    // blocked, and closing the window afterwards is what lets it return.
    bool Returned = false;
    WithModalWindow(
        [&] {
            Dialog->ShowModal();
            Returned = true;
        },
        [&](QWidget* Modal) {
            EXPECT_EQ(Modal, Dialog->Handle());
            ClickOn(Form->Go);
            EXPECT_EQ(Form->GoClicks, 0) << "the main form took input while a modal form was shown";
        });
    EXPECT_TRUE(Returned);
    EXPECT_FALSE(Dialog->Handle()->isVisible());
    ClickOn(Form->Go);
    EXPECT_EQ(Form->GoClicks, 1);

    // Shown again, it is the same window at the same place.
    const QRect Before = Dialog->Handle()->frameGeometry();
    // Before was read with the dialog hidden again, after its first showing, so a second showing
    // that placed it anew would differ.
    WithModalWindow([&] { Dialog->ShowModal(); },
                    [&](QWidget* Modal) { EXPECT_EQ(Modal->frameGeometry(), Before); });
}

TEST_F(WithTestForm, ClosingTheMainFormEndsTheProgramEvenFromAModalForm)
{
    // The dialog comes up modally once the loop runs; closing the main form from inside it
    // must end both loops and Run.
    QTimer::singleShot(0, [this] {
        // The timer has to be set before ShowModal, which does not return until the dialog ends.
        // It fires 50 ms later in the dialog's own loop, so Close is called from inside the inner
        // of the two loops.
        QTimer::singleShot(50, [this] { Form->Close(); });
        Dialog->ShowModal();
    });
    // Run must return by itself; if either loop kept going, the test would hang here instead of
    // failing. Afterwards the application lists no components, so the checks below ask only the
    // application and leave Form and Dialog alone.
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_TRUE(Application->Components().empty());
}

TEST_F(WithTestForm, ClosingAnotherFormOnlyHidesIt)
{
    Dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog->Handle()));
    // Closes the widget itself, as the window's own close button would, rather than through the
    // form's Close. Both forms must still be listed afterwards.
    Dialog->Handle()->close();
    EXPECT_FALSE(Dialog->Handle()->isVisible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(Application->Components().size(), 2u);
}

TEST_F(WithTestForm, AnErrorWhileAnErrorBoxIsUpIsReportedOverIt)
{
    // The second round repeats the nesting to show that the first left nothing behind that changes
    // how boxes are stacked.
    for (int Round = 1; Round <= 2; ++Round) {
        SCOPED_TRACE(Round);
        const QMessageBox* Outer = nullptr;
        std::vector<TShownBox> Inner;
        WithMessageBox([] { Application->ShowException(Exception("first")); },
                       [&](QMessageBox* Box) {
                           Outer = Box;
                           // Runs while the first box is still open, so the second error is
                           // reported from within the first box's loop. Only the inner box is
                           // dismissed here, and the outer one has to stay visible.
                           Inner = WithMessageBoxes([] { Application->ShowException(Exception("second")); });
                           EXPECT_TRUE(Box->isVisible()) << "the box under it closed";
                       });
        ASSERT_EQ(Inner.size(), 1u);
        EXPECT_EQ(Inner[0].Text, "second.");
        // The second box must belong to the first one and not to the main form, or it could open
        // beneath the box that is blocking input.
        EXPECT_EQ(Inner[0].Over, Outer);
        EXPECT_EQ(Outer->text(), "first.");
    }
}
