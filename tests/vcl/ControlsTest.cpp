#include "TestForms.h"
#include "support/Gui.h"
#include "support/Ink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <string>

class Controls : public WithTestForm {};

TEST_F(Controls, ALabelShowsAllOfItsTextAfterEveryChangeAndNoMoreRoom)
{
    auto* Label = qobject_cast<QLabel*>(Form->Title->Handle());
    // Growing, then shrinking back through the same texts: a label that kept an earlier size
    // would show one of them in another box. A last "y" inks the label's last column.
    const char* const Texts[] = {"", "a", "   leading blanks count fully", "Мое число меньше, чем -2147483648",
                                 "Привет, мир", "   leading blanks count fully", "a", ""};
    std::map<std::string, QSize> FirstSize;
    for (const char* Text : Texts) {
        SCOPED_TRACE(Text);
        Form->Title->Caption = Text;
        EXPECT_EQ(Label->pos(), QPoint(8, 4)) << "a label grows to the right";
        const QSize Size = FirstSize.emplace(Text, Label->size()).first->second;
        EXPECT_EQ(Label->size(), Size) << "the size follows the text, not what was shown before";
        if (*Text == '\0') {
            EXPECT_EQ(Label->width(), 0) << "an empty label takes no room";
            continue;
        }
        const TShownInk Ink = LabelInk(Label);
        EXPECT_TRUE(Ink.Shown.size() == Ink.Whole.size())
            << Label->width() << "x" << Label->height() << " shows ink " << Ink.Shown.width() << "x"
            << Ink.Shown.height() << " of its text's whole ink " << Ink.Whole.width() << "x" << Ink.Whole.height();
        // Beyond the ink a label keeps only what its font leaves around a line of text: the side
        // bearing of the last letter, the room above the tallest letter and below the deepest.
        const QFontMetricsF Font(Label->font());
        const qreal Density = Label->devicePixelRatioF();
        EXPECT_LE(Label->width() * Density - (Ink.Shown.right() + 1), Font.averageCharWidth() / 2 * Density)
            << "room after the text";
        EXPECT_LE(Label->height(), std::ceil(Font.lineSpacing())) << "one line";
    }
}

TEST_F(Controls, AnEntryGrowsAndShrinksWithItsFontAndShowsItsTextWhole)
{
    auto* Entry = qobject_cast<QLineEdit*>(Form->Entry->Handle());
    Form->Go->Handle()->setFocus();
    const QString Text = QStringLiteral("Йgjy");
    const int Width = Entry->width();
    TFont Font = Form->Entry->Font();
    const int Small = Font.Height;
    std::map<int, int> FirstHeight;
    for (const int Height : {Small, -32, -19, Small}) {
        SCOPED_TRACE(Height);
        Font.Height = Height;
        Form->Entry->SetFont(Font);
        EXPECT_EQ(Entry->width(), Width) << "only the height follows the font";
        EXPECT_EQ(Entry->height(), FirstHeight.emplace(Height, Entry->height()).first->second)
            << "the height follows the font, not what was shown before";
        const TShownInk Ink = EntryInk(Entry, Text);
        EXPECT_TRUE(Ink.Shown.size() == Ink.Whole.size())
            << Entry->width() << "x" << Entry->height() << " shows ink " << Ink.Shown.width() << "x"
            << Ink.Shown.height() << " of the text's whole ink " << Ink.Whole.width() << "x" << Ink.Whole.height();
    }
    EXPECT_LT(FirstHeight[Small], FirstHeight[-19]);
    EXPECT_LT(FirstHeight[-19], FirstHeight[-32]);
}

TEST_F(Controls, AWindowedControlCoversALabelBeneathIt)
{
    // The label is created before the panel; move it under the panel and give it a loud colour.
    Form->Plain->SetBounds(20, 80, 0, 0);
    Form->Plain->SetColor(clPurple);
    Form->Plain->Caption = "HIDDEN UNDER THE PANEL";
    const QImage Shot = Form->ClientHandle()->grab().toImage();
    const QRect Label = Form->Plain->Handle()->geometry();
    const QRect Panel = Form->Box->Handle()->geometry();
    // Without this overlap the pixel check below would pass and prove nothing.
    ASSERT_TRUE(Panel.contains(Label.center()));
    EXPECT_NE(Shot.pixelColor(Label.center() + QPoint(2, 0)), QColor(0x80, 0x00, 0x80));

    // Outside the panel the same label shows.
    Form->Plain->SetBounds(8, 150, 0, 0);
    const QImage Uncovered = Form->ClientHandle()->grab().toImage();
    EXPECT_EQ(Uncovered.pixelColor(Form->Plain->Handle()->geometry().topLeft() + QPoint(1, 1)),
              QColor(0x80, 0x00, 0x80));
}

TEST_F(Controls, AnEntryHoldsTheClassic32767UnitsAndKeepsTheStartOfMore)
{
    const String Longest(32'767, '7');
    Form->Entry->Text = Longest;
    EXPECT_EQ(String(Form->Entry->Text), Longest);
    // Two units over the limit, 32,769 in all: the 89 at the end is dropped. The digits are ASCII,
    // so the bytes of String and the units of QLineEdit give the same count.
    Form->Entry->Text = Longest + "89";
    EXPECT_EQ(String(Form->Entry->Text), Longest);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Form->Entry->Handle())->text().size(), 32'767);
}

