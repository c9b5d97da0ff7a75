/*
 * Gives each test new forms and zeroed game state, with the randomize clock replaced by one drawn
 * from seeded dice until TearDown puts the previous clock back.
 */
#include "GameWindows.h"

#include <Unit1.h>
#include <Unit2.h>

#include <QTest>

void GameWindows::SetUp()
{
    Won = Secret = Attempts = Guess = Started = 0;
    FPreviousClock = SetRandomizeClock(ReplayableClock);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
}

void GameWindows::TearDown()
{
    Application->DestroyComponents();
    SetRandomizeClock(FPreviousClock);
}

void GameWindows::SeedClock(std::uint64_t Seed)
{
    ClockDice = TDice(Seed);
}

std::uint32_t GameWindows::ReplayableClock()
{
    // The bound is exclusive, so every 32-bit reading from 0 to 4294967295 can come.
    return static_cast<std::uint32_t>(ClockDice.Below(std::uint64_t{1} << 32));
}
