// Host names looked up against a name server that takes every question and answers none (run
// by tests/session/run-with-silent-name-server): the window goes on while the lookup waits,
// and the user can give up.
#include "NetTestSupport.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/Controls.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RecordingView.h"

#include <QLabel>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

const QHostAddress kLoopback(QStringLiteral("127.0.0.1"));

class SilentNameServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("CHESS_SILENT_NAME_SERVER"))
            GTEST_SKIP() << "needs the namespaces of run-with-silent-name-server";
        ASSERT_TRUE(m_nameServer.bind(kLoopback, 53));
        m_doc.SetView(&m_view);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.m_steps.empty());
        // A lookup given up goes on in a thread of Qt's: answered now ("no such name"), it
        // ends before the test does.
        QObject::connect(
            &m_nameServer, &QUdpSocket::readyRead, &m_nameServer, [this] { AnswerNoSuchName(); });
        AnswerNoSuchName();
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(500));
    }

    void AnswerNoSuchName()
    {
        while (m_nameServer.hasPendingDatagrams()) {
            const QNetworkDatagram question = m_nameServer.receiveDatagram();
            QByteArray answer = question.data();
            if (answer.size() < 12)
                continue;
            answer[2] = static_cast<char>(answer[2] | 0x80); // a response
            answer[3] = static_cast<char>((answer[3] & 0xF0) | 3); // no such name
            answer[10] = answer[11] = 0; // no additional records
            m_nameServer.writeDatagram(question.makeReply(answer));
        }
    }

    // The wait window as it shows while a question is unanswered: its text; then Cancel.
    DialogStep CancelOnceAsked(QString& strShown)
    {
        return [this, &strShown](CDialog& dlg) {
            EXPECT_TRUE(ProcessEventsUntil([this] { return m_nameServer.hasPendingDatagrams(); }));
            if (const auto* pText = dlg.findChild<QLabel*>())
                strShown = pText->text();
            ClickButton(dlg, ids::IDCANCEL);
        };
    }

    QUdpSocket m_nameServer;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
    CRecordingView m_view;
    CChessDoc m_doc{FreeLoopbackPort()};
};

// This machine's own name, which no hosts file knows.
TEST_F(SilentNameServerTest, SetUpWaitsForThisMachinesAddressUnderTheWaitWindow)
{
    QString strShown;
    m_dialogs.m_onWait = CancelOnceAsked(strShown);
    m_dialogs.m_steps.push_back(PlayNetwork(true));
    m_doc.NewGame();
    EXPECT_EQ(m_dialogs.m_nWaits, 1);
    EXPECT_EQ(strShown, QStringLiteral("Looking up this machine's address\u2026"));
    // Given up: no set-up, and the message that says so as after any failed one.
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_LOCAL_ONLY));
    EXPECT_EQ(m_doc.IsNetReady(), 0);
    EXPECT_FALSE(CChessDocProbe(m_doc).Listener());
}

TEST_F(SilentNameServerTest, ConnectToAHostNameWaitsUnderTheWaitWindow)
{
    CScopedSeam<SetHostIdentityProvider> identity{[] {
        return HostIdentity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};
    }};
    m_dialogs.m_steps.push_back(PlayNetwork(false));
    m_doc.NewGame();
    ASSERT_EQ(m_doc.IsNetReady(), 1);

    QTcpServer listener;
    ASSERT_TRUE(listener.listen(kLoopback, 0));
    std::unique_ptr<QTcpSocket> pPeer;
    QObject::connect(&listener, &QTcpServer::newConnection, &listener, [&] {
        pPeer.reset(listener.nextPendingConnection());
        pPeer->setParent(nullptr);
        pPeer->write("b", 1);
    });
    QString strShown;
    m_dialogs.m_onWait = CancelOnceAsked(strShown);
    m_dialogs.m_steps.push_back(
        ConnectTo(QStringLiteral("partner.example"), listener.serverPort(), false));
    m_doc.OnConnectTo();
    EXPECT_EQ(m_dialogs.m_nWaits, 1);
    EXPECT_EQ(strShown, QStringLiteral("Waiting for the other player to choose a side\u2026"));
    EXPECT_TRUE(m_boxes.m_shown.empty());
    EXPECT_FALSE(m_doc.GetGame());

    // Still ready: the next try, by address, connects.
    m_dialogs.m_onWait = AwaitSideReply;
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), listener.serverPort()));
    m_doc.OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
    EXPECT_TRUE(m_doc.GetGame());
}

} // namespace
