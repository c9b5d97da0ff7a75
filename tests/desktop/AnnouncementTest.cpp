// What assistive technology is told while the game is played: a new result line or count is
// announced as a change of that label's name, and each answer as one notification shown. Qt tells only while something listens, so this
// runs under with-accessibility-bus.sh.
#include "Windows.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

struct TAnnouncement {
    QAccessible::Event Type;
    QObject* Object;
    QString Name; // the object's name when it was announced
    QAccessible::Role Role;
};

std::vector<TAnnouncement> Heard;

void Listen(QAccessibleEvent* Event)
{
    QAccessibleInterface* Interface = Event->accessibleInterface();
    Heard.push_back({Event->type(), Event->object(), Interface ? Interface->text(QAccessible::Name) : QString(),
                     Interface ? Interface->role() : QAccessible::NoRole});
}

class Announcements : public GameWindows {
protected:
    void SetUp() override
    {
        GameWindows::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "no assistive technology listens: run this through tests/desktop/with-accessibility-bus.sh";
        Heard.clear();
        FPrevious = QAccessible::installUpdateHandler(Listen);
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(FPrevious);
        GameWindows::TearDown();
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

    // The notifications shown, by their text, in order: what Orca speaks of an answer.
    static QStringList NotificationsShown()
    {
        QStringList Texts;
        for (const TAnnouncement& A : Heard)
            if (A.Type == QAccessible::ObjectShow && A.Role == QAccessible::Notification)
                Texts << A.Name;
        return Texts;
    }

private:
    QAccessible::UpdateHandler FPrevious = nullptr;
};

} // namespace

TEST_F(Announcements, EachEvaluatedGuessAnnouncesTheNewResultLine)
{
    Guess("-5");
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"Мое число больше, чем -5"});
    Heard.clear();
    Guess("100");
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"Мое число меньше, чем 100"});
}

TEST_F(Announcements, AWinAnnouncesTheResultAndTheCount)
{
    Guess("-5");
    Heard.clear();
    Win();
    EXPECT_EQ(NamesAnnounced(Form1->Label4), QStringList{"       Ты угадал!"});
    EXPECT_EQ(NamesAnnounced(Form1->Label5), QStringList{"Использованных тобой попыток:"});
    EXPECT_EQ(NamesAnnounced(Form1->Label6), QStringList{"2"});
}

TEST_F(Announcements, ARefusedEntryAnnouncesNoResultAndShowsNoNotification)
{
    Guess("-5");
    Heard.clear();
    QTest::keyClick(Form1->Edit1->Handle(), Qt::Key_A, Qt::ControlModifier);
    TypeText(Form1->Edit1, "abc");
    const auto Boxes = WithMessageBoxes([] { ClickOn(Form1->Button1); });
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(NamesAnnounced(Form1->Label4).isEmpty());
    EXPECT_TRUE(NotificationsShown().isEmpty());
    EXPECT_EQ(Shown(Form1->Label4), "Мое число больше, чем -5");
}

TEST_F(Announcements, EachAnswerIsShownAsOneNotificationThatDrawsNothingAndTakesNoFocus)
{
    Guess("-5");
    Heard.clear();
    QWidget* const Focused = QApplication::focusWidget();
    Guess("100");
    EXPECT_EQ(NotificationsShown(), QStringList{"Мое число меньше, чем 100"});
    EXPECT_EQ(QApplication::focusWidget(), Focused);
    QWidget* Notification = nullptr;
    for (QWidget* W : Form1->Handle()->findChildren<QWidget*>())
        if (QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
            W->isVisible() && I && I->role() == QAccessible::Notification)
            Notification = W;
    ASSERT_NE(Notification, nullptr);
    const QImage With = Form1->Handle()->grab().toImage();
    Notification->hide();
    EXPECT_EQ(Form1->Handle()->grab().toImage(), With) << "the notification draws nothing";
}

TEST_F(Announcements, AWinIsOneNotificationOfTheLinesAndTheButtonInTheOrderTheyChanged)
{
    Guess("-5");
    Heard.clear();
    Win();
    EXPECT_EQ(NotificationsShown(), QStringList{"Ты угадал! Использованных тобой попыток: 2 Сыграть еще!"});
}
