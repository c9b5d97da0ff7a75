// The monkey's own reading of an entry as the game's number: blanks, a sign, "$", "x" or "0x"
// for hexadecimal, then digits only; decimal in the signed 32-bit range, hexadecimal as a 32-bit
// pattern. Written apart from the layer's conversion, so the two check each other.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

std::optional<std::int32_t> EntryNumber(const QString& Entry);
