// Where the layer meets Qt: the platform's strings in Qt's and back, and Qt's own deletions
// followed. Private to the layer.
#pragma once

#include "System.h"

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

// Clears Pointer when Qt destroys the object, so that the layer never deletes it twice.
template <class T>
void TrackLifetime(T*& Pointer)
{
    QObject::connect(Pointer, &QObject::destroyed, [&Pointer] { Pointer = nullptr; });
}
