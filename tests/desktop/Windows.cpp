/*
 * Brings the game to a hint or a win, failing the test if a guess is refused, and lists the labels
 * to measure.
 */
#include "Windows.h"

#include <QTest>

void GameWindows::Guess(const QString& Text)
{
    ASSERT_TRUE(Game::Guess(Text).empty()) << "the guess " << Text.toStdString() << " was refused";
}

void GameWindows::Win()
{
    // Until the game has started, a press draws the secret anew, so Secret can be relied on only
    // after a guess has been taken.
    if (!Started)
        Guess(LowestNumber);
    Guess(QString::number(Secret));
    ASSERT_EQ(Won, 1);
}

std::vector<TLabel*> GameWindows::Labels()
{
    return {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6,
            Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4};
}
