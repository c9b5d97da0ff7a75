// Both game windows, made as the program makes them, with the main one shown and active; the
// clock the game reseeds from comes from a seeded generator, so a run can be replayed.
#pragma once

#include "Dice.h"
#include "game/GameFixture.h"

#include <cstdint>

class ReplayableGame : public Game {
protected:
    void SetUp() override;

    static void SeedClock(std::uint64_t Seed);

private:
    static std::uint32_t ReplayableClock();
    static inline TDice ClockDice{0};
};
