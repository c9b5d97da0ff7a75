// A long random game on the real windows. KUBREL_MONKEY_SEED replays a run; KUBREL_MONKEY_ACTIONS
// sets its length.
#include "ReplayableGame.h"
#include "Monkey.h"

#include <Unit1.h>
#include <Unit2.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace {

constexpr int DefaultActions = 20'000;

// An empty variable counts as unset, while text that is no number makes std::stoull throw and so
// fails the test.
std::uint64_t SeedFromEnvironment()
{
    if (const char* Text = std::getenv("KUBREL_MONKEY_SEED"); Text && *Text)
        return std::stoull(Text);
    std::random_device Device;
    // One draw gives 32 bits, so two fill the seed.
    return (std::uint64_t{Device()} << 32) | Device();
}

int ActionsFromEnvironment()
{
    if (const char* Text = std::getenv("KUBREL_MONKEY_ACTIONS"); Text && *Text)
        return std::stoi(Text);
    return DefaultActions;
}

using Monkey = ReplayableGame;

} // namespace

TEST_F(Monkey, RandomPlayKeepsEveryShownTextAndTheCountRight)
{
    const std::uint64_t Seed = SeedFromEnvironment();
    SCOPED_TRACE("replay with KUBREL_MONKEY_SEED=" + std::to_string(Seed));
    RecordProperty("seed", std::to_string(Seed));
    // Printed first, so that a run that never reaches its end can be replayed too.
    std::cout << "seed " << Seed << " (KUBREL_MONKEY_SEED=" << Seed << " replays this run)" << std::endl;
    SeedClock(~Seed);

    TMonkey Player(Seed, *Form1, *Form2);
    Player.Run(ActionsFromEnvironment());
    std::cout << "seed " << Seed << ": " << Player.Summary().toStdString() << '\n';
    EXPECT_FALSE(Player.Failed()) << Player.RecentActions().toStdString();
}
