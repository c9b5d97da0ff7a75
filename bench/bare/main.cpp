// A plain Qt program that starts as the game does and shows the same window, built in code.
#include "BareWindows.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/MAINICON"));
    InstallBareFontSubstitutes();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTranslator Translator;
    if (Translator.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&Translator);

    const auto Main = BuildBareMainWindow();
    const auto About = BuildBareAboutWindow();
    Main->show();
    Main->activateWindow();
    return QApplication::exec();
}
