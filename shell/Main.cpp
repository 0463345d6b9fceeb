#include "shell/ChessApp.h"
#include "shell/StartupProbe.h"
#include "shell/Translation.h"
#include "shell/VersionInfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The program's options. Their descriptions are translated as they are added, so a parser
// that shows them is made once the catalogs are installed.
struct CCommandLine
{
    CCommandLine()
    {
        parser.setApplicationDescription(TranslateVersionText(kFileDescription));
        // Qt's own options are single-dash words (-platform, -style, -reverse); read as
        // clusters of letters they would spell -h or -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }

    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption wait = Add({QStringLiteral("wait")},
        QCoreApplication::translate("main",
            "Wait for a partner at once, on this machine's address or on the ADDRESS given after "
            "the options."));
    const QCommandLineOption connect = Add({QStringLiteral("connect")},
        QCoreApplication::translate(
            "main", "Connect to the partner waiting on HOST (a name or an address) at once."),
        QCoreApplication::translate("main", "HOST"));
    const QCommandLineOption port = Add({QStringLiteral("port")},
        QCoreApplication::translate(
            "main", "The port to wait on or to connect to, with --wait or --connect (4000)."),
        QCoreApplication::translate("main", "N"));

private:
    QCommandLineOption Add(
        const QStringList& names, const QString& strDescription, const QString& strValue = {})
    {
        QCommandLineOption option(names, strDescription, strValue);
        parser.addOption(option);
        return option;
    }
};

// Why the options for a game begun at once do not go together; empty when they do.
QString StartProblem(const CCommandLine& commandLine)
{
    const QCommandLineParser& parser = commandLine.parser;
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(commandLine.wait) && parser.isSet(commandLine.connect))
        return QCoreApplication::translate("main", "--wait and --connect cannot be used together.");
    if (parser.isSet(commandLine.port) && !parser.isSet(commandLine.wait)
        && !parser.isSet(commandLine.connect))
        return QCoreApplication::translate("main", "--port goes with --wait or --connect.");
    if (positional.size() > (parser.isSet(commandLine.wait) ? 1 : 0))
        return QCoreApplication::translate("main", "Unexpected argument '%1'.")
            .arg(positional.back());
    return {};
}

// The game the options ask to begin at once; none when they ask for none.
std::optional<NetworkStart> StartOf(const CCommandLine& commandLine)
{
    const QCommandLineParser& parser = commandLine.parser;
    if (!parser.isSet(commandLine.wait) && !parser.isSet(commandLine.connect))
        return std::nullopt;
    NetworkStart start;
    start.bAcceptor = parser.isSet(commandLine.wait);
    start.strAddress = start.bAcceptor ? parser.positionalArguments().value(0)
                                       : parser.value(commandLine.connect);
    start.strPort = parser.value(commandLine.port);
    return start;
}

// The options the window system takes out of the arguments when the application is made (Qt's
// own, and those of its X11 platform), so that the others can be refused before it is asked
// for a display. Unlisted, they would be refused too early; listed but not taken, they are
// still refused once the application is made.
struct QtOption
{
    std::string_view strName;
    bool bValue;
};
constexpr std::array kQtOptions{QtOption{"platform", true}, QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true}, QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true}, QtOption{"qwindowtitle", true}, QtOption{"reverse", false},
    QtOption{"session", true}, QtOption{"testability", false}, QtOption{"style", true},
    QtOption{"stylesheet", true}, QtOption{"widgetcount", false}, QtOption{"qmljsdebugger", true},
    QtOption{"display", true}, QtOption{"name", true}, QtOption{"title", true},
    QtOption{"icon", true}, QtOption{"geometry", true}, QtOption{"visual", true},
    QtOption{"nograb", false}, QtOption{"dograb", false}, QtOption{"sync", false}};

void AddQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& option : kQtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.strName));
        if (option.bValue)
            qtOption.setValueName(QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The user's settings (the View menu's aids) are kept under this name.
    QCoreApplication::setOrganizationName(QStringLiteral("chess"));
    QCoreApplication::setApplicationName(QStringLiteral("chess"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kProductVersion));

    // Every option is checked, and --help, --help-all and --version answered, before the window
    // system is opened, so that they work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CCommandLine early;
    AddQtOptions(early.parser);
    const bool bParsed = early.parser.parse(arguments);
    const QStringList options = early.parser.optionNames();
    if (options.contains(QStringLiteral("help-all"))) {
        // The listing of the window system's options is Qt's, which only an application has;
        // one on the offscreen platform needs no display.
        std::vector<char*> offscreenArgv(argv, argv + argc);
        std::array<char, 10> platformOption{"-platform"};
        std::array<char, 10> offscreen{"offscreen"};
        offscreenArgv.push_back(platformOption.data());
        offscreenArgv.push_back(offscreen.data());
        offscreenArgv.push_back(nullptr);
        int nArgs = argc + 2;
        const QApplication app(nArgs, offscreenArgv.data());
        InstallTranslations();
        CCommandLine().parser.process(app);
        return 0;
    }
    if (bParsed && !early.parser.isSet(early.version) && !early.parser.isSet(early.help)
        && !StartProblem(early).isEmpty()) {
        const QCoreApplication app(argc, argv);
        InstallTranslations();
        CCommandLine commandLine;
        AddQtOptions(commandLine.parser);
        commandLine.parser.parse(arguments);
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
            qPrintable(StartProblem(commandLine)));
        return 1;
    }
    if (!bParsed || early.parser.isSet(early.version) || early.parser.isSet(early.help)) {
        // The usage line names the program as it was started, which takes an application.
        const QCoreApplication app(argc, argv);
        if (bParsed && early.parser.isSet(early.version))
            early.parser.showVersion();
        InstallTranslations();
        CCommandLine commandLine;
        AddQtOptions(commandLine.parser);
        commandLine.parser.process(arguments); // ends the program with the help or the refusal
    }

    // The program is one application to assistive technology, Qt's. A desktop theme that brings
    // GTK in would register GTK's own, empty one first, and a screen reader finds that blank
    // application under the program's name: GTK is kept off the bus while the theme starts. Its
    // native file dialog, which only GTK's registration would show, gives way to Qt's.
    const bool bBridgeSet = qEnvironmentVariableIsSet("NO_AT_BRIDGE");
    if (!bBridgeSet)
        qputenv("NO_AT_BRIDGE", "1");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    if (!bBridgeSet)
        qunsetenv("NO_AT_BRIDGE");
    InstallTranslations();
    // The window system has taken its options out of the arguments by now: whatever is left
    // and unknown ends the program with a message, before any window opens.
    CCommandLine commandLine;
    commandLine.parser.process(app);
    CStartupProbe probe;
    CChessApp theApp;
    if (std::optional<NetworkStart> start = StartOf(commandLine))
        theApp.StartAtOnce(std::move(*start));
    theApp.InitInstance();
    if (probe.m_bFired)
        return 0;
    return QApplication::exec();
}
