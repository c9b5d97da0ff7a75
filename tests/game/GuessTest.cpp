/*
 * Plays the game through its entry and button and checks the answers, the count and the moments at
 * which a secret is drawn. PlanSecret queues the coming secrets in order: the first press takes
 * one, and each hit takes the next. ClockReadings counts those draws, while Attempts counts
 * evaluated guesses and is not reset between games. Tests that plan no secret get repeatable seeds
 * from the fixture.
 */
#include "GameFixture.h"

namespace {

// The hint speaks of the secret: it is greater than the guess.
const QString Greater = "Мое число больше, чем ";
const QString Less = "Мое число меньше, чем ";
const QString WinLine = "       Ты угадал!";
const QString CountLine = "Использованных тобой попыток:";

} // namespace

TEST_F(Game, EachGuessIsAnsweredWithTheNumberAsConverted)
{
    PlanSecret(50);
    // The answer repeats the converted number, not the typed text: a leading blank, a plus sign
    // and zeros vanish, and $1F comes back as 31. $FFFFFFFF fills all 32 bits and reads as -1, so
    // it is below the secret. The last two cases are the ends of the 32-bit range.
    const std::pair<QString, QString> Cases[] = {
        {"49", Greater + "49"},
        {"51", Less + "51"},
        {"100", Less + "100"},
        {"-7", Greater + "-7"},
        {" 42", Greater + "42"},
        {"+7", Greater + "7"},
        {"007", Greater + "7"},
        {"$1F", Greater + "31"},
        {"0x1F", Greater + "31"},
        {"$FFFFFFFF", Greater + "-1"},
        {"-2147483648", Greater + "-2147483648"},
        {"2147483647", Less + "2147483647"},
    };
    int Converted = 0;
    for (const auto& [Typed, Answer] : Cases) {
        SCOPED_TRACE(Typed.toStdString());
        EXPECT_TRUE(TryGuess(Typed).empty());
        EXPECT_EQ(ResultLine(), Answer);
        EXPECT_EQ(CountCaption(), "") << "a hint changes only the result line";
        EXPECT_EQ(CountNumber(), "");
        EXPECT_EQ(ButtonCaption(), "ОК");
        EXPECT_EQ(EntryText(), "") << "the entry is emptied after an evaluated guess";
        EXPECT_EQ(Attempts, ++Converted);
    }
    EXPECT_EQ(Secret, 50);
    EXPECT_EQ(ClockReadings, 1) << "the secret is drawn once, at the first press";
}

TEST_F(Game, AHitAtTheFirstGuessCountsOne)
{
    PlanSecret(37);
    EXPECT_TRUE(TryGuess("37").empty());
    EXPECT_EQ(ResultLine(), WinLine);
    EXPECT_EQ(CountCaption(), CountLine);
    EXPECT_EQ(CountNumber(), "1");
    EXPECT_EQ(ButtonCaption(), "Сыграть еще!");
    EXPECT_EQ(EntryText(), "");
    EXPECT_EQ(ClockReadings, 2) << "the next secret is drawn, from a fresh seed, at the hit";
    // Only one secret was planned, so this one comes from an unplanned seed and only its range can
    // be checked.
    EXPECT_GE(Secret, 0);
    EXPECT_LE(Secret, 99);
}

TEST_F(Game, TheCountRunsOnAcrossGames)
{
    // 50 is taken at the first press and 20 at the hit on 50. Three guesses end the first game and
    // two more the second, which makes 5.
    PlanSecret(50);
    PlanSecret(20);
    TryGuess("0");
    TryGuess("99");
    TryGuess("50");
    EXPECT_EQ(ResultLine(), WinLine);
    EXPECT_EQ(CountNumber(), "3");
    TryGuess("0");
    TryGuess("20");
    EXPECT_EQ(ResultLine(), WinLine);
    EXPECT_EQ(CountNumber(), "5") << "the count is of every guess since the program started";
    // One draw at the first press and one at each of the two hits.
    EXPECT_EQ(ClockReadings, 3);
}

