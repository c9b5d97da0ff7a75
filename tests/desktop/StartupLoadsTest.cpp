// What the start brings into the process: of Qt's image plugins only the one that reads the icon,
// and the icon still set for every window.
#include "DesktopGame.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

// The file names of the shared objects mapped into this process whose path contains Part.
std::set<QString> LoadedFrom(const QString& Part)
{
    QFile Maps("/proc/self/maps");
    if (!Maps.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception("cannot read /proc/self/maps: " + Maps.errorString().toStdString());
    std::set<QString> Names;
    for (const QString& Line : QString::fromUtf8(Maps.readAll()).split('\n'))
        if (const qsizetype At = Line.indexOf('/'); At >= 0 && Line.mid(At).contains(Part))
            Names.insert(QFileInfo(Line.mid(At)).fileName());
    return Names;
}

class StartupLoads : public DesktopGame {};

} // namespace

TEST_F(StartupLoads, NoImagePluginButTheIconsOne)
{
    EXPECT_EQ(LoadedFrom("/imageformats/"), std::set<QString>{"libqico.so"});
    EXPECT_EQ(LoadedFrom("libQt6Svg"), std::set<QString>{});
}

TEST_F(StartupLoads, TheIconIsEveryWindowsStill)
{
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(Form1->Handle()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}
