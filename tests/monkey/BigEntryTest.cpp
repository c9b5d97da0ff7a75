// Pastes as long as the entry takes and far longer, as a user would: the entry keeps what fits
// (whole characters only), and the press is answered with a box that fits a 1024 x 768 screen
// and closes with its OK button.
#include "GameModel.h"
#include "ReplayableGame.h"
#include "ModalWatch.h"
#include "UserInput.h"
#include "support/Gui.h"

#include <Unit1.h>

#include <vcl/Dialogs.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>

namespace {

// 1,048,576 characters, about 32 times what the entry holds.
constexpr qsizetype MebiCharacters = 1 << 20;
constexpr qsizetype Bound = TGameModel::EntryBound;
// Starts with the quote that closes the quoted entry, so it can be appended directly to the
// entry's last characters.
const QString Reason = QStringLiteral("' is not a valid integer value.");

// Whether the result line answers this guess: a hint with it, or the win line.
bool AnswersGuess(const QString& Result, const QString& Guess)
{
    // The test does not know the secret, so each of the three answers a converted guess can get is
    // accepted.
    return Result == TGameModel::Greater + Guess || Result == TGameModel::Less + Guess ||
           Result == TGameModel::WinLine;
}

class BigEntry : public ReplayableGame {
protected:
    void SetUp() override
    {
        ReplayableGame::SetUp();
        // A fixed seed gives the game's clock the same readings on every run.
        SeedClock(1);
        // The on-screen checks mean nothing on another screen size. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/monkey/screen-1024x768.json, as ctest does";
    }

    void Paste(const QString& Text)
    {
        QWidget* Window = Form1->Handle();
        // The click gives the entry the focus first, because the keys are sent to the window and
        // go to whatever has it. Ctrl+A then makes the paste replace the old text.
        ClickAt(Window, CentreInWindow(Form1->Edit1->Handle()));
        QGuiApplication::clipboard()->setText(Text);
        PressKey(Window, Qt::Key_A, Qt::ControlModifier);
        PressKey(Window, Qt::Key_V, Qt::ControlModifier);
    }

    // What the handler saw of the box. All fields keep their defaults when no box came, so Shown
    // must be read before the others.
    struct TAnswer {
        bool Shown = false;
        QString Text;
        bool BoxOnScreen = false;
        bool OkOnScreen = false;
        bool ClosedByOk = false;
    };

    // Presses Button1 and closes the error box, if one comes, with a click on its OK button.
    TAnswer Press()
    {
        TAnswer Answer;
        TModalWatch Watch([](const QString& Complaint) { ADD_FAILURE() << Complaint.toStdString(); });
        // The handler runs inside the box's own event loop, while ClickOn below is still waiting,
        // so the box is measured while it is on screen. A failed ASSERT here leaves only the
        // handler, and Shown then stays false.
        Watch.Expect([&](QWidget* Modal) {
            auto* Box = qobject_cast<QMessageBox*>(Modal);
            ASSERT_TRUE(Box);
            QAbstractButton* Ok = Box->button(QMessageBox::Ok);
            ASSERT_TRUE(Ok);
            const QRect Screen = Box->screen()->geometry();
            Answer.Shown = true;
            Answer.Text = Box->text();
            Answer.BoxOnScreen = Screen.contains(Box->frameGeometry());
            // The button's corner is mapped to global coordinates because the screen's rectangle
            // is in those.
            Answer.OkOnScreen = Screen.contains(QRect(Ok->mapToGlobal(QPoint(0, 0)), Ok->size()));
            ClickAt(Box, CentreInWindow(Ok));
            Answer.ClosedByOk = !Box->isVisible();
        });
        ClickOn(Form1->Button1);
        QApplication::processEvents();
        return Answer;
    }

