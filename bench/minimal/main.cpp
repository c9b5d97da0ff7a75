// The least a Qt Widgets program does to show a window: the floor for the game's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.show();
    return QApplication::exec();
}
