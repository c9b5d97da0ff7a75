#include "Gui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

void TypeText(QWidget* Widget, const QString& Text)
{
    for (const QChar C : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(C), Qt::NoModifier);
}

void TypeText(TControl* Control, const QString& Text)
{
    TypeText(Control->Handle(), Text);
}

namespace {

// Clicks go to the top-level window, as the system delivers them: what lies on top at that
// point gets the click, and a window blocked by a modal one gets none.
void ClickAt(QWidget* Widget, QPoint Point)
{
    QWidget* Window = Widget->window();
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, Qt::NoModifier, Widget->mapTo(Window, Point));
}

} // namespace

void ClickOn(TControl* Control)
{
    ClickAt(Control->Handle(), Control->Handle()->rect().center());
}

void Choose(TMenuItem* Item)
{
    QAction* Action = Item->Handle();
    for (QObject* Object : Action->associatedObjects())
        if (auto* Bar = qobject_cast<QMenuBar*>(Object)) {
            ClickAt(Bar, Bar->actionGeometry(Action).center());
            return;
        }
    ADD_FAILURE() << "the menu item is on no menu bar";
}

QString Shown(TControl* Control)
{
    QWidget* Widget = Control->Handle();
    if (auto* Label = qobject_cast<QLabel*>(Widget))
        return Label->text();
    if (auto* Button = qobject_cast<QAbstractButton*>(Widget))
        return Button->text();
    if (auto* Edit = qobject_cast<QLineEdit*>(Widget))
        return Edit->text();
    if (auto* Window = qobject_cast<QMainWindow*>(Widget))
        return Window->windowTitle();
    ADD_FAILURE() << "this control shows no text";
    return {};
}

std::vector<TShownBox> WithMessageBoxes(const std::function<void()>& Action)
{
    std::vector<TShownBox> Boxes;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        TShownBox Shown;
        Shown.Caption = Box->windowTitle();
        Shown.Text = Box->text().remove(QChar(0x200B));
        Shown.Icon = Box->icon();
        Shown.Modal = Box->isModal();
        Shown.Format = Box->textFormat();
        Shown.FitsScreen = Box->screen()->availableGeometry().contains(Box->frameGeometry());
        for (QAbstractButton* Button : Box->buttons())
            Shown.Buttons << Button->text();
        Boxes.push_back(Shown);
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            ClickAt(Ok, Ok->rect().center());
        else
            Box->reject();
    });
    Poll.start(5);
    Action();
    return Boxes;
}

void WithModalWindow(const std::function<void()>& Action, const std::function<void(QWidget* Modal)>& WhileOpen)
{
    bool Seen = false;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (Seen || !Modal || qobject_cast<QMessageBox*>(Modal) || !Modal->isVisible())
            return;
        Seen = true;
        WhileOpen(Modal);
        Modal->close();
    });
    Poll.start(5);
    Action();
    EXPECT_TRUE(Seen) << "no modal window was shown";
}
