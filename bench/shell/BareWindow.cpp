// The yardstick for the program's start-up: an empty Qt Widgets window, timed and closed by
// the same probe as the program's first window.
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CStartupProbe probe;
    QWidget window;
    window.resize(300, 200);
    window.show();
    return QApplication::exec();
}
