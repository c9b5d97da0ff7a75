// The monkey's randomness: one seeded generator whose draws are the same on every standard
// library, so a seed replays the same run anywhere.
#pragma once

#include <cstdint>
#include <random>

class TDice {
public:
    explicit TDice(std::uint64_t Seed) : FEngine(Seed) {}

    // 0 .. Count - 1.
    std::uint64_t Below(std::uint64_t Count)
    {
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(FEngine()) * Count) >> 64);
    }
    std::int64_t Between(std::int64_t Low, std::int64_t High)
    {
        return Low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(High - Low) + 1));
    }
    bool OneIn(std::uint64_t Count) { return Below(Count) == 0; }

    template <class T, std::size_t N>
    const T& Pick(const T (&Items)[N])
    {
        return Items[Below(N)];
    }

private:
    std::mt19937_64 FEngine;
};
