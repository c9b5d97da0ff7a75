// The desktop's widget style, as the layer installs it. Private to the layer.
#pragma once

#include <QProxyStyle>
#include <QString>

#include <utility>

// The desktop's own style, but for two of its standard icons, which come from Qt's own images
// where needed, read naming their format (else Qt loads every image plugin, and Qt SVG with them):
// - the one every menu bar builds at once, for the button that shows items that do not fit, is
//   always Qt's, so that no plugin is loaded before the first window shows;
// - the error box's stop icon is Qt's when the desktop's icon theme has one it cannot draw (an
//   SVG theme without Qt's SVG plugins), as a box without it says less.
class TLayerStyle : public QProxyStyle {
public:
    // Where Qt's common style keeps those images.
    static inline const QString QtImageFolder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

    explicit TLayerStyle(QString ImageFolder = QtImageFolder) : FImageFolder(std::move(ImageFolder)) {}

    QIcon standardIcon(StandardPixmap Pixmap, const QStyleOption* Option, const QWidget* Widget) const override;

private:
    QIcon ExtensionIcon(const QStyleOption* Option, const QWidget* Widget) const;
    QIcon StopIcon(const QStyleOption* Option, const QWidget* Widget) const;
    // Qt's images of the icon at each size, or the base style's icon when they cannot be read.
    QIcon QtIcon(const QStringList& Names, StandardPixmap Pixmap, const QStyleOption* Option,
                 const QWidget* Widget) const;

    QString FImageFolder;
};
