// The message box of the default error report.
#pragma once

#include "System.h"

#include <cstddef>

class QWidget;

// At most this many characters of a message are shown; the rest stays in the exception.
inline constexpr std::size_t MaxShownMessageLength = 300;

// Keeps a message's start and end, cut in the middle with "…" when it is longer than MaxLength
// characters (code points), and only between characters as a reader sees them.
String ShownMessageText(const String& Message, std::size_t MaxLength = MaxShownMessageLength);

// A modal box with the stop icon and a single OK button; its text can be selected and copied.
// MainWindow, the program's main window if it has one, is reported on while no window is active.
void ShowErrorBox(const String& Caption, const String& Text, QWidget* MainWindow);
