/*
 * Checks the range and spread of Random and how Randomize reseeds it. The range tests draw from a
 * fixed seed or pass an empty range, while the seeding tests install a counting clock or use the
 * real one.
 */
#include <vcl/SysUtils.h>
#include <vcl/System.h>

#include <gtest/gtest.h>

#include <array>

namespace {

std::uint32_t ClockReadings = 0;

std::uint32_t CountingClock()
{
    // Starts at 7919 and changes with each reading; setting ClockReadings back to 0 replays the
    // sequence.
    return ++ClockReadings * 7919u;
}

} // namespace

TEST(Random, CoversTheWholeRangeAndNothingBeyond)
{
    // A fixed seed keeps the counts the same in each run. 20000 draws over 100 values average 200
    // each, so the bound of 100 leaves wide room.
    RandSeed = 12345;
    std::array<int, 101> Seen{};
    for (int I = 0; I < 20000; ++I) {
        const std::int32_t Value = Random(100);
        ASSERT_GE(Value, 0);
        ASSERT_LT(Value, 100);
        ++Seen[static_cast<std::size_t>(Value)];
    }
    for (int Value = 0; Value < 100; ++Value)
        EXPECT_GT(Seen[static_cast<std::size_t>(Value)], 100) << "value " << Value << " is drawn too rarely";
}

TEST(Random, RefusesAnEmptyRange)
{
    EXPECT_THROW(Random(0), Exception);
    EXPECT_THROW(Random(-5), Exception);
}

TEST(Randomize, SeedsFromTheClock)
{
    const TRandomizeClock Previous = SetRandomizeClock(CountingClock);
    Randomize();
    const std::int32_t First = Random(100);
    EXPECT_EQ(ClockReadings, 1u);
    Randomize();
    EXPECT_EQ(ClockReadings, 2u);

    // The same clock reading gives the same draw.
    ClockReadings = 0;
    Randomize();
    EXPECT_EQ(Random(100), First);
    SetRandomizeClock(Previous);
}

TEST(Randomize, TheRealClockChangesTheSeed)
{
    Randomize();
    const std::uint32_t Seed = RandSeed;
    std::uint32_t Later = Seed;
    // Two quick readings of a real clock may be equal, so one unchanged seed is no failure yet.
    for (int I = 0; I < 1000 && Later == Seed; ++I) {
        Randomize();
        Later = RandSeed;
    }
    EXPECT_NE(Later, Seed);
}
