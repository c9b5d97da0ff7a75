// The program's own command line: its help and version, and what it refuses. Private to the layer.
#pragma once

#include "vcl/System.h"

// What the command line asks for, read before any display is opened.
struct TCommandLine {
    enum TAction { Play, Help, Version, Refuse };
    TAction Action = Play;
    // The first argument neither the program nor Qt takes, when Action is Refuse.
    String Refused;
};

// Reads the arguments after the program's name. Qt's own options (-platform, -style, -display,
// ...) and their values are let through for Qt to take; the game has none of its own.
TCommandLine ReadCommandLine(int argc, const char* const* argv);

// Answers --help and --version on standard output and refuses anything else unknown in one line
// after Name on standard error; either ends the program (0, or 2 for a refusal). Returns when
// the game is to be played.
void AnswerCommandLine(const TCommandLine& Line, const String& Name);

// What Qt left of the command line once it made the application: an option the table let through
// that this platform's Qt does not take (-display off X11, say) is refused as unknown, before any
// window is shown.
void RefuseLeftOver(int argc, const char* const* argv, const String& Name);
