// A fresh game in its window for each test, with a clock the test controls.
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

#include <QString>

#include <deque>

class Game : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces what the entry holds by typing, as a user would.
    static void Enter(const QString& Text);
    // Presses Button1 with the mouse; returns the message boxes the press brought up.
    static std::vector<TShownBox> Press();
    // Enters Text and presses Button1; returns the message boxes the press brought up.
    static std::vector<TShownBox> TryGuess(const QString& Text);
    // Makes the next draw of the secret give Value.
    static void PlanSecret(int Value);

    // How often the game has reseeded the generator.
    static int ClockReadings;

    static QString ResultLine() { return Shown(Form1->Label4); }
    static QString CountCaption() { return Shown(Form1->Label5); }
    static QString CountNumber() { return Shown(Form1->Label6); }
    static QString ButtonCaption() { return Shown(Form1->Button1); }
    static QString EntryText() { return Shown(Form1->Edit1); }

private:
    static std::uint32_t PlannedClock();
    static std::deque<std::uint32_t> PlannedReadings;
    TRandomizeClock FPreviousClock = nullptr;
};
