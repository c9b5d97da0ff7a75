#include "Graphics.h"

#include "QtBridge.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cstdint>

QColor ToQColor(TColor Color)
{
    switch (Color) {
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    default:
        return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    }
}

namespace {

struct TFaceSubstitute {
    const char* Face;
    const char* Substitute;
    int Stretch; // percent of the substitute's own width
};

// Faces the descriptions name that Linux lacks. fontconfig's own picks are too wide (DejaVu Sans)
// or have no Cyrillic (Comic Neue). Comfortaa runs about an eighth wider than the face it stands
// in for, so it is drawn condensed to keep the designed widths: the About window's bold lines
// would not fit otherwise.
const TFaceSubstitute FaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", 100},
    {"Comic Sans MS", "Comfortaa", 88},
};

} // namespace

QFont ToQFont(const TFont& Font)
{
    QFont Result(ToQString(Font.Name));
    // Negated in 64 bits: the lowest 32-bit height has no positive counterpart.
    Result.setPixelSize(static_cast<int>(std::clamp(-std::int64_t{Font.Height}, std::int64_t{1},
                                                    std::int64_t{MaxFontPixelHeight})));
    Result.setBold(Font.Style.contains(fsBold));
    for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        if (Font.Name == Substitute.Face && Substitute.Stretch != 100)
            Result.setStretch(Substitute.Stretch);
    return Result;
}

void InstallFontSubstitutes()
{
    for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        QFont::insertSubstitution(Substitute.Face, Substitute.Substitute);
}
