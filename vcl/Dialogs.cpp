#include "Dialogs.h"

#include "QtBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Words longer than this get a break opportunity, so the box never runs off the screen.
constexpr int MaxUnbrokenRun = 40;
const QChar ZeroWidthSpace(0x200B);

QString BreakLongWords(const QString& Text)
{
    QString Result;
    Result.reserve(Text.size() + Text.size() / MaxUnbrokenRun);
    int Run = 0;
    for (const QChar C : Text) {
        Run = C.isSpace() ? 0 : Run + 1;
        if (Run > MaxUnbrokenRun && !C.isLowSurrogate()) {
            Result += ZeroWidthSpace;
            Run = 1;
        }
        Result += C;
    }
    return Result;
}

} // namespace

String ShownMessageText(const String& Message, std::size_t MaxLength)
{
    const std::u32string Characters = ToQString(Message).toStdU32String();
    if (Characters.size() <= MaxLength || MaxLength < 2)
        return Message;
    const std::size_t Tail = (MaxLength - 1) / 3;
    const std::size_t Head = MaxLength - 1 - Tail;
    const std::u32string Shown =
        Characters.substr(0, Head) + U'\u2026' + Characters.substr(Characters.size() - Tail);
    return FromQString(QString::fromStdU32String(Shown));
}

void ShowErrorBox(const String& Caption, const String& Text)
{
    QMessageBox Box(QMessageBox::Critical, ToQString(Caption), BreakLongWords(ToQString(ShownMessageText(Text))),
                    QMessageBox::Ok, QApplication::activeWindow());
    // What the user typed is shown as typed, never as markup.
    Box.setTextFormat(Qt::PlainText);
    Box.setWindowModality(Qt::ApplicationModal);
    // Qt's Russian translation keeps the Latin "OK"; a Russian box says "ОК".
    Box.button(QMessageBox::Ok)->setText("ОК");
    Box.exec();
}
