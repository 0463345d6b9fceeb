// The floor of the move-latency benchmark: a bare Qt Widgets window that waits for one partner
// on 127.0.0.1 (port 4000, or the one given) and, on every release of the left button over
// it, writes 12 bytes to the partner as the program writes a move, with Qt Network's socket
// and the same flush. What the partner sends is read and dropped. Built with the same release
// flags as the program, so the difference is what the program does on the way.
#include <QApplication>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class CReleaseFloor : public QWidget
{
public:
    explicit CReleaseFloor(quint16 nPort)
    {
        setWindowTitle(QStringLiteral("release floor"));
        // About the size of the program's main window, so that the same points fall inside.
        resize(582, 607);
        m_server.listen(QHostAddress::LocalHost, nPort);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_pPartner = m_server.nextPendingConnection();
            connect(
                m_pPartner, &QTcpSocket::readyRead, m_pPartner, [this] { m_pPartner->readAll(); });
        });
    }

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        if (pEvent->button() != Qt::LeftButton || !m_pPartner)
            return;
        static constexpr char kMove[] = "r(0,3)(0,4).";
        m_pPartner->write(kMove, sizeof kMove - 1);
        m_pPartner->flush();
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_pPartner = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quint16 nPort = 4000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0)
            nPort = static_cast<quint16>(std::atoi(argv[i + 1]));
    }
    CReleaseFloor window(nPort);
    window.show();
    return QApplication::exec();
}
