// The error box says exactly the message: on the screen, to assistive technology, and when it is
// selected and copied. Only a message too long to show is shortened, and the same way for all.
#include "GameFixture.h"

#include <vcl/desktop/Style.h>

#include <QApplication>
#include <QStyleFactory>

#include <functional>

namespace {

const QString Reason = QStringLiteral("' is not a valid integer value.");

QString Repeated(const QString& Piece, qsizetype Length)
{
    QString Text;
    while (Text.size() < Length)
        Text += Piece;
    Text.truncate(Length);
    return Text;
}

} // namespace

TEST_F(Game, TheErrorBoxTextIsTheMessageAsReadAndAsCopied)
{
    const QString Whole = QStringLiteral("(whole)");
    const struct {
        const char* What;
        QString Entry;
        QString Expected; // Whole: the message as it is
    } Cases[] = {
        {"short", "abc", Whole},
        {"long, one run of nines", QString(251, u'9'), Whole},
        {"Cyrillic", Repeated("Кубрель", 120), Whole},
        {"mixed scripts, no blanks", Repeated("ЁжX9_$ü中😀-", 200), Whole},
        // 200 characters from the start, 99 from the end.
        {"shortened", Repeated("число guess ", 2000),
         "'" + Repeated("число guess ", 199) + "…" + "число guess число guess число guess число guess число guess число gu" +
             Reason},
        {"short again, after the long ones", "abc", Whole},
    };
    std::vector<TShownBox> Shown;
    for (const auto& [What, Entry, ExpectedText] : Cases) {
        SCOPED_TRACE(What);
        // Pasted, as such texts mostly arrive, so that characters beyond the keyboard's get there too.
        PasteText(Form1->Edit1, Entry);
        ASSERT_EQ(EntryText(), Entry);
        const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); }, true);
        ASSERT_EQ(Boxes.size(), 1u);
        const QString Expected = ExpectedText == Whole ? "'" + Entry + Reason : ExpectedText;
        EXPECT_EQ(Boxes[0].Text, Expected);
        EXPECT_EQ(Boxes[0].Spoken, Expected) << "assistive technology reads the message, nothing else";
        EXPECT_FALSE(Boxes[0].TextTakesFocus) << "Orca 51 reads no label that takes the focus as a dialog opens";
        EXPECT_EQ(Boxes[0].Copied, Expected) << "a copy gives the message, nothing else";
        EXPECT_TRUE(Boxes[0].FitsScreen);
        EXPECT_EQ(Boxes[0].Over, Form1->Handle());
        EXPECT_EQ(EntryText(), Entry);
        Shown.push_back(Boxes[0]);
    }
    // Closed boxes may stay for a screen reader still asking about them, but hidden, and two at
    // most; a short message after long ones gets the box a first one gets.
    const auto Kept = Form1->Handle()->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly);
    EXPECT_LE(Kept.size(), 2) << "closed error boxes pile up";
    for (const QMessageBox* Box : Kept)
        EXPECT_FALSE(Box->isVisible());
    EXPECT_EQ(Shown.back().Size, Shown.front().Size);
}

// A desktop can switch its widget style while a box is up; Qt's message box then gives its text
// the new style's interaction flags, and with a style that selects nothing the label drops its
// text document.
TEST_F(Game, TheErrorBoxKeepsItsTextSelectableAndUnfocusedWhenTheStyleChanges)
{
    PasteText(Form1->Edit1, QString(300, u'9'));
    const QString Expected = "'" + QString(199, u'9') + "…" + QString(68, u'9') + Reason;
    const struct {
        const char* What;
        std::function<QStyle*()> Style;
    } Styles[] = {
        {"Qt's Windows style", [] { return QStyleFactory::create("Windows"); }},
        {"the layer's style again", [] { return new TLayerStyle; }},
    };
    std::vector<TShownBox> Shown;
    WithMessageBox([] { ClickOn(Form1->Button1); },
                   [&](QMessageBox* Box) {
                       for (const auto& [What, Style] : Styles) {
                           SCOPED_TRACE(What);
                           QApplication::setStyle(Style());
                           Box->resize(Box->width() + 20, Box->height() + 20);
                           Box->grab();
                           QCoreApplication::processEvents();
                           const TShownBox After = ReadShownBox(Box, true);
                           EXPECT_EQ(After.Text, Expected);
                           EXPECT_EQ(After.Spoken, Expected);
                           EXPECT_FALSE(After.TextTakesFocus) << "Orca 51 reads no label that takes the focus";
                           EXPECT_EQ(After.Copied, Expected) << "the text can no longer be selected and copied";
                           EXPECT_TRUE(After.FitsScreen);
                       }
                   });
}
