#include "Graphics.h"

#include "QtBridge.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor Color)
{
    switch (Color) {
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    default:
        return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    }
}

QFont ToQFont(const TFont& Font)
{
    QFont Result(ToQString(Font.Name));
    Result.setPixelSize(-Font.Height);
    Result.setBold(Font.Style.contains(fsBold));
    return Result;
}

void InstallFontSubstitutes()
{
    // fontconfig's own picks are too wide (DejaVu Sans) or lack Cyrillic (Comic Neue).
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Comic Sans MS", "Comfortaa");
}
