#include "ReplayableGame.h"

#include <QTest>

void ReplayableGame::SetUp()
{
    Game::SetUp();
    // The fixture's own clock is replaced; it puts back the real one at the end.
    SetRandomizeClock(ReplayableClock);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Handle()));
}

void ReplayableGame::SeedClock(std::uint64_t Seed)
{
    ClockDice = TDice(Seed);
}

std::uint32_t ReplayableGame::ReplayableClock()
{
    return static_cast<std::uint32_t>(ClockDice.Below(std::uint64_t{1} << 32));
}
