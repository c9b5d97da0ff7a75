#include "DesktopGame.h"

#include <QTest>

#include <stdexcept>

// A helper's failure ends the test through an exception, which gtest reports as a failure of
// the test: an ASSERT here would return from the helper alone and the test would go on.
void DesktopGame::Play(const QString& Text)
{
    const std::vector<TShownBox> Boxes = Game::TryGuess(Text);
    if (!Boxes.empty())
        throw std::runtime_error("the guess " + Text.toStdString() + " was refused: " +
                                 Boxes.front().Text.toStdString());
}

void DesktopGame::Win()
{
    if (!Started)
        Play(LowestNumber);
    Play(QString::number(Secret));
    if (Won != 1)
        throw std::runtime_error("guessing the secret " + std::to_string(Secret) + " did not win");
}

std::vector<TLabel*> DesktopGame::Labels()
{
    return {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6,
            Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4};
}
