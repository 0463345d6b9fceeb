#include "shell/ChessApp.h"
#include "shell/StartupProbe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chess"));
    CStartupProbe probe;
    CChessApp theApp;
    theApp.InitInstance();
    if (probe.m_bFired)
        return 0;
    return QApplication::exec();
}
