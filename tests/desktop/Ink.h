// Where a widget's drawing puts ink, in device pixels, so that what a user sees can be measured.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// The bounding box of the pixels that differ clearly from Background; empty when there are none.
QRect InkBox(const QImage& Image, const QColor& Background);

// The widget as drawn on a screen of the given density.
QImage DrawnAt(QWidget* Widget, qreal DevicePixelRatio);

// Text drawn in Font and Ink with room to spare on every side, so none of it is cut off.
QImage FreeText(const QString& Text, const QFont& Font, const QColor& Ink, const QColor& Background,
                qreal DevicePixelRatio);
