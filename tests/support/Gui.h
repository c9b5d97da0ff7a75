// Driving the real widgets as a user would, and reading back what they show.
#pragma once

#include "Printing.h"

#include <vcl/Controls.h>
#include <vcl/Menus.h>

#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// Types text into the widget with the keyboard, one key event per character.
void TypeText(QWidget* Widget, const QString& Text);
void TypeText(TControl* Control, const QString& Text);
void ClickOn(TControl* Control);
// Replaces what the control holds by a paste of Text, as Ctrl+A and Ctrl+V do.
void PasteText(TControl* Control, const QString& Text);
// Chooses a command from its form's menu bar with the mouse.
void Choose(TMenuItem* Item);

// What a control shows: a label's, button's or check box's text, an entry's text.
QString Shown(TControl* Control);

// A text of LENGTH characters: PIECE over and over, the last one cut where the length ends.
QString Repeated(const QString& Piece, qsizetype Length);

struct TShownBox {
    QString Caption;
    QString Text;
    QString Spoken;        // what assistive technology reads as the box's text
    bool TextTakesFocus = true; // the text is focusable to assistive technology
    QString Copied;        // what the clipboard holds after selecting the text with the mouse and Ctrl+C
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QImage IconImage;      // the icon as the box draws it
    QStringList Buttons;
    bool Modal = false;
    Qt::TextFormat Format = Qt::AutoText;
    bool FitsScreen = false; // the whole box, its OK button included, is on the screen
    QSize Size;
    const QMessageBox* Box = nullptr; // which box it was, to be told apart from the next
    const QWidget* Over = nullptr;    // the window that owns it
};

// What the box shows now. With CopyText, its text is first selected with the mouse and copied with Ctrl+C.
TShownBox ReadShownBox(QMessageBox* Box, bool CopyText = false);

// Runs Action; every message box it opens is recorded and dismissed with its OK button. With
// CopyText, the box's text is first selected with the mouse and copied with Ctrl+C.
std::vector<TShownBox> WithMessageBoxes(const std::function<void()>& Action, bool CopyText = false);

// Runs Action; when a modal window other than a message box opens, calls WhileOpen, then closes it.
void WithModalWindow(const std::function<void()>& Action, const std::function<void(QWidget* Modal)>& WhileOpen);

// Runs Action; when a message box opens, calls WhileOpen, then closes it.
void WithMessageBox(const std::function<void()>& Action, const std::function<void(QMessageBox* Box)>& WhileOpen);
