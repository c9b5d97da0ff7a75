#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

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
