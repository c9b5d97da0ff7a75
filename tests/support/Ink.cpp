/*
 * Measures text by its pixels, reducing drawings to bounding boxes of ink or to a ground and an
 * ink colour. LabelInk and EntryInk grab a widget, draw the same text apart with FreeText at the
 * same device pixel ratio, and box both for the caller to compare. The pixel loops share IsInk as
 * their test of what stands out, and convert to RGB32 first so that a scan line can be read as an
 * array of QRgb.
 */
#include "Ink.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

// Anti-aliased edges fade into the background; only this much difference counts as ink.
constexpr int InkThreshold = 96;

// The channel differences are summed and must exceed the threshold: a grey step of 32 gives 96 and
// is not ink, a step of 33 gives 99 and is.
bool IsInk(QRgb Pixel, QRgb Background)
{
    return std::abs(qRed(Pixel) - qRed(Background)) + std::abs(qGreen(Pixel) - qGreen(Background)) +
               std::abs(qBlue(Pixel) - qBlue(Background)) >
           InkThreshold;
}

} // namespace

QRect InkBox(const QImage& Image, const QColor& Background)
{
    const QImage Pixels = Image.convertToFormat(QImage::Format_RGB32);
    const QRgb Paper = Background.rgb();
    // A null rectangle united with a pixel's square becomes that square, so the first pixel needs
    // no case of its own.
    QRect Box;
    for (int Y = 0; Y < Pixels.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Y));
        for (int X = 0; X < Pixels.width(); ++X)
            if (IsInk(Line[X], Paper))
                Box |= QRect(X, Y, 1, 1);
    }
    return Box;
}

QRect ChangedBox(const QImage& Before, const QImage& After)
{
    // The loops below use one pair of coordinates for both images, so a smaller Before would be
    // read past its end.
    if (Before.size() != After.size())
        throw std::invalid_argument("two drawings of different sizes cannot be compared pixel by pixel");
    const QImage From = Before.convertToFormat(QImage::Format_RGB32);
    const QImage To = After.convertToFormat(QImage::Format_RGB32);
    QRect Box;
    for (int Y = 0; Y < To.height(); ++Y) {
        const auto* FromLine = reinterpret_cast<const QRgb*>(From.constScanLine(Y));
        const auto* ToLine = reinterpret_cast<const QRgb*>(To.constScanLine(Y));
        for (int X = 0; X < To.width(); ++X)
            if (IsInk(ToLine[X], FromLine[X]))
                Box |= QRect(X, Y, 1, 1);
    }
    return Box;
}

QImage DrawnAt(QWidget* Widget, qreal DevicePixelRatio)
{
    // 100 by 20 logical pixels at 1.5 make 150 by 30 device pixels; the ratio set next makes
    // render scale its logical coordinates to fill them.
    QImage Image((QSizeF(Widget->size()) * DevicePixelRatio).toSize(), QImage::Format_RGB32);
    Image.setDevicePixelRatio(DevicePixelRatio);
    Image.fill(Widget->palette().color(Widget->backgroundRole()));
    Widget->render(&Image);
    return Image;
}

QImage FreeText(const QString& Text, const QFont& Font, const QColor& Ink, const QColor& Background,
                qreal DevicePixelRatio)
{
    const QFontMetrics Metrics(Font);
    // With a line height of 20 the image is 60 high and the line lies between 20 and 40. drawText
    // at a point takes the baseline, hence margin plus ascent below.
    const int Margin = Metrics.height();
    const QSize Size(Metrics.horizontalAdvance(Text) + 2 * Margin, 3 * Metrics.height());
    QImage Image((QSizeF(Size) * DevicePixelRatio).toSize(), QImage::Format_RGB32);
    Image.setDevicePixelRatio(DevicePixelRatio);
    Image.fill(Background);
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Ink);
    Painter.drawText(QPoint(Margin, Margin + Metrics.ascent()), Text);
    return Image;
}

