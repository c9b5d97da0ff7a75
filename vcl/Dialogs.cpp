// The error box: the message as typed, shortened to fit the screen, broken anywhere in a long word.
#include "Dialogs.h"

#include "QtBridge.h"
#include "desktop/Modality.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A selectable label lays its text out again after each resize, breaking lines between words
// only. This has it do so now, then lets a word that does not fit a line break anywhere, as a
// long entry with no blanks needs. The document is looked up each time: Qt deletes it with the
// label's text control whenever the label's interaction flags change. False when there is none.
// What this and the box's sizing take from Qt beyond its promises: docs/qt-reliances.md.
bool LayOutBreakingAnywhere(QLabel& Label)
{
    QTextDocument* Document = Label.findChild<QTextDocument*>();
    if (!Document)
        return false;
    Label.heightForWidth(Label.width());
    QTextOption Option = Document->defaultTextOption();
    if (Option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere) {
        Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        Document->setDefaultTextOption(Option);
    }
    return true;
}

// Before the label paints or is clicked, its text is laid out breaking anywhere.
class TWrapAnywhereFilter : public QObject {
public:
    explicit TWrapAnywhereFilter(QLabel& Label) : QObject(&Label) { Label.installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::Paint:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (auto* Label = qobject_cast<QLabel*>(Watched))
                LayOutBreakingAnywhere(*Label);
            break;
        default:
            break;
        }
        return false;
    }
};

// Qt's message box with its text selectable, so that an error can be copied into a report.
// Qt wraps the text between words only and widens the box for a long run without blanks, up
// to the whole width of a small screen, frame not counted. Here such a run breaks anywhere and
// the box keeps the width Qt gives any text that wraps.
class TErrorBox : public QMessageBox {
public:
    TErrorBox(const QString& Caption, const QString& Text, QWidget* Parent)
        : QMessageBox(QMessageBox::Critical, Caption, Text, QMessageBox::Ok, Parent)
    {
        // What the user typed is shown as typed, never as markup.
        setTextFormat(Qt::PlainText);
        // Qt's Russian translation keeps the Latin "OK"; a Russian box says "ОК".
        button(QMessageBox::Ok)->setText("ОК");
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The text's label is the one that now has a document for its selection; the icon's has none.
        for (QLabel* Label : findChildren<QLabel*>())
            if (Label->text() == text() && Label->findChild<QTextDocument*>()) {
                FLabel = Label;
                new TWrapAnywhereFilter(*Label);
            }
        KeepTextSelectable();
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (FLabel && Event->matches(QKeySequence::Copy))
            QCoreApplication::sendEvent(FLabel, Event);
        else
            QMessageBox::keyPressEvent(Event);
    }

    // Qt sizes the box anew when it is shown and at every layout request.
    bool event(QEvent* Event) override
    {
        const bool Handled = QMessageBox::event(Event);
        if (isVisible() && (Event->type() == QEvent::Show || Event->type() == QEvent::LayoutRequest))
            FitText();
        return Handled;
    }

    // Qt gives the text the new style's interaction flags, and a focus policy with them.
    void changeEvent(QEvent* Event) override
    {
        QMessageBox::changeEvent(Event);
        if (Event->type() == QEvent::StyleChange)
            KeepTextSelectable();
    }

private:
    // Selected with the mouse, but no focus: see docs/screen-readers.md, "The error box".
    void KeepTextSelectable()
    {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (FLabel)
            FLabel->setFocusPolicy(Qt::NoFocus);
    }

