// The error box says exactly the message: on the screen, to assistive technology, and when it is
// selected and copied. Only a message too long to show is shortened, and the same way for all.
#include "GameFixture.h"

#include <vcl/Dialogs.h>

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
    const struct {
        const char* What;
        QString Entry;
    } Cases[] = {
        {"short", "abc"},
        {"long, one run of nines", QString(251, u'9')},
        {"Cyrillic", Repeated("Кубрель", 120)},
        {"mixed scripts, no blanks", Repeated("ЁжX9_$ü中😀-", 200)},
        {"shortened", Repeated("число guess ", 2000)},
        {"short again, after the long ones", "abc"},
    };
    std::vector<TShownBox> Shown;
    for (const auto& [What, Entry] : Cases) {
        SCOPED_TRACE(What);
        // Pasted, as such texts mostly arrive, so that characters beyond the keyboard's get there too.
        PasteText(Form1->Edit1, Entry);
        ASSERT_EQ(EntryText(), Entry);
        const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); }, true);
        ASSERT_EQ(Boxes.size(), 1u);
        const QString Message = "'" + Entry + Reason;
        const QString Expected = QString::fromStdString(ShownMessageText(Message.toStdString()));
        EXPECT_EQ(Expected == Message, Message.toUcs4().size() <= static_cast<qsizetype>(MaxShownMessageLength));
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
