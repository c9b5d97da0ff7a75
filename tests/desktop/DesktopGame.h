// The game's two windows, fresh for each test, and ways to make them show their longest texts.
#pragma once

#include "game/GameFixture.h"

#include <QString>

#include <vector>

class DesktopGame : public Game {
protected:
    // Types Text into the entry and presses the button, as a player does; the guess must be taken,
    // or the test ends there.
    static void Play(const QString& Text);
    // Guesses the secret, or the test ends there; the count then shows Attempts + 1.
    static void Win();

    // Every label of both windows, the main window's first.
    static std::vector<TLabel*> Labels();
    // The control's name with its window's, for failure messages.
    static String Where(const TControl* Control) { return Control->Owner()->Name + "." + Control->Name; }
};

// The widest numbers a guess or the count can show.
inline const QString LowestNumber = QStringLiteral("-2147483648");
inline const QString HighestNumber = QStringLiteral("2147483647");
