// What the monkey types or pastes into the entry: mostly guesses a player would try, then
// numbers at the edges of the accepted forms, junk of every script and control character, and
// now and then something very long.
#pragma once

#include "Dice.h"

#include <QString>

#include <cstdint>

// A guess, an edge number or junk, short enough to type key by key.
QString TypedText(TDice& Dice, std::int32_t Secret);

// Long text, up to MaxLength characters, to paste.
QString PastedText(TDice& Dice, qsizetype MaxLength);

// One character, as the code points a key can give.
QString RandomCharacter(TDice& Dice);
