/*
 * Collects what discovery callbacks report and sets up the buses that discovery code talks to in
 * tests. A record hands out callbacks that append to its own lists, which a test then inspects.
 * The bus override works through the process environment, so it has to be in place before the
 * publisher or browser connects. The sandbox helpers take their buses, addresses and tool path
 * from environment variables.
 */
#include "DiscoverySupport.h"

#include <QFile>
#include <QFileInfo>

// The callbacks capture this record by pointer, so it must stay in place and outlive whatever
// holds them.
PublisherEvents CDiscoveryRecord::PublisherEventsInto()
{
    return {[this](const QString& strName) { published.push_back(strName); },
        [this] { bUnavailable = true; }};
}

BrowserEvents CDiscoveryRecord::BrowserEventsInto()
{
    return {[this](const DiscoveredPlayer& player) { found.push_back(player); },
        [this](const QString& strName) { gone.push_back(strName); },
        [this](const QString& strOld, const DiscoveredPlayer& player) {
            renamed.emplace_back(strOld, player);
        },
        [this] { bUnavailable = true; }};
}

const DiscoveredPlayer* CDiscoveryRecord::Found(const QString& strName) const
{
    // The first match wins, and renames or departures do not alter this list. The pointer goes
    // stale when a later find makes the vector grow.
    for (const DiscoveredPlayer& player : found) {
        if (player.strName == strName)
            return &player;
    }
    return nullptr;
}

CSystemBusAt::CSystemBusAt(const QString& strAddress)
    : m_previous(qgetenv("DBUS_SYSTEM_BUS_ADDRESS"))
    , m_bHadPrevious(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"))
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", strAddress.toUtf8());
}

CSystemBusAt::~CSystemBusAt()
{
    // A variable that was set but empty is restored as empty, while one that was unset is removed
    // again.
    if (m_bHadPrevious)
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_previous);
    else
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

CBusWithoutAvahi::CBusWithoutAvahi()
{
    const QString strDir = m_dir.path();
    QFile service(strDir + QStringLiteral("/org.freedesktop.Avahi.service"));
    service.open(QIODevice::WriteOnly);
    service.write(QStringLiteral("[D-BUS Service]\nName=org.freedesktop.Avahi\n"
                                 "Exec=/usr/bin/touch %1/avahi-started\n")
                      .arg(strDir)
                      .toUtf8());
    service.close();
    QFile config(strDir + QStringLiteral("/bus.conf"));
    config.open(QIODevice::WriteOnly);
    // Both %1 markers take the directory, so the socket and the service file sit side by side in
    // it.
    config.write(QStringLiteral("<busconfig><type>session</type>"
                                "<listen>unix:path=%1/bus</listen><auth>EXTERNAL</auth>"
                                "<servicedir>%1</servicedir>"
                                "<policy context=\"default\"><allow user=\"*\"/>"
                                "<allow own=\"*\"/><allow send_destination=\"*\"/>"
                                "<allow receive_sender=\"*\"/></policy></busconfig>")
                     .arg(strDir)
                     .toUtf8());
    config.close();
    // Without forking, the daemon stays this object's child, which the destructor can then
    // terminate; its printed address arrives on standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
            QStringLiteral("--config-file=") + config.fileName()});
    if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
        m_strAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

CBusWithoutAvahi::~CBusWithoutAvahi()
{
    // The daemon is stopped here, before the members go and the temporary directory is removed.
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

bool CBusWithoutAvahi::WasAvahiStarted() const
{
    return QFileInfo::exists(m_dir.path() + QStringLiteral("/avahi-started"));
}

namespace sandbox {

QString UnavailableReason()
{
    if (qEnvironmentVariableIsSet("CHESS_SANDBOX_UNAVAILABLE"))
        return qEnvironmentVariable("CHESS_SANDBOX_UNAVAILABLE");
    if (!qEnvironmentVariableIsSet("CHESS_SANDBOX"))
        return QStringLiteral("not run inside tools/avahi-sandbox");
    return {};
}

QString Bus(char cMachine)
{
    // Any letter other than 'a' selects machine b.
    return qEnvironmentVariable(cMachine == 'a' ? "CHESS_SANDBOX_BUS_A" : "CHESS_SANDBOX_BUS_B");
}

QString Address(char cMachine)
{
    return qEnvironmentVariable(
        cMachine == 'a' ? "CHESS_SANDBOX_ADDRESS_A" : "CHESS_SANDBOX_ADDRESS_B");
}

bool Tool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(qEnvironmentVariable("CHESS_SANDBOX_TOOL"), arguments);
    // The exit code counts only after a normal exit; a crash or a run beyond 30 seconds gives
    // false.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

void Start(
    QProcess& process, char cMachine, const QString& strProgram, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    // For machine 'b', program "p" and argument "q", the tool receives: in b p q.
    process.start(qEnvironmentVariable("CHESS_SANDBOX_TOOL"),
        QStringList{QStringLiteral("in"), QString(QLatin1Char(cMachine)), strProgram} + arguments);
    process.waitForStarted(5000);
}

} // namespace sandbox