TEST_F(Game, ThePressAfterAHitBlanksTheLinesAndPlaysOn)
{
    PlanSecret(10);
    PlanSecret(80);
    TryGuess("10");
    ASSERT_EQ(ButtonCaption(), "Сыграть еще!");
    ASSERT_EQ(Secret, 80);

    // 20 tells the two secrets apart: against the old 10 the answer would be "less", against 80 it
    // is "greater".
    EXPECT_TRUE(TryGuess("20").empty());
    EXPECT_EQ(ResultLine(), Greater + "20") << "compared with the secret drawn at the hit";
    // A single blank, whereas in a game not yet won these lines are empty.
    EXPECT_EQ(CountCaption(), " ");
    EXPECT_EQ(CountNumber(), " ");
    EXPECT_EQ(ButtonCaption(), "ОК");
    EXPECT_EQ(Attempts, 2);
}

TEST_F(Game, PlayAgainOnAnEmptyEntryBlanksTheLinesThenReportsTheError)
{
    PlanSecret(10);
    PlanSecret(80);
    TryGuess("10");
    ASSERT_EQ(EntryText(), "");

    // The hit emptied the entry, so this press tries to convert an empty text.
    const auto Boxes = Press();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, "game_tests");
    EXPECT_EQ(Boxes[0].Text, "'' is not a valid integer value.");
    // The lines are blanked although the conversion fails, so the blanking does not wait for a
    // valid guess.
    EXPECT_EQ(ResultLine(), "  ");
    EXPECT_EQ(CountCaption(), " ");
    EXPECT_EQ(CountNumber(), " ");
    EXPECT_EQ(ButtonCaption(), "ОК");
    EXPECT_EQ(Attempts, 1) << "a failed conversion is not counted";
    EXPECT_EQ(Won, 0);

    // One below the planned 80, which shows that the failed press left the secret alone.
    TryGuess("79");
    EXPECT_EQ(ResultLine(), Greater + "79");
    EXPECT_EQ(ClockReadings, 2) << "no new secret without a hit";
}

TEST_F(Game, AnUnconvertibleEntryIsReportedAndKeptAsTyped)
{
    PlanSecret(50);
    // An evaluated guess first, so that there is a hint and a count of 1 for the failures to leave
    // untouched.
    TryGuess("60");
    // A trailing blank is refused although a leading one is accepted, 99999999999 does not fit in
    // 32 bits, and the tagged text must appear in the box literally.
    for (const QString Typed : {"42 ", "abc", "сорок", "1e3", "99999999999", "<b>5</b>"}) {
        SCOPED_TRACE(Typed.toStdString());
        const auto Boxes = TryGuess(Typed);
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Text, "'" + Typed + "' is not a valid integer value.");
        EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(EntryText(), Typed) << "the entry keeps its text, checked box or not";
        EXPECT_EQ(ResultLine(), Less + "60") << "no hint for a failed guess";
        EXPECT_EQ(Attempts, 1);
    }
    EXPECT_TRUE(TryGuess("40").empty()) << "the game goes on";
    EXPECT_EQ(ResultLine(), Greater + "40");
}

TEST_F(Game, AnUnconvertibleFirstEntryDrawsAgainAtTheNextPress)
{
    TryGuess("abc");
    EXPECT_EQ(ClockReadings, 1);
    EXPECT_EQ(Started, 0);
    TryGuess("abc");
    EXPECT_EQ(ClockReadings, 2) << "not started yet, so the next press draws again";
    // Planned only now: queued earlier, the seed would have been used up by one of the failed
    // presses.
    PlanSecret(50);
    TryGuess("3");
    EXPECT_EQ(ClockReadings, 3);
    EXPECT_EQ(ResultLine(), Greater + "3") << "compared with the secret drawn at this press";
    // The guess of 3 was evaluated and so started the game; from here a miss draws nothing.
    TryGuess("4");
    EXPECT_EQ(ClockReadings, 3);
}

TEST_F(Game, TheSecretIsAlwaysFrom0To99)
{
    for (int Round = 0; Round < 10; ++Round) {
        // After a round's hit Won stays set until the next press, so this guess opens the new game
        // and lets the loop below run. If the secret is 0 it hits at once and the loop is skipped.
        TryGuess("0");
        for (int Low = 0; Won == 0; ++Low) {
            ASSERT_GE(Secret, 0);
            ASSERT_LE(Secret, 99);
            // By the time Low is 100 every number from 0 to 99 has been tried, so the test fails
            // here instead of guessing forever.
            ASSERT_LT(Low, 100) << "the secret was never found in 0..99";
            TryGuess(QString::number(Low));
        }
    }
}
