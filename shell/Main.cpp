#include "shell/ChessApp.h"
#include "shell/StartupProbe.h"
#include "shell/VersionInfo.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    // The user's settings (the View menu's aids) are kept under this name.
    QCoreApplication::setOrganizationName(QStringLiteral("chess"));
    QCoreApplication::setApplicationName(QStringLiteral("chess"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kProductVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kFileDescription));
    // Qt's own options are single-dash words (-platform, -style, -reverse); read as clusters of
    // letters they would spell -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // --help and --version answer before the window system is opened, so that they work without
    // a display. Qt's options are not known yet at this point and are passed over.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    if (parser.isSet(version) || parser.isSet(help)) {
        // The usage line names the program as it was started, which takes an application.
        const QCoreApplication app(argc, argv);
        if (parser.isSet(version))
            parser.showVersion();
        parser.showHelp();
    }

    QApplication app(argc, argv);
    // The window system has taken its options out of the arguments by now: whatever is left
    // and unknown ends the program with a message, before any window opens. --help-all lists
    // the window system's options too, so it is answered here.
    parser.process(app);
    CStartupProbe probe;
    CChessApp theApp;
    theApp.InitInstance();
    if (probe.m_bFired)
        return 0;
    return QApplication::exec();
}
