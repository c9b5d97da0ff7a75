// The pseudo-random generator and the clock Randomize seeds it from.
#include "System.h"

#include "SysUtils.h"

#include <chrono>

std::uint32_t RandSeed = 0;

namespace {
TRandomizeClock CurrentClock = HighResolutionClock;
}

std::uint32_t HighResolutionClock()
{
    const auto Ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(Ticks);
}

TRandomizeClock SetRandomizeClock(TRandomizeClock Clock)
{
    const TRandomizeClock Previous = CurrentClock;
    // Null brings back the default clock, so Randomize has a function to call.
    CurrentClock = Clock ? Clock : HighResolutionClock;
    return Previous;
}

void Randomize()
{
    RandSeed = CurrentClock();
}

std::int32_t Random(std::int32_t Range)
{
    if (Range <= 0)
        throw Exception("Random needs a positive range, got " + IntToStr(Range));
    // A linear congruential step; the high bits of seed * range spread evenly over the range.
    RandSeed = RandSeed * 134775813u + 1u;
    // With Range 6 and RandSeed 0x80000000 the product is 0x300000000, and its upper half gives 3.
    return static_cast<std::int32_t>((std::uint64_t{RandSeed} * static_cast<std::uint32_t>(Range)) >> 32);
}
