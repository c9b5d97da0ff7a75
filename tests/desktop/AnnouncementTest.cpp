// What assistive technology is told while the game is played: a new result line or count is
// announced as a change of that label's name, and each answer once, as a notification shown
// (Qt 6.4, which has no announcement) or as an announcement (Qt 6.8). Qt tells only while
// something listens, so this runs under with-accessibility-bus.sh.
#include "DesktopGame.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

struct TAnnouncement {
    QAccessible::Event Type;
    QObject* Object;
    QString Name; // the object's name when it was announced
    QAccessible::Role Role;
    QString Message; // what an announcement says
};

std::vector<TAnnouncement> Heard;

void Listen(QAccessibleEvent* Event)
{
    QAccessibleInterface* Interface = Event->accessibleInterface();
    QString Message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (Event->type() == QAccessible::Announcement)
        Message = static_cast<QAccessibleAnnouncementEvent*>(Event)->message();
#endif
    Heard.push_back({Event->type(), Event->object(), Interface ? Interface->text(QAccessible::Name) : QString(),
                     Interface ? Interface->role() : QAccessible::NoRole, Message});
}

class Announcements : public DesktopGame {
protected:
    void SetUp() override
    {
        DesktopGame::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "no assistive technology listens: run this through tests/desktop/with-accessibility-bus.sh";
        Heard.clear();
        FPrevious = QAccessible::installUpdateHandler(Listen);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(FPrevious);
        DesktopGame::TearDown();
    }

    // The names announced for Control, in order.
    static QStringList NamesAnnounced(TControl* Control)
    {
        QStringList Names;
        for (const TAnnouncement& A : Heard)
            if (A.Type == QAccessible::NameChanged && A.Object == Control->Handle())
                Names << A.Name;
        return Names;
    }

    // What Orca speaks of an answer, in order: the text of each notification shown and of each
    // announcement, which Qt 6.4 does not have. Both count, so an answer told twice is seen.
    static QStringList AnswersTold()
    {
        QStringList Texts;
        for (const TAnnouncement& A : Heard)
            if (A.Type == QAccessible::ObjectShow && A.Role == QAccessible::Notification)
                Texts << A.Name;
            else if (!A.Message.isEmpty())
                Texts << A.Message;
        return Texts;
    }

private:
    QAccessible::UpdateHandler FPrevious = nullptr;
};

} // namespace

TEST_F(Announcements, EachEvaluatedGuessAnnouncesTheNewResultLine)
{
    Play("-5");
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"Мое число больше, чем -5"});
    Heard.clear();
    Play("100");
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"Мое число меньше, чем 100"});
}

TEST_F(Announcements, AWinAnnouncesTheResultAndTheCount)
{
    Play("-5");
    Heard.clear();
    Win();
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"       Ты угадал!"});
    EXPECT_EQ(NamesAnnounced(Form1->Label5), QStringList{"Использованных тобой попыток:"});
    EXPECT_EQ(NamesAnnounced(Form1->Label6), QStringList{"2"});
}

TEST_F(Announcements, AGuessMadeTwiceTellsItsAnswerAgain)
{
    Play("-5");
    Heard.clear();
    Play("-5");
    EXPECT_EQ(AnswersTold(), QStringList{"Мое число больше, чем -5"});
    EXPECT_EQ(Shown(Form1->Label4), "Мое число больше, чем -5");
}

TEST_F(Announcements, ARefusedEntryAnnouncesNoResultAndTellsNoAnswer)
{
    Play("-5");
    Heard.clear();
    QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_A, Qt::ControlModifier);
    TypeText(Form1->Edit1, "abc");
    const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); });
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(NamesAnnounced(Form1->Label4).isEmpty());
    EXPECT_TRUE(AnswersTold().isEmpty());
    EXPECT_EQ(Shown(Form1->Label4), "Мое число больше, чем -5");
}

TEST_F(Announcements, EachAnswerIsToldOnceWithoutDrawingOrTakingTheFocus)
{
    Play("-5");
    Heard.clear();
    QWidget* const Focused = QApplication::focusWidget();
    Play("100");
    EXPECT_EQ(AnswersTold(), QStringList{"Мое число меньше, чем 100"});
    EXPECT_EQ(QApplication::focusWidget(), Focused);
    // A notification that carries it, where there is one, draws nothing.
    const QImage With = Form1->Handle()->grab().toImage();
    for (QWidget* W : Form1->Handle()->findChildren<QWidget*>())
        if (QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
            W->isVisible() && I && I->role() == QAccessible::Notification)
            W->hide();
    EXPECT_EQ(Form1->Handle()->grab().toImage(), With) << "a notification draws something";
}

TEST_F(Announcements, AWinIsOneAnswerOfTheLinesAndTheButtonInTheOrderTheyChanged)
{
    Play("-5");
    Heard.clear();
    Win();
    EXPECT_EQ(AnswersTold(), QStringList{"Ты угадал! Использованных тобой попыток: 2 Сыграть еще!"});
}
