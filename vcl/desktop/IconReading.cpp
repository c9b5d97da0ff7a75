// Reading icon files by their named format, without Qt trying every image plugin.
#include "IconReading.h"

#include "vcl/QtBridge.h"
#include "vcl/SysUtils.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {

// Qt loads every image plugin, Qt SVG with them, to find one that reads a file, even of a named
// format, unless told to trust the name.
void AddImages(QIcon& Icon, const QString& Path, const char* Format)
{
    QImageReader Reader(Path, Format);
    Reader.setAutoDetectImageFormat(false);
    // An icon file holds an image for each size; the first is read without a jump.
    for (int Index = 0; Index == 0 || Index < Reader.imageCount(); ++Index) {
        QImage Image;
        if ((Index > 0 && !Reader.jumpToImage(Index)) || !Reader.read(&Image))
            throw Exception("the image " + FromQString(Path) + " cannot be read as " + Format + ": " +
                            FromQString(Reader.errorString()));
        Icon.addPixmap(QPixmap::fromImage(Image));
    }
}

} // namespace

QIcon ReadApplicationIcon(const QString& ResourcePath)
{
    // Like the platform, a program that carries no icon gets the desktop's default one.
    if (!QFile::exists(ResourcePath))
        return {};
    QIcon Icon;
    AddImages(Icon, ResourcePath, "ico");
    return Icon;
}

QIcon ReadIconFiles(const QStringList& Paths, const char* Format)
{
    QIcon Icon;
    for (const QString& Path : Paths)
        AddImages(Icon, Path, Format);
    return Icon;
}