    void FitText()
    {
        const QRect Screen = screen()->availableGeometry();
        const int FrameWidth = frameGeometry().width() - width();
        // Qt's widest box for text that wraps: half the screen, at most 500 pixels.
        const int WrappedWidth = std::min(std::min(Screen.width() / 2, 500), Screen.width() - FrameWidth);
        if (FLabel && width() > WrappedWidth && LayOutBreakingAnywhere(*FLabel)) {
            // The layout keeps the label's heights for widths; these are new.
            FLabel->updateGeometry();
            setFixedSize(WrappedWidth, layout()->totalHeightForWidth(WrappedWidth));
            // As Qt's own sizing does: the new size must not ask for another round.
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
            // Centred again over the window it reports on, as a dialog is placed.
            const QWidget* Over = parentWidget() ? parentWidget()->window() : nullptr;
            const QPoint Centre = Over ? Over->frameGeometry().center() : Screen.center();
            move(Centre - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
        const QSize Outer = frameGeometry().size();
        move(std::clamp(x(), Screen.left(), std::max(Screen.left(), Screen.right() + 1 - Outer.width())),
             std::clamp(y(), Screen.top(), std::max(Screen.top(), Screen.bottom() + 1 - Outer.height())));
    }

    QPointer<QLabel> FLabel;
};

// Where the character after the first Count code points of Text begins, in UTF-16 units.
qsizetype Utf16Offset(const QString& Text, std::size_t Count)
{
    qsizetype Offset = 0;
    for (; Count > 0 && Offset < Text.size(); --Count)
        Offset += Text[Offset].isHighSurrogate() && Offset + 1 < Text.size() ? 2 : 1;
    return Offset;
}

// The nearest boundary between characters as a reader sees them (graphemes), at or before Offset,
// or at or after it.
qsizetype GraphemeBoundary(const QString& Text, qsizetype Offset, bool Before)
{
    QTextBoundaryFinder Graphemes(QTextBoundaryFinder::Grapheme, Text);
    Graphemes.setPosition(Offset);
    if (Graphemes.isAtBoundary())
        return Offset;
    const qsizetype Boundary = Before ? Graphemes.toPreviousBoundary() : Graphemes.toNextBoundary();
    return Boundary < 0 ? (Before ? 0 : Text.size()) : Boundary;
}

} // namespace

String ShownMessageText(const String& Message, std::size_t MaxLength)
{
    const QString Text = ToQString(Message);
    const auto Length = static_cast<std::size_t>(Text.toUcs4().size());
    if (Length <= MaxLength || MaxLength < 2)
        return Message;
    const std::size_t Tail = (MaxLength - 1) / 3;
    const std::size_t Head = MaxLength - 1 - Tail;
    // Cut between graphemes, so that no accent or half of a flag is left on its own.
    const qsizetype HeadEnd = GraphemeBoundary(Text, Utf16Offset(Text, Head), true);
    const qsizetype TailStart = GraphemeBoundary(Text, Utf16Offset(Text, Length - Tail), false);
    return FromQString(Text.left(HeadEnd) + QChar(0x2026) + Text.mid(TailStart));
}

namespace {

// The window the box reports on. A modal window that is up comes first, whichever window the
// desktop has activated by then: the box must be opened over it, or the input it holds back
// from every other window would hold back the box's too. Never a popup: a context menu that has
// just closed can still be the active window, and Qt deletes it later, with the box it would own
// while the box is up. With none active (a click can reach a window the desktop has not
// activated, or not again after a box closed), the main window, which keeps its closed boxes as
// any window does.
QWidget* WindowReportedOn(QWidget* MainWindow)
{
    if (QWidget* Modal = QApplication::activeModalWidget(); Modal && Modal->isVisible())
        return Modal;
    QWidget* Window = QApplication::activeWindow();
    while (Window && Window->windowType() == Qt::Popup)
        Window = Window->parentWidget() ? Window->parentWidget()->window() : nullptr;
    if (!Window && MainWindow && MainWindow->isVisible())
        Window = MainWindow;
    return Window;
}

// The last two closed boxes stay, hidden, for screen readers: docs/screen-readers.md, "The error box".
// Not findChild: the class has no meta-object of its own.
void DropOldestClosedBox(QWidget& Window)
{
    std::vector<TErrorBox*> Closed;
    for (QObject* Child : Window.children())
        if (auto* Kept = dynamic_cast<TErrorBox*>(Child); Kept && !Kept->isVisible())
            Closed.push_back(Kept);
    if (Closed.size() >= 2)
        delete Closed.front();
}

} // namespace

void ShowErrorBox(const String& Caption, const String& Text, QWidget* MainWindow)
{
    QWidget* Over = WindowReportedOn(MainWindow);
    if (Over)
        DropOldestClosedBox(*Over);
    std::unique_ptr<TErrorBox> Unowned;
    // A handler may destroy the window the box is over while the box is up, and the box with it.
    const QPointer<TErrorBox> Box = new TErrorBox(ToQString(Caption), ToQString(ShownMessageText(Text)), Over);
    if (!Over)
        Unowned.reset(Box);
    // Not exec: the modality has to know when the box is shown.
    TModality Modality(*Box);
    QEventLoop Loop;
    QObject::connect(Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    QObject::connect(Box, &QObject::destroyed, &Loop, &QEventLoop::quit);
    Box->show();
    Modality.Shown();
    Loop.exec(QEventLoop::DialogExec);
}
