// The layer's style: two standard icons read from Qt's own images by format.
#include "Style.h"

#include "IconReading.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>

QIcon TLayerStyle::standardIcon(StandardPixmap Pixmap, const QStyleOption* Option, const QWidget* Widget) const
{
    switch (Pixmap) {
    case SP_ToolBarHorizontalExtensionButton:
        return ExtensionIcon(Option, Widget);
    case SP_MessageBoxCritical:
        return StopIcon(Option, Widget);
    default:
        return QProxyStyle::standardIcon(Pixmap, Option, Widget);
    }
}

QIcon TLayerStyle::ExtensionIcon(const QStyleOption* Option, const QWidget* Widget) const
{
    // The images and the direction rule Qt's common style uses for this icon.
    const bool RightToLeft =
        (Option ? Option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    const QString Stem = RightToLeft ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-";
    return QtIcon({Stem + "8.png", Stem + "16.png", Stem + "32.png"}, SP_ToolBarHorizontalExtensionButton,
                  Option, Widget);
}

QIcon TLayerStyle::StopIcon(const QStyleOption* Option, const QWidget* Widget) const
{
    // A theme's icon is looked up by name, and found whether or not a plugin can draw it: it is
    // drawn here at the size a message box asks for.
    const QIcon Desktops = QProxyStyle::standardIcon(SP_MessageBoxCritical, Option, Widget);
    const int Size = pixelMetric(PM_MessageBoxIconSize, Option, Widget);
    const qreal Ratio = Widget ? Widget->devicePixelRatioF() : 1.0;
    if (!Desktops.pixmap(QSize(Size, Size), Ratio).isNull())
        return Desktops;
    // Every size of Qt's own stop sign (not its media player's).
    return QtIcon(QDir(FImageFolder).entryList({"stop-*.png"}, QDir::Files, QDir::Name), SP_MessageBoxCritical,
                  Option, Widget);
}

QIcon TLayerStyle::QtIcon(const QStringList& Names, StandardPixmap Pixmap, const QStyleOption* Option,
                          const QWidget* Widget) const
{
    QStringList Paths;
    for (const QString& Name : Names)
        Paths << FImageFolder + Name;
    QString Failure = "no image of the icon is in " + FImageFolder;
    const QIcon Icon = Paths.isEmpty() ? QIcon() : ReadIconFiles(Paths, "png", Failure);
    if (!Icon.isNull())
        return Icon;
    // Qt calls this from its constructors, where nothing may be thrown: a Qt that moved its
    // images gets the base style's icon.
    qWarning("%s; the style's own icon is shown instead", qPrintable(Failure));
    return QProxyStyle::standardIcon(Pixmap, Option, Widget);
}
