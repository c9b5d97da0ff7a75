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
    const QString Stem = FImageFolder + (RightToLeft ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-");
    QString Failure;
    const QIcon Icon = ReadIconFiles({Stem + "8.png", Stem + "16.png", Stem + "32.png"}, "png", Failure);
    if (!Icon.isNull())
        return Icon;
    // Qt calls this from its constructors, where nothing may be thrown: a Qt that moved its
    // images gets the base style's icon.
    qWarning("%s; the style's own icon is shown instead", qPrintable(Failure));
    return QProxyStyle::standardIcon(Pixmap, Option, Widget);
}
