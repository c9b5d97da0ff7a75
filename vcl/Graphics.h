// Colours and fonts.
#pragma once

#include "System.h"

#include <cstdint>
#include <set>

// An RGB colour stored as 0x00BBGGRR, or one of the system's colours (high byte set).
enum TColor : std::uint32_t {
    clWindowText = 0xFF000008,
    clBtnFace = 0xFF00000F,
    clGreen = 0x00008000,
    clPurple = 0x00800080,
    clSilver = 0x00C0C0C0,
    clWhite = 0x00FFFFFF,
};

enum TFontStyle { fsBold };
using TFontStyles = std::set<TFontStyle>;

enum TFontCharset : std::uint8_t { DEFAULT_CHARSET = 1, RUSSIAN_CHARSET = 204 };

// The largest character height a form description may ask for, in pixels.
inline constexpr int MaxFontPixelHeight = 1000;

struct TFont {
    String Name = "MS Sans Serif";
    // Negative: the character height in pixels, as form descriptions give it.
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;
    // Kept as described; text is Unicode, so every face gets its Cyrillic glyphs anyway.
    TFontCharset Charset = DEFAULT_CHARSET;

    bool operator==(const TFont&) const = default;
};