TEST_F(Controls, VisibleHidesAndShowsEachControlByItself)
{
    Form->Box->Visible = false;
    EXPECT_FALSE(Form->Box->Handle()->isVisible());
    EXPECT_FALSE(Form->Inner->Handle()->isVisible());
    // Visible is the control's own setting, while isVisible() of the widget is false as well when
    // a parent is hidden. So showing the panel brings Inner back without touching it.
    EXPECT_TRUE(Form->Inner->Visible) << "the child keeps its own state";
    Form->Box->Visible = true;
    EXPECT_TRUE(Form->Inner->Handle()->isVisible());
}

TEST_F(Controls, EnterPressesTheFocusedButtonButNotFromTheEntry)
{
    Form->Entry->Handle()->setFocus();
    QTest::keyClick(Form->Entry->Handle(), Qt::Key_Return);
    EXPECT_EQ(Form->GoClicks, 0);
    Form->Go->Handle()->setFocus();
    QTest::keyClick(Form->Go->Handle(), Qt::Key_Return);
    QTest::keyClick(Form->Go->Handle(), Qt::Key_Space);
    // One press from Return and one from Space; the Return in the entry added none.
    EXPECT_EQ(Form->GoClicks, 2);
}

TEST_F(Controls, ASystemColourGivesWayOnlyWhereItWouldNotReadOnAFixedOne)
{
    const QColor Black(Qt::black), White(Qt::white), Purple(0x80, 0x00, 0x80);
    const QColor DarkGround(0x20, 0x23, 0x26), DarkText(0xFC, 0xFC, 0xFC);
    const auto Ink = [](TControl* Control, QPalette::ColorRole Role) { return Control->Handle()->palette().color(Role); };
    const auto Ground = [this] { return Form->ClientHandle()->palette().color(QPalette::Window); };
    const QPalette Light = QApplication::palette();
    QPalette Dark;
    for (const auto Role : {QPalette::Window, QPalette::Button})
        Dark.setColor(Role, DarkGround);
    for (const auto Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        Dark.setColor(Role, DarkText);
    Dark.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));

    // The scheme changes while the form is shown, as a desktop switching to dark does.
    QApplication::setPalette(Dark);
    // FormColour is what the form asks for, Ground what it must get; for clBtnFace the two differ
    // under the dark scheme.
    struct TRow {
        TColor FormColour;
        QColor Ground;
    };
    // A dark face cannot carry the purple title; white can, and then black text reads on it.
    for (const TRow& Row : {TRow{clWhite, White}, TRow{clBtnFace, White}}) {
        SCOPED_TRACE(Row.FormColour);
        Form->SetColor(Row.FormColour);
        EXPECT_EQ(Ground(), Row.Ground);
        EXPECT_EQ(Ink(Form->Title, QPalette::WindowText), Purple) << "a fixed colour stays as designed";
        // The scheme's FC on a ground of FF would be almost invisible, so black takes its place.
        EXPECT_EQ(Ink(Form->Plain, QPalette::WindowText), Black) << "the scheme's light text would vanish";
        EXPECT_EQ(Ink(Form->Entry, QPalette::Text), DarkText) << "the entry keeps the scheme's own field";
        EXPECT_EQ(Ink(Form->Go, QPalette::ButtonText), DarkText);
        // The panel's ground is chosen apart from the form's, so it stays dark while the form is
        // white.
        EXPECT_EQ(Form->Box->Handle()->palette().color(QPalette::Window), DarkGround) << "no fixed text on the panel";
    }

    // Back to light: the scheme's face carries the purple, and the buttons' text is dark again.
    QApplication::setPalette(Light);
    // The form still has clBtnFace from the last row, so its ground is the light scheme's button
    // colour.
    EXPECT_EQ(Ground(), Light.color(QPalette::Button));
    EXPECT_EQ(Ink(Form->Plain, QPalette::WindowText), Light.color(QPalette::WindowText));
    EXPECT_EQ(Ink(Form->Go, QPalette::ButtonText), Light.color(QPalette::WindowText));
}

// Every form follows a switch of scheme at once, not only the one shown: a hidden form of the
// application's, and forms that nobody owns, shown or not.
TEST_F(Controls, ASchemeSwitchReachesEveryFormAtOnce)
{
    const auto Read = [](TComponent* Owner, bool Show) {
        auto Other = std::make_unique<TTestForm>(Owner);
        TFormReader::ReadResource(*Other);
        if (Show)
            Other->Show();
        return Other;
    };
    std::unique_ptr<TTestForm> Others[] = {Read(Application, false), Read(nullptr, true), Read(nullptr, false)};
    const struct {
        const char* What;
        TTestForm* Shown;
    } Forms[] = {
        {"the main form", Form},
        {"a hidden form of the application's", Others[0].get()},
        {"a shown form of nobody's", Others[1].get()},
        {"a hidden form of nobody's", Others[2].get()},
    };
    const QPalette Light = QApplication::palette();
    QPalette Dark;
    for (const auto Role : {QPalette::Window, QPalette::Button})
        Dark.setColor(Role, QColor(0x20, 0x23, 0x26));
    for (const auto Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        Dark.setColor(Role, QColor(0xFC, 0xFC, 0xFC));
    // The button's text is the scheme's; the label's, on the form's fixed white, must stay dark.
    for (const QPalette& Scheme : {Dark, Light}) {
        QApplication::setPalette(Scheme);
        for (const auto& [What, Shown] : Forms) {
            SCOPED_TRACE(What);
            EXPECT_EQ(Shown->Go->Handle()->palette().color(QPalette::ButtonText), Scheme.color(QPalette::WindowText));
            EXPECT_EQ(Shown->Plain->Handle()->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
    }
}
