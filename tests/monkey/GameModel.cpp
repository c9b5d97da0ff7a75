/*
 * Predicts what the game should show after each press, for comparison with the real window. Press
 * updates the expected texts and the state carried to the next press, and returns a complaint when
 * the observed secret or result contradicts the rules.
 */
#include "GameModel.h"

#include "EntryNumber.h"

std::optional<QString> TGameModel::ErrorFor(const QString& Entry)
{
    if (EntryNumber(Entry))
        return std::nullopt;
    return "'" + Entry + "' is not a valid integer value.";
}

std::optional<QString> TGameModel::Press(const QString& PressedEntry, std::int32_t SecretAfter,
                                         const QString& ShownResult)
{
    // The blanks replace the win texts even when the new entry turns out not to be a number, as
    // this runs before the conversion.
    if (FWon) {
        ResultLine = "  ";
        CountCaption = " ";
        CountNumber = " ";
    }
    FWon = false;
    ButtonCaption = Ok;
    Entry = PressedEntry;

    const auto Guess = EntryNumber(PressedEntry);
    if (!Guess)
        return std::nullopt;

    std::optional<QString> Complaint;
    bool Hit;
    if (FStarted) {
        // From the second guess on the secret is known, so the model decides the hit by itself.
        Hit = *Guess == FSecret;
        if (!Hit && SecretAfter != FSecret)
            Complaint = "the secret changed from " + QString::number(FSecret) + " to " +
                        QString::number(SecretAfter) + " without a hit";
    } else {
        // Drawn at this press: a hit shows only the win line, and then the guess was in range.
        Hit = ShownResult == WinLine;
        if (Hit && (*Guess < 0 || *Guess > 99))
            Complaint = "a hit for the guess " + QString::number(*Guess) + ", which no secret from 0 to 99 matches";
        if (!Hit) {
            FSecret = SecretAfter;
            if (*Guess == FSecret)
                Complaint = "the guess " + QString::number(*Guess) + " is the secret, yet no hit is shown";
        }
    }

    if (Hit) {
        ResultLine = WinLine;
        CountCaption = CountLine;
        CountNumber = QString::number(Attempts + 1);
        ButtonCaption = PlayAgain;
        FWon = true;
        FSecret = SecretAfter; // drawn at the hit
    } else {
        // Shows the number, not the typed text: "$1E" against 50 gives the "greater" hint with 30.
        ResultLine = (*Guess < FSecret ? Greater : Less) + QString::number(*Guess);
    }
    ++Attempts;
    FStarted = true;
    if (Checked)
        Entry.clear();
    return Complaint;
}

QString TGameModel::Kept(const QString& Text)
{
    QString Kept = Text.left(EntryBound);
    // A cut between the halves of a surrogate pair leaves a lone first half, which is dropped too.
    if (!Kept.isEmpty() && Kept.back().isHighSurrogate())
        Kept.chop(1);
    return Kept;
}
