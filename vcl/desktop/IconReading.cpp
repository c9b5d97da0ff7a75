// Reading icon files by their named format, without Qt trying every image plugin.
#include "IconReading.h"

#include "vcl/QtBridge.h"
#include "vcl/SysUtils.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <optional>

namespace {

// Adds every image of the file to Icon; the reason when one cannot be read. Qt loads every
// image plugin, Qt SVG with them, to find one that reads a file, even of a named format, unless
// told to trust the name.
std::optional<QString> AddImages(QIcon& Icon, const QString& Path, const char* Format)
{
    if (!QFile::exists(Path))
        return "the image " + Path + " is not there";
    QImageReader Reader(Path, Format);
    Reader.setAutoDetectImageFormat(false);
    // An icon file holds an image for each size; the first is read without a jump.
    for (int Index = 0; Index == 0 || Index < Reader.imageCount(); ++Index) {
        QImage Image;
        if ((Index > 0 && !Reader.jumpToImage(Index)) || !Reader.read(&Image))
            return "the image " + Path + " cannot be read as " + Format + ": " + Reader.errorString();
        Icon.addPixmap(QPixmap::fromImage(Image));
    }
    return std::nullopt;
}

} // namespace

QIcon ReadApplicationIcon(const QString& ResourcePath)
{
    // Like the platform, a program that carries no icon gets the desktop's default one.
    if (!QFile::exists(ResourcePath))
        return {};
    QIcon Icon;
    if (const std::optional<QString> Failure = AddImages(Icon, ResourcePath, "ico"))
        throw Exception(FromQString(*Failure));
    return Icon;
}

QIcon ReadIconFiles(const QStringList& Paths, const char* Format, QString& Failure)
{
    QIcon Icon;
    for (const QString& Path : Paths)
        if (std::optional<QString> Reason = AddImages(Icon, Path, Format)) {
            Failure = *Reason;
            return {};
        }
    return Icon;
}
