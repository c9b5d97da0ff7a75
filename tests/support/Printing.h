// How a failure shows Qt's values: as text, not as bytes.
//
// Each is found by GoogleTest through its argument, so it lies in that argument's namespace. Every
// test file that compares such values must see it: GoogleTest's comparison of two QRects is one
// function for the whole test program, and a file that compared them without it would give that
// function its byte dump instead.
#pragma once

#include <QRect>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QRect& Rect, std::ostream* Out)
{
    *Out << Rect.width() << "x" << Rect.height() << " at " << Rect.x() << "," << Rect.y();
}
