// Where a widget's drawing puts ink, in device pixels, so that what a user sees can be measured.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The bounding box of the pixels that differ clearly from Background; empty when there are none.
QRect InkBox(const QImage& Image, const QColor& Background);

// The bounding box of the pixels that differ clearly between two drawings of the same size.
QRect ChangedBox(const QImage& Before, const QImage& After);

// The widget as drawn on a screen of the given density.
QImage DrawnAt(QWidget* Widget, qreal DevicePixelRatio);

// Text drawn in Font and Ink with room to spare on every side, so none of it is cut off.
QImage FreeText(const QString& Text, const QFont& Font, const QColor& Ink, const QColor& Background,
                qreal DevicePixelRatio);

// The ink of a text as a widget shows it, and as the same text in the widget's font and colours
// is drawn whole, at the widget's screen density: the two are of one size when none is cut off.
struct TShownInk {
    QRect Shown;
    QRect Whole;
};
// A label's own text.
TShownInk LabelInk(QLabel* Label);
// Text shown in an entry, found as what changes when the entry's text is put in; the entry keeps
// its text. It must not have the focus: a blinking cursor would count as ink.
TShownInk EntryInk(QLineEdit* Entry, const QString& Text);

// What a piece of text is drawn in and on, found from the pixels alone: the commonest colour
// (of the commonest shade, so that a gradient counts as one) is the ground; the ink is the
// colour that stands out from it most among those clearly apart from it and drawn in more than a
// few pixels (anti-aliased edges are mixtures; the stem of a glyph is solid).
struct TTextColours {
    QColor Ground;
    QColor Ink;
    double Contrast = 1; // WCAG 2's contrast ratio of the two, 1 to 21
};
TTextColours TextColours(const QImage& Area);

// WCAG 2's contrast ratio, computed here apart from the program's own.
double MeasuredContrast(const QColor& A, const QColor& B);
