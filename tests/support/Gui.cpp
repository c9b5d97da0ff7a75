/*
 * Drives Qt widgets with synthetic keys and clicks and reads back what they show. Modal windows
 * are handled from a timer: the action that opens one blocks in that window's event loop, where
 * the timer still fires, so the window can be read and closed and the action returns. Typed and
 * pasted text goes straight to the control's widget, while clicks go through its top-level window.
 */
#include "Gui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

void TypeText(QWidget* Widget, const QString& Text)
{
    // Each UTF-16 unit is its own key event, so a character outside the basic plane arrives as
    // two, one per surrogate.
    for (const QChar C : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(C), Qt::NoModifier);
}

void TypeText(TControl* Control, const QString& Text)
{
    TypeText(Control->Handle(), Text);
}

void PasteText(TControl* Control, const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text);
    // Selecting everything first makes the paste replace the old text instead of adding to it.
    QTest::keyClick(Control->Handle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Control->Handle(), Qt::Key_V, Qt::ControlModifier);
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
    // Only an action that sits directly on a menu bar is found; its geometry is in the bar's
    // coordinates, which ClickAt maps to the window.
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

namespace {

// The box's text as assistive technology finds it: the one static text in the box with a name.
QAccessibleInterface* SpokenText(QMessageBox* Box)
{
    QAccessibleInterface* Found = nullptr;
    QAccessibleInterface* BoxInterface = QAccessible::queryAccessibleInterface(Box);
    // With no interface for the box the loop is skipped, and the check after it reports the
    // missing text; if several texts match, the last one is returned.
    for (int I = 0; BoxInterface && I < BoxInterface->childCount(); ++I) {
        QAccessibleInterface* Child = BoxInterface->child(I);
        if (Child && Child->role() == QAccessible::StaticText && !Child->text(QAccessible::Name).isEmpty()) {
            EXPECT_FALSE(Found) << "the box has more than one text";
            Found = Child;
        }
    }
    EXPECT_TRUE(Found) << "the box has no text that assistive technology can read";
    return Found;
}

// Drags across the whole text, then presses Ctrl+C, all through the box's window.
QString CopiedByMouse(QMessageBox* Box, QWidget* Text)
{
    QWindow* Window = Box->windowHandle();
    const QPoint From = Text->mapTo(Box, QPoint(0, 0));
    const QPoint To = Text->mapTo(Box, Text->rect().bottomRight());
    // Emptied first, so that text which cannot be selected gives an empty result and not what an
    // earlier copy left.
    QGuiApplication::clipboard()->clear();
    QTest::mousePress(Window, Qt::LeftButton, Qt::NoModifier, From);
    QTest::mouseMove(Window, To);
    QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, To);
    QTest::keyClick(Window, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

} // namespace

TShownBox ReadShownBox(QMessageBox* Box, bool CopyText)
{
    TShownBox Shown;
    Shown.Caption = Box->windowTitle();
    Shown.Text = Box->text();
    if (QAccessibleInterface* Text = SpokenText(Box)) {
        Shown.Spoken = Text->text(QAccessible::Name);
        Shown.TextTakesFocus = Text->state().focusable;
        if (CopyText && Text->object() && Text->object()->isWidgetType())
            Shown.Copied = CopiedByMouse(Box, static_cast<QWidget*>(Text->object()));
    }
    Shown.Size = Box->size();
    Shown.Box = Box;
    Shown.Over = Box->parentWidget();
    Shown.Icon = Box->icon();
    Shown.IconImage = Box->iconPixmap().toImage();
    Shown.Modal = Box->isModal();
    Shown.Format = Box->textFormat();
    Shown.FitsScreen = Box->screen()->availableGeometry().contains(Box->frameGeometry());
    for (QAbstractButton* Button : Box->buttons())
        Shown.Buttons << Button->text();
    return Shown;
}

// Several boxes in a row are gathered in the order shown: closing one lets Action go on, and a
// later tick finds the next. The result is empty when none appears.
std::vector<TShownBox> WithMessageBoxes(const std::function<void()>& Action, bool CopyText)
{
    std::vector<TShownBox> Boxes;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        Boxes.push_back(ReadShownBox(Box, CopyText));
        // A box without an OK button is rejected instead, since Action would otherwise stay
        // blocked in it.
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            ClickAt(Ok, Ok->rect().center());
        else
            Box->reject();
    });
    Poll.start(5);
    Action();
    return Boxes;
}

namespace {

// Runs Action; when a modal window of the kind asked for opens, calls WhileOpen, then closes it.
void WhileModalShown(const std::function<void()>& Action, bool MessageBox, const char* What,
                     const std::function<void(QWidget* Modal)>& WhileOpen)
{
    bool Seen = false;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        // The kind must match exactly: with MessageBox false, a QMessageBox gives true != false
        // and is passed over, left open for something else to close.
        if (Seen || !Modal || (qobject_cast<QMessageBox*>(Modal) != nullptr) != MessageBox || !Modal->isVisible())
            return;
        // Only the first matching window is handled; Action must not wait on a second one, as no
        // later tick closes it.
        Seen = true;
        WhileOpen(Modal);
        // WhileOpen must not delete Modal, which is still used here.
        Modal->close();
    });
    Poll.start(5);
    Action();
    EXPECT_TRUE(Seen) << "no " << What << " was shown";
}

} // namespace

void WithModalWindow(const std::function<void()>& Action, const std::function<void(QWidget* Modal)>& WhileOpen)
{
    WhileModalShown(Action, false, "modal window", WhileOpen);
}

void WithMessageBox(const std::function<void()>& Action, const std::function<void(QMessageBox* Box)>& WhileOpen)
{
    WhileModalShown(Action, true, "message box", [&](QWidget* Modal) { WhileOpen(static_cast<QMessageBox*>(Modal)); });
}

QString Repeated(const QString& Piece, qsizetype Length)
{
    QString Text;
    Text.reserve(Length + Piece.size());
    // Whole pieces are added until Length is reached, then the excess is cut: "ab" to 5 grows to
    // "ababab" and ends as "ababa". Piece must not be empty when Length is above zero, or the loop
    // would not end.
    while (Text.size() < Length)
        Text += Piece;
    Text.truncate(Length);
    return Text;
}