TShownInk LabelInk(QLabel* Label)
{
    const QColor Paper = Label->palette().color(QPalette::Window);
    const QColor Ink = Label->palette().color(QPalette::WindowText);
    return {InkBox(Label->grab().toImage(), Paper),
            InkBox(FreeText(Label->text(), Label->font(), Ink, Paper, Label->devicePixelRatioF()), Paper)};
}

TShownInk EntryInk(QLineEdit* Entry, const QString& Text)
{
    if (Entry->hasFocus())
        throw std::logic_error("the entry has the focus: move it away first, or its blinking cursor counts as ink");
    // The two grabs differ only in the text, so the entry's frame and field cancel out in
    // ChangedBox.
    const QString Kept = Entry->text();
    Entry->clear();
    const QImage Empty = Entry->grab().toImage();
    Entry->setText(Text);
    const QImage Filled = Entry->grab().toImage();
    Entry->setText(Kept);
    const QColor Paper = Entry->palette().color(QPalette::Base);
    const QColor Ink = Entry->palette().color(QPalette::Text);
    return {ChangedBox(Empty, Filled),
            InkBox(FreeText(Text, Entry->font(), Ink, Paper, Entry->devicePixelRatioF()), Paper)};
}

namespace {

double RelativeLuminance(const QColor& Colour)
{
    const auto Linear = [](int Channel) {
        const double C = Channel / 255.0;
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Colour.red()) + 0.7152 * Linear(Colour.green()) + 0.0722 * Linear(Colour.blue());
}

// A colour drawn in fewer pixels than this share of the ink is taken for an anti-aliased edge.
constexpr double LeastInkShare = 0.02;
// The floor for small areas: 100 ink pixels would ask for only 2, so 3 applies, while 410 ask for
// 9.
constexpr int LeastInkPixels = 3;

} // namespace

double MeasuredContrast(const QColor& A, const QColor& B)
{
    const double La = RelativeLuminance(A);
    const double Lb = RelativeLuminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

TTextColours TextColours(const QImage& Area)
{
    const QImage Pixels = Area.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> Counts;
    std::map<QRgb, int> Shades; // counts by coarse colour: a gradient's rows fall together
    // Drops the low four bits of each channel: 0x123456 and 0x1F3A5C both become 0x103050.
    const auto Shade = [](QRgb Rgb) { return Rgb & 0xF0F0F0; };
    for (int Y = 0; Y < Pixels.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Y));
        for (int X = 0; X < Pixels.width(); ++X) {
            ++Counts[Line[X] & RGB_MASK];
            ++Shades[Shade(Line[X])];
        }
    }
    TTextColours Found;
    if (Counts.empty())
        return Found;
    const auto Most = [](const auto& A, const auto& B) { return A.second < B.second; };
    // Ten gradient rows of 100 pixels in one shade count 1000 together and win over 300 pixels of
    // solid text, though each row alone would lose. The ground is then the commonest exact colour
    // within that shade.
    const QRgb GroundShade = std::max_element(Shades.begin(), Shades.end(), Most)->first;
    QRgb Ground = 0;
    int GroundCount = 0;
    int InkPixels = 0;
    for (const auto& [Rgb, Count] : Counts)
        if (Shade(Rgb) == GroundShade && Count > GroundCount) {
            Ground = Rgb;
            GroundCount = Count;
        }
    for (const auto& [Rgb, Count] : Counts)
        if (IsInk(Rgb, Ground))
            InkPixels += Count;
    // When no colour passes the tests below, the ink stays equal to the ground and the contrast
    // stays 1.
    Found.Ground = Found.Ink = QColor::fromRgb(Ground);
    const int Least = std::max(LeastInkPixels, static_cast<int>(std::ceil(InkPixels * LeastInkShare)));
    for (const auto& [Rgb, Count] : Counts) {
        const double Contrast = MeasuredContrast(QColor::fromRgb(Rgb), Found.Ground);
        if (IsInk(Rgb, Ground) && Count >= Least && Contrast > Found.Contrast) {
            Found.Ink = QColor::fromRgb(Rgb);
            Found.Contrast = Contrast;
        }
    }
    return Found;
}
