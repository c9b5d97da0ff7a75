#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <memory>

class Controls : public WithTestForm {};

TEST_F(Controls, ALabelIsAlwaysAsLargeAsItsText)
{
    auto* Label = qobject_cast<QLabel*>(Form->Title->Handle());
    const QFontMetricsF Metrics(Label->font());
    for (const char* Text : {"", "a", "   leading blanks count", "Мое число меньше, чем -2147483648"}) {
        Form->Title->Caption = Text;
        const QSize Needed(std::ceil(Metrics.horizontalAdvance(QString::fromUtf8(Text))), std::ceil(Metrics.height()));
        EXPECT_EQ(Label->size(), Needed) << Text;
        EXPECT_EQ(Label->pos(), QPoint(8, 4)) << "a label grows to the right";
    }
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
    Form->Entry->Text = Longest + "89";
    EXPECT_EQ(String(Form->Entry->Text), Longest);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Form->Entry->Handle())->text().size(), 32'767);
}

TEST_F(Controls, VisibleHidesAndShowsEachControlByItself)
{
    Form->Box->Visible = false;
    EXPECT_FALSE(Form->Box->Handle()->isVisible());
    EXPECT_FALSE(Form->Inner->Handle()->isVisible());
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
        EXPECT_EQ(Ink(Form->Plain, QPalette::WindowText), Black) << "the scheme's light text would vanish";
        EXPECT_EQ(Ink(Form->Entry, QPalette::Text), DarkText) << "the entry keeps the scheme's own field";
        EXPECT_EQ(Ink(Form->Go, QPalette::ButtonText), DarkText);
        EXPECT_EQ(Form->Box->Handle()->palette().color(QPalette::Window), DarkGround) << "no fixed text on the panel";
    }

    // Back to light: the scheme's face carries the purple, and the buttons' text is dark again.
    QApplication::setPalette(Light);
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
