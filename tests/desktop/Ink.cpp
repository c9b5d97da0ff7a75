/*
 * Draws widgets or bare text into images and finds the box their ink fills. DrawnAt and FreeText
 * make images of the logical size times the density, and InkBox scans such an image in device
 * pixels. The background given to InkBox has to be the colour the image was filled with, or the
 * paper itself counts as ink.
 */
#include "Ink.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

// Anti-aliased edges fade into the background; only this much difference counts as ink.
constexpr int InkThreshold = 96;

bool IsInk(QRgb Pixel, QRgb Background)
{
    // Grey 223 on white differs by 3 * 32 = 96 and is not ink; grey 222 differs by 99 and is.
    return std::abs(qRed(Pixel) - qRed(Background)) + std::abs(qGreen(Pixel) - qGreen(Background)) +
               std::abs(qBlue(Pixel) - qBlue(Background)) >
           InkThreshold;
}

} // namespace

QRect InkBox(const QImage& Image, const QColor& Background)
{
    // The cast of each scan line to QRgb below needs 32 bits a pixel.
    const QImage Pixels = Image.convertToFormat(QImage::Format_RGB32);
    const QRgb Paper = Background.rgb();
    QRect Box;
    for (int Y = 0; Y < Pixels.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Y));
        for (int X = 0; X < Pixels.width(); ++X)
            if (IsInk(Line[X], Paper))
                Box |= QRect(X, Y, 1, 1);
    }
    return Box;
}

QImage DrawnAt(QWidget* Widget, qreal DevicePixelRatio)
{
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
    const int Margin = Metrics.height();
    const QSize Size(Metrics.horizontalAdvance(Text) + 2 * Margin, 3 * Metrics.height());
    QImage Image((QSizeF(Size) * DevicePixelRatio).toSize(), QImage::Format_RGB32);
    Image.setDevicePixelRatio(DevicePixelRatio);
    Image.fill(Background);
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Ink);
    // drawText takes the baseline, hence the ascent below the top margin.
    Painter.drawText(QPoint(Margin, Margin + Metrics.ascent()), Text);
    return Image;
}
