// Icons read from image files: the program's own and those the style draws. Private to the layer.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The program's icon from its resource, a Windows icon file; none when the program carries none.
QIcon ReadApplicationIcon(const QString& ResourcePath);
// An icon of every image in these files, all of one format; a null one, and Failure saying why,
// when one cannot be read.
QIcon ReadIconFiles(const QStringList& Paths, const char* Format, QString& Failure);
