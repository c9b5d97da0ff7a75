// Conversions between the platform's types and Qt's. Private to the layer.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

inline QString ToQString(const String& S)
{
    return QString::fromStdString(S);
}

inline String FromQString(const QString& S)
{
    return S.toStdString();
}

// A colour as the desktop's current scheme shows it; fixed colours as they are.
QColor ToQColor(TColor Color);

// The least contrast a text keeps against what it is drawn on: WCAG's for normal text.
inline constexpr double ReadableContrast = 4.5;
// WCAG 2's contrast ratio, from 1 (no contrast) to 21 (black on white).
double ContrastRatio(const QColor& A, const QColor& B);
// The colour of text in Ink drawn on Paper: a system colour that would not read there is replaced.
QColor InkOn(TColor Ink, const QColor& Paper);
// The colour of a ground in Paper that carries text in Inks: a system colour is adjusted so that
// the fixed ones among them read on it.
QColor PaperUnder(TColor Paper, const std::vector<TColor>& Inks);

QFont ToQFont(const TFont& Font);

// Faces the descriptions name that Linux lacks, and what is drawn in their place.
void InstallFontSubstitutes();

// The program's icon from its resource, a Windows icon file; none when the program carries none.
QIcon ReadApplicationIcon(const QString& ResourcePath);
// An icon of every image in these files, all of one format; a null one, and Failure saying why,
// when one cannot be read.
QIcon ReadIconFiles(const QStringList& Paths, const char* Format, QString& Failure);

// Clears Pointer when Qt destroys the object, so that the layer never deletes it twice.
template <class T>
void TrackLifetime(T*& Pointer)
{
    QObject::connect(Pointer, &QObject::destroyed, [&Pointer] { Pointer = nullptr; });
}
