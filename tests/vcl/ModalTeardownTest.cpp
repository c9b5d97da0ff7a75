// A handler may free a form while it is shown modally, or the window an error box is over while
// the box is up: the modal runs waiting on them end, and the program goes on with its other windows.
#include "TestForms.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Runs Action; once Shown says the window it waits for is up, destroys Doomed from the event loop,
// as a handler or a timer of the program would, and the pointer goes over each window still up.
template <class TFormClass>
void DestroyOnceUp(TFormClass*& Doomed, const std::function<bool(QWidget* Modal)>& Shown,
                   const std::function<void()>& Action)
{
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (Doomed && Modal && Modal->isVisible() && Shown(Modal)) {
            delete Doomed;
            Doomed = nullptr;
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (Window->isVisible() && Window->windowHandle())
                    QTest::mouseMove(Window->windowHandle(), Window->rect().center());
        }
    });
    Poll.start(5);
    Action();
    EXPECT_EQ(Doomed, nullptr) << "the window was never up to be destroyed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window is left";
}

// An error box up over the window of Form.
std::function<bool(QWidget*)> BoxOver(const TForm* Form)
{
    return [Window = Form->Handle()](QWidget* Modal) {
        return qobject_cast<QMessageBox*>(Modal) && Modal->parentWidget() == Window;
    };
}

} // namespace

// Destroyed, it was neither accepted nor given a result: the run ends as closing it ends it.
TEST_F(WithTestForm, AFormDestroyedWhileShownModallyEndsItsModalRun)
{
    int Result = -1;
    DestroyOnceUp(Dialog, [this](QWidget* Modal) { return Modal == Dialog->Handle(); },
                  [&] { Result = Dialog->ShowModal(); });
    EXPECT_EQ(Result, mrCancel);
    ClickOn(Form->Go);
    EXPECT_EQ(Form->GoClicks, 1) << "the main form takes no input after the modal form went";
}

TEST_F(WithTestForm, AnErrorBoxGoesWithTheWindowItIsOver)
{
    {
        SCOPED_TRACE("over a form shown modally: both modal runs end");
        int Result = -1;
        DestroyOnceUp(Dialog, BoxOver(Dialog), [&] {
            QTimer::singleShot(0, [] { Application->ShowException(Exception("over the modal form")); });
            Result = Dialog->ShowModal();
        });
        EXPECT_EQ(Result, mrCancel);
        ClickOn(Form->Go);
        EXPECT_EQ(Form->GoClicks, 1) << "the main form takes no input after the box went";
    }
    {
        SCOPED_TRACE("over the main form");
        DestroyOnceUp(Form, BoxOver(Form), [] { Application->ShowException(Exception("over the main form")); });
        EXPECT_EQ(Application->MainForm(), nullptr);
    }
}
