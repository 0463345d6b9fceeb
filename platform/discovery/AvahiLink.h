#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QDBusServiceWatcher;

namespace avahi {

inline constexpr char kService[] = "org.freedesktop.Avahi";
inline constexpr char kServer[] = "org.freedesktop.Avahi.Server";
inline constexpr char kServer2[] = "org.freedesktop.Avahi.Server2";
inline constexpr char kEntryGroup[] = "org.freedesktop.Avahi.EntryGroup";
inline constexpr char kServiceBrowser[] = "org.freedesktop.Avahi.ServiceBrowser";
inline constexpr char kServiceType[] = "_xiangqi._tcp";

inline constexpr int kAnyInterface = -1;
inline constexpr int kIPv4 = 0;
inline constexpr int kServerRunning = 2;
inline constexpr unsigned kResultLocal = 8;

} // namespace avahi

// One private connection to the system bus, to Avahi. Avahi frees what a client made when its
// connection ends, so dropping the link takes back every announcement and browser made through
// it. No call through it may start Avahi: a machine without it stays without it.
class CAvahiLink final : public QObject
{
    Q_OBJECT

public:
    using ReplyHandler = std::function<void(const QDBusMessage& reply)>;

    // Connects at once; `onGone` runs from the event loop, at most once: when there is no bus,
    // when a call finds no Avahi there (or fails otherwise, unless its caller handles that),
    // or when Avahi leaves the bus.
    explicit CAvahiLink(std::function<void()> onGone);
    ~CAvahiLink() override;

    // Calls `strMethod` of Avahi's object `strPath`; `onReply` gets the reply, `onError` (or
    // the link's end, when it is empty) an error, each only while the link lives.
    void Call(const QString& strPath, const char* szInterface, const char* szMethod,
        const QVariantList& arguments, ReplyHandler onReply, ReplyHandler onError = {});
    // Sends without waiting for an answer.
    void Send(const QString& strPath, const char* szInterface, const char* szMethod,
        const QVariantList& arguments = {});
    // Delivers Avahi's signal `szSignal` of `strPath` to `pReceiver`'s slot taking a
    // QDBusMessage.
    bool Subscribe(const QString& strPath, const char* szInterface, const char* szSignal,
        QObject* pReceiver, const char* szSlot);
    // Reports the link gone, from the event loop.
    void Fail();

private:
    QDBusMessage NewCall(const QString& strPath, const char* szInterface, const char* szMethod,
        const QVariantList& arguments) const;

    std::function<void()> m_onGone;
    bool m_bGone = false;
    QString m_strConnectionName;
    QDBusConnection m_connection;
    // Declared after the connection, so that the calls in flight and the watcher, which hold
    // it, go before it is closed.
    std::unique_ptr<QObject> m_pCalls;
    std::unique_ptr<QDBusServiceWatcher> m_pWatcher;
};
