/*
 * Sets up and tears down a game per test and drives it by keys and clicks. SetUp installs
 * PlannedClock as the source of seeds, which hands out the seeds queued by PlanSecret in order.
 */
#include "GameFixture.h"

#include <QTest>

int Game::ClockReadings = 0;
std::deque<std::uint32_t> Game::PlannedReadings;

std::uint32_t Game::PlannedClock()
{
    ++ClockReadings;
    // With nothing planned, the seed depends only on the count of readings, so runs repeat
    // exactly.
    if (PlannedReadings.empty())
        return static_cast<std::uint32_t>(ClockReadings) * 2654435761u;
    const std::uint32_t Reading = PlannedReadings.front();
    PlannedReadings.pop_front();
    return Reading;
}

void Game::PlanSecret(int Value)
{
    // Tries seeds until one makes Random(100) give Value, which must therefore lie in 0..99 or the
    // search finds none.
    for (std::uint32_t Seed = 1;; ++Seed) {
        RandSeed = Seed;
        if (Random(100) == Value) {
            PlannedReadings.push_back(Seed);
            return;
        }
    }
}

void Game::SetUp()
{
    // These globals outlive a test, so each one starts by clearing them.
    Won = Secret = Attempts = ::Guess = Started = 0;
    ClockReadings = 0;
    PlannedReadings.clear();
    FPreviousClock = SetRandomizeClock(PlannedClock);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Handle()));
}

void Game::TearDown()
{
    Application->DestroyComponents();
    SetRandomizeClock(FPreviousClock);
}

void Game::Enter(const QString& Text)
{
    QWidget* Entry = Form1->Edit1->Handle();
    QTest::keyClick(Entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Entry, Qt::Key_Delete);
    TypeText(Entry, Text);
}

std::vector<TShownBox> Game::Press()
{
    return WithMessageBoxes([] { ClickOn(Form1->Button1); });
}

std::vector<TShownBox> Game::TryGuess(const QString& Text)
{
    Enter(Text);
    return Press();
}
