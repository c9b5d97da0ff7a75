// Conversions between the platform's types and Qt's. Private to the layer.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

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

// The program's icon from its resource, a Windows icon file; none when the program carries none.
QIcon ReadApplicationIcon(const QString& ResourcePath);
// An icon of every image in these files, all of one format.
QIcon ReadIconFiles(const QStringList& Paths, const char* Format);

// Clears Pointer when Qt destroys the object, so that the layer never deletes it twice.
template <class T>
void TrackLifetime(T*& Pointer)
{
    QObject::connect(Pointer, &QObject::destroyed, [&Pointer] { Pointer = nullptr; });
}
