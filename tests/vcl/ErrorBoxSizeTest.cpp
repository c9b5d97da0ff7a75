// The error box breaks a long run without blanks anywhere, at the width Qt gives any text that
// wraps, and stays at the size it is given. What this leans on in Qt's message box and label:
// docs/qt-reliances.md.
#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

const QString Words = Repeated("число guess ", 250);

const struct {
    const char* What;
    QString Message;
} Runs[] = {
    {"a run of nines", QString(250, u'9')},
    {"a run of Cyrillic", Repeated("Кубрель", 250)},
    {"a run of mixed scripts", Repeated("ЁжX9_$ü中-", 250)},
};

// The label that shows the box's text, as the user reads it.
QLabel* TextLabel(QMessageBox* Box)
{
    for (QLabel* Label : Box->findChildren<QLabel*>())
        if (Label->text() == Box->text())
            return Label;
    ADD_FAILURE() << "no label shows the box's text";
    return nullptr;
}

struct TDrawnBox {
    QSize Size;
    int TextHeight = 0; // the text's label, as it is drawn
    int LineSpacing = 1;
    bool FitsScreen = false;
};

TDrawnBox Drawn(const QString& Message)
{
    TDrawnBox Drawn;
    WithMessageBox([&] { Application->ShowException(Exception(Message.toStdString())); },
                   [&](QMessageBox* Box) {
                       Box->grab();
                       if (QLabel* Label = TextLabel(Box)) {
                           Drawn.TextHeight = Label->heightForWidth(Label->width());
                           Drawn.LineSpacing = Label->fontMetrics().lineSpacing();
                           EXPECT_LE(Label->geometry().right(), Box->rect().right()) << "the text runs out of the box";
                       }
                       Drawn.Size = Box->size();
                       Drawn.FitsScreen = Box->screen()->availableGeometry().contains(Box->frameGeometry());
                   });
    return Drawn;
}

// Sends an event to Receiver behind every one posted so far, and waits until it arrives.
class TRoundTrip : public QObject {
public:
    explicit TRoundTrip(QObject& Receiver) : FReceiver(Receiver) { Receiver.installEventFilter(this); }
    int LayoutRequests = 0;
    int Resizes = 0;

    void Run()
    {
        FArrived = false;
        QCoreApplication::postEvent(&FReceiver, new QEvent(Marker));
        while (!FArrived)
            QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == Marker)
            FArrived = true;
        LayoutRequests += Event->type() == QEvent::LayoutRequest;
        Resizes += Event->type() == QEvent::Resize;
        return false;
    }

private:
    static constexpr QEvent::Type Marker = QEvent::User;
    QObject& FReceiver;
    bool FArrived = false;
};

} // namespace

TEST_F(WithTestForm, ALongRunBreaksAnywhereAtTheWidthOfTextThatWraps)
{
    const TDrawnBox Wrapped = Drawn(Words);
    EXPECT_GE(Wrapped.TextHeight, 3 * Wrapped.LineSpacing) << "the words did not wrap";
    for (const auto& [What, Message] : Runs) {
        SCOPED_TRACE(What);
        const TDrawnBox Run = Drawn(Message);
        EXPECT_EQ(Run.Size.width(), Wrapped.Size.width()) << "the run widened the box";
        EXPECT_GE(Run.TextHeight, 3 * Run.LineSpacing) << "the run is laid out on one line";
        EXPECT_TRUE(Run.FitsScreen);
    }
}

TEST_F(WithTestForm, TheErrorBoxStaysAtItsSize)
{
    for (const QString& Message : {Words, Runs[0].Message}) {
        SCOPED_TRACE(Message.left(20).toStdString());
        WithMessageBox([&] { Application->ShowException(Exception(Message.toStdString())); },
                       [](QMessageBox* Box) {
                           ASSERT_TRUE(QTest::qWaitForWindowExposed(Box));
                           TRoundTrip Trip(*Box);
                           // What showing it set going is over after two rounds; a box that asks
                           // for another round of sizing each time asks in every round after.
                           Trip.Run();
                           Trip.Run();
                           const QSize Settled = Box->size();
                           for (int Round = 1; Round <= 3; ++Round) {
                               Trip.LayoutRequests = Trip.Resizes = 0;
                               Trip.Run();
                               EXPECT_EQ(Trip.LayoutRequests, 0) << "round " << Round << ": the box asks to be sized again";
                               EXPECT_EQ(Trip.Resizes, 0) << "round " << Round;
                           }
                           EXPECT_EQ(Box->size(), Settled);
                       });
    }
}
