// The run-time library: its text and exceptions (SysUtils.h), and its pseudo-random generator.
#pragma once

#include "SysUtils.h"

#include <cstdint>

// The generator's state; Randomize sets it from the clock.
extern std::uint32_t RandSeed;

// Reseeds the generator from the low 32 bits of a high-resolution monotonic clock.
void Randomize();

// A uniformly distributed integer in 0 .. Range - 1; Range must be positive.
std::int32_t Random(std::int32_t Range);

// The clock that Randomize reads. Tests replace it to see when the game reseeds.
using TRandomizeClock = std::uint32_t (*)();
TRandomizeClock SetRandomizeClock(TRandomizeClock Clock);
std::uint32_t HighResolutionClock();
