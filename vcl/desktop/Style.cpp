// The layer's style: the menu bar's extension icon read from Qt's own images by format.
#include "Style.h"

#include "IconReading.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon TLayerStyle::standardIcon(StandardPixmap Pixmap, const QStyleOption* Option, const QWidget* Widget) const
{
    if (Pixmap != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(Pixmap, Option, Widget);
    // The images and the direction rule Qt's common style uses for this icon.
    const bool RightToLeft =
        (Option ? Option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    const QString Stem = RightToLeft ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-")
                                     : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-");
    return ReadIconFiles({Stem + "8.png", Stem + "16.png", Stem + "32.png"}, "png");
}
