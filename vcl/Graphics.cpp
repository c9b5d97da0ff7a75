// Colours and fonts in Qt: the scheme's colours, readable contrast, and the faces Linux lacks.
#include "Graphics.h"
#include "QtGraphics.h"

#include "QtBridge.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

bool IsSystemColor(TColor Color)
{
    return (Color & 0xFF000000) != 0;
}

// WCAG 2's relative luminance.
double Luminance(const QColor& Color)
{
    const auto Linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF());
}

double LeastContrast(const QColor& Paper, const std::vector<QColor>& Inks)
{
    double Least = std::numeric_limits<double>::infinity();
    for (const QColor& Ink : Inks)
        Least = std::min(Least, ContrastRatio(Paper, Ink));
    return Least;
}

} // namespace

double ContrastRatio(const QColor& A, const QColor& B)
{
    const double First = Luminance(A);
    const double Second = Luminance(B);
    return (std::max(First, Second) + 0.05) / (std::min(First, Second) + 0.05);
}

// A system colour that would vanish on the design's fixed ones becomes black or white, nothing
// in between (docs/colours.md).
QColor InkOn(TColor Ink, const QColor& Paper)
{
    const QColor Scheme = ToQColor(Ink);
    if (!IsSystemColor(Ink) || ContrastRatio(Scheme, Paper) >= ReadableContrast)
        return Scheme;
    const QColor Black(Qt::black);
    const QColor White(Qt::white);
    return ContrastRatio(Black, Paper) >= ContrastRatio(White, Paper) ? Black : White;
}

QColor PaperUnder(TColor Paper, const std::vector<TColor>& Inks)
{
    const QColor Scheme = ToQColor(Paper);
    std::vector<QColor> Fixed;
    for (const TColor Ink : Inks)
        if (!IsSystemColor(Ink))
            Fixed.push_back(ToQColor(Ink));
    if (!IsSystemColor(Paper) || LeastContrast(Scheme, Fixed) >= ReadableContrast)
        return Scheme;
    const QColor Black(Qt::black);
    const QColor White(Qt::white);
    return LeastContrast(White, Fixed) >= LeastContrast(Black, Fixed) ? White : Black;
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
// would not fit otherwise. A player who has the face itself sees it at its own width.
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
    // Judged by the face Qt draws, not by the name asked for.
    for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        if (Font.Name == Substitute.Face && Substitute.Stretch != 100 &&
            QFontInfo(Result).family() == QLatin1String(Substitute.Substitute))
            Result.setStretch(Substitute.Stretch);
    return Result;
}

void InstallFontSubstitutes()
{
    for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        QFont::insertSubstitution(Substitute.Face, Substitute.Substitute);
}
