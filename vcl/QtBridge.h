// Conversions between the platform's types and Qt's. Private to the layer.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

inline QString ToQString(const String& S)
{
    return QString::fromStdString(S);
}

inline String FromQString(const QString& S)
{
    return S.toStdString();
}

QColor ToQColor(TColor Color);
QFont ToQFont(const TFont& Font);

// Faces the descriptions name that Linux lacks, and what is drawn in their place.
void InstallFontSubstitutes();

// Clears Pointer when Qt destroys the object, so that the layer never deletes it twice.
template <class T>
void TrackLifetime(T*& Pointer)
{
    QObject::connect(Pointer, &QObject::destroyed, [&Pointer] { Pointer = nullptr; });
}
