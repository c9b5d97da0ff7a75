// Writes the program's icon as the 32 px PNG that the desktop's icon theme gets. Usage:
// icon-to-png ICON.ico OUTPUT.png
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.ico OUTPUT.png\n", argc > 0 ? argv[0] : "icon-to-png");
        return 2;
    }
    const QString Icon = QString::fromLocal8Bit(argv[1]);
    const QString Png = QString::fromLocal8Bit(argv[2]);
    QImageReader Reader(Icon, "ico");
    Reader.setAutoDetectImageFormat(false);
    QImage Image;
    if (!Reader.read(&Image)) {
        std::fprintf(stderr, "icon-to-png: %s cannot be read as an icon: %s\n", argv[1],
                     qPrintable(Reader.errorString()));
        return 1;
    }
    // The icon theme's folder says 32 px; an icon file of another size is made to fit it.
    if (Image.size() != QSize(32, 32))
        Image = Image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Eight bits a channel with alpha whatever the icon's depth; Qt writes no time chunks, so the
    // file is the same whenever it is made.
    if (!Image.convertToFormat(QImage::Format_ARGB32).save(Png, "png")) {
        std::fprintf(stderr, "icon-to-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