    void ExpectRefusedAndKept(const QString& Pasted)
    {
        Paste(Pasted);
        // From here on the kept text is the reference, as the game only ever sees what the entry
        // took.
        const QString Text = TGameModel::Kept(Pasted);
        ASSERT_EQ(Shown(Form1->Edit1), Text) << "the entry keeps the start of the paste, as far as it fits";
        const TAnswer Answer = Press();
        ASSERT_TRUE(Answer.Shown) << "the press is answered with an error box";
        // Counted in code points, because a character such as 😀 takes two UTF-16 units and would
        // make the length look larger than the limit's.
        const QList<uint> Characters = Answer.Text.toUcs4();
        EXPECT_EQ(Characters.size(), static_cast<qsizetype>(MaxShownMessageLength));
        EXPECT_TRUE(Answer.Text.startsWith("'" + Text.left(100))) << "the box starts with what was typed";
        EXPECT_TRUE(Answer.Text.contains(QStringLiteral("…")));
        // The message may be shortened only in its middle: the last 20 units of the entry must
        // still stand before the reason.
        EXPECT_TRUE(Answer.Text.endsWith(Text.right(20) + Reason)) << "and ends with the reason, in full";
        EXPECT_TRUE(Answer.BoxOnScreen) << "the box fits on the screen";
        EXPECT_TRUE(Answer.OkOnScreen) << "its OK button can be reached";
        EXPECT_TRUE(Answer.ClosedByOk) << "and closes it";
        EXPECT_EQ(Shown(Form1->Edit1), Text) << "the entry keeps its text after the error";
        EXPECT_EQ(Attempts, 0) << "an unconvertible entry is no guess";
        EXPECT_EQ(Shown(Form1->Label4), "");
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
};

} // namespace

TEST_F(BigEntry, AMebiDigitNumberIsRefusedNotReadAsSomeValue)
{
    // The 32767 digits that remain after the cut are far beyond 32 bits, so the conversion must
    // refuse them rather than wrap round to some number.
    ExpectRefusedAndKept(Repeated("1234567890", MebiCharacters));
}

TEST_F(BigEntry, AMebiCharacterLineOfWordsIsRefused)
{
    ExpectRefusedAndKept(Repeated("Кубрель guess число ", MebiCharacters));
}

TEST_F(BigEntry, AMebiCharacterLineWithoutBlanksIsRefused)
{
    // There is no blank at which the box could break the line, so a box that does not break words
    // would grow too wide.
    ExpectRefusedAndKept(Repeated("ЁжX9_$ü中😀-", MebiCharacters));
}

TEST_F(BigEntry, TheLongestEntryOfAlternatingScriptsIsKeptWholeAndTheGameGoesOn)
{
    ExpectRefusedAndKept(Repeated("жz", Bound));
    // A good guess after the refused one shows that the error left the game playable: Attempts
    // goes from 0 to 1.
    Paste("50");
    EXPECT_FALSE(Press().Shown);
    EXPECT_EQ(Attempts, 1);
    EXPECT_TRUE(AnswersGuess(Shown(Form1->Label4), "50")) << Shown(Form1->Label4).toStdString();
}

TEST_F(BigEntry, APasteIsCutAtTheBoundNeverInsideACharacter)
{
    const QString Emoji = QStringLiteral("😀");
    // With 32765 sevens the emoji's two units end exactly at 32767 and only the 8 is lost. With
    // 32766 just its first half would fit, so the emoji goes as a whole and 32766 sevens remain.
    for (const qsizetype Before : {Bound - 2, Bound - 1}) {
        SCOPED_TRACE(Before);
        const QString Pasted = QString(Before, u'7') + Emoji + "8";
        Paste(Pasted);
        EXPECT_EQ(Shown(Form1->Edit1), TGameModel::Kept(Pasted));
    }
}

TEST_F(BigEntry, LeadingZerosOrBlanksAsFarAsTheBoundStillMakeANumber)
{
    for (const QChar Filler : {u'0', u' '}) {
        SCOPED_TRACE(Filler == u'0' ? "zeros" : "blanks");
        // 32765 fillers and the two digits make exactly 32767 units, so nothing is cut and the
        // number at the end is still read.
        const QString Text = QString(Bound - 2, Filler) + "42";
        Paste(Text);
        ASSERT_EQ(Shown(Form1->Edit1).size(), Text.size());
        // Both fillers are tried in the same game, so the count is compared with its value before
        // this press.
        const int Before = Attempts;
        EXPECT_FALSE(Press().Shown);
        EXPECT_EQ(Attempts, Before + 1);
        EXPECT_TRUE(AnswersGuess(Shown(Form1->Label4), "42")) << Shown(Form1->Label4).toStdString();
        EXPECT_EQ(Shown(Form1->Edit1), "") << "the evaluated guess is cleared, the box being checked";
    }
}
