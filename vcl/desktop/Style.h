// The desktop's widget style, as the layer installs it. Private to the layer.
#pragma once

#include <QProxyStyle>
#include <QString>

#include <utility>

// The desktop's own style, except that the standard icon every menu bar builds at once (for the
// button that shows items that do not fit) is read from Qt's own images naming their format: else
// Qt loads every image plugin, and Qt SVG with them, before the first window shows.
class TLayerStyle : public QProxyStyle {
public:
    // Where Qt's common style keeps those images.
    static inline const QString QtImageFolder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

    explicit TLayerStyle(QString ImageFolder = QtImageFolder) : FImageFolder(std::move(ImageFolder)) {}

    QIcon standardIcon(StandardPixmap Pixmap, const QStyleOption* Option, const QWidget* Widget) const override;

private:
    QString FImageFolder;
};
