// Built into the game that the screen-reader tests play: the program's own body, with the clock
// it draws its numbers from replaced, so that a test knows the number of each game.
// KUBREL_SECRETS lists them in the order they are drawn ("37 50 80"); past its end, and
// without it, the game draws from the real clock.
#include <vcl/System.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <sstream>

namespace {

std::deque<int> PlannedSecrets;

std::deque<int> SecretsFromEnvironment()
{
    std::deque<int> Secrets;
    const char* Text = std::getenv("KUBREL_SECRETS");
    std::istringstream Words(Text ? Text : "");
    std::string Word;
    while (Words >> Word) {
        std::size_t End = 0;
        int Secret = -1;
        try {
            Secret = std::stoi(Word, &End);
        } catch (const std::exception&) {
        }
        if (End != Word.size() || Secret < 0 || Secret > 99) {
            std::cerr << "KUBREL_SECRETS: '" << Word << "' is not a number from 0 to 99\n";
            std::exit(2);
        }
        Secrets.push_back(Secret);
    }
    return Secrets;
}

// A reading of the clock from which the game's generator draws Secret.
std::uint32_t ReadingFor(int Secret)
{
    const std::uint32_t Saved = RandSeed;
    std::uint32_t Reading = 0;
    for (RandSeed = Reading; Random(100) != Secret; RandSeed = ++Reading) {
    }
    RandSeed = Saved;
    return Reading;
}

std::uint32_t PlannedClock()
{
    if (PlannedSecrets.empty())
        return HighResolutionClock();
    const int Secret = PlannedSecrets.front();
    PlannedSecrets.pop_front();
    return ReadingFor(Secret);
}

const bool Planned = [] {
    PlannedSecrets = SecretsFromEnvironment();
    SetRandomizeClock(PlannedClock);
    return true;
}();

} // namespace
