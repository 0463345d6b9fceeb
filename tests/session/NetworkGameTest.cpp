// Two documents in one process play over 127.0.0.1, as two copies of the program would.
#include "NetTestSupport.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/Controls.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MoveScript.h"
#include "tests/support/RecordingView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;

namespace {

// Brackets every text of the document's own that it is asked for, so that a test sees which
// texts went through the catalogs.
class CMarkingTranslator final : public QTranslator
{
public:
    QString translate(const char* szContext, const char* szSource, const char* /*szDisambiguation*/,
        int /*n*/) const override
    {
        if (QLatin1String(szContext) != QLatin1String("CChessDoc"))
            return {};
        return QLatin1Char('[') + QString::fromUtf8(szSource) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

int Count(const std::vector<int>& shown, int nId)
{
    return static_cast<int>(std::ranges::count(shown, nId));
}

class NetworkGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_nPort, 0);
        m_pAcceptor->SetView(&m_acceptorView);
        m_pConnector->SetView(&m_connectorView);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.m_steps.empty());
    }

    void SetUpAcceptor()
    {
        m_dialogs.m_steps.push_back(PlayNetwork(true));
        m_pAcceptor->NewGame();
        ASSERT_EQ(m_pAcceptor->IsNetReady(), 1);
    }

    // The connector's New Game and Connect to; the acceptor's user answers the side question.
    void ConnectPartner(CChessDoc& connector, bool bAcceptorRed)
    {
        m_dialogs.m_steps.push_back(PlayNetwork(false));
        connector.NewGame();
        m_boxes.m_answers.push_back(bAcceptorRed ? ids::IDYES : ids::IDNO);
        m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
        connector.OnConnectTo();
    }

    CChessDoc& RedDoc(bool bAcceptorRed) { return bAcceptorRed ? *m_pAcceptor : *m_pConnector; }
    CChessDoc& BlackDoc(bool bAcceptorRed) { return bAcceptorRed ? *m_pConnector : *m_pAcceptor; }

    bool BoardsAgree() const
    {
        return m_pAcceptor->GetGame() && m_pConnector->GetGame()
            && RedFrameBoard(*m_pAcceptor) == RedFrameBoard(*m_pConnector);
    }

    // Plays kRaid from move `nStart` up to, not including, move `nStop`; each move is seen
    // on both boards.
    void PlayRaidUntil(bool bAcceptorRed, std::size_t nStop, std::size_t nStart = 0)
    {
        for (std::size_t i = nStart; i < nStop; ++i) {
            const MoveCoords& move = kRaid[i];
            CChessDoc& mover = i % 2 == 0 ? RedDoc(bAcceptorRed) : BlackDoc(bAcceptorRed);
            const std::string strBefore = RedFrameBoard(mover);
            DropRed(mover, move);
            ASSERT_NE(RedFrameBoard(mover), strBefore) << "move " << i;
            ASSERT_TRUE(ProcessEventsUntil([this] { return BoardsAgree(); })) << "move " << i;
        }
    }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
    const int m_nPort = FreeLoopbackPort();
    CRecordingView m_acceptorView;
    CRecordingView m_connectorView;
    std::unique_ptr<CChessDoc> m_pAcceptor = std::make_unique<CChessDoc>(m_nPort);
    std::unique_ptr<CChessDoc> m_pConnector = std::make_unique<CChessDoc>(FreeLoopbackPort());
};

class NetworkColoursTest : public NetworkGameTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(NetworkColoursTest, SideQuestionSettlesColoursAndMovesGoBothWays)
{
    const bool bAcceptorRed = GetParam();
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, bAcceptorRed);

    EXPECT_THAT(m_boxes.ShownIds(),
        ElementsAre(
            ids::IDP_ASK_RED, bAcceptorRed ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED));
    ASSERT_TRUE(m_pAcceptor->GetGame() && m_pConnector->GetGame());
    EXPECT_EQ(m_pAcceptor->IsLocalRed(), bAcceptorRed ? 1 : 0);
    EXPECT_EQ(m_pConnector->IsLocalRed(), bAcceptorRed ? 0 : 1);
    for (const CChessDoc* pDoc : {m_pAcceptor.get(), m_pConnector.get()}) {
        // Each player's own pieces sit at the bottom of their own board.
        EXPECT_EQ(pDoc->GetGame()->m_bNearSideRed, pDoc->IsLocalRed());
        EXPECT_EQ(pDoc->GetGame()->m_pBoard->GetPiece(4, 0), pDoc->GetGame()->m_pNearGeneral);
        EXPECT_EQ(pDoc->IsLocal(), 0);
    }
    // Red moves first: its own clock runs at the bottom, black's at the top.
    EXPECT_EQ((bAcceptorRed ? m_acceptorView : m_connectorView).m_nRunningClock, 1);
    EXPECT_EQ((bAcceptorRed ? m_connectorView : m_acceptorView).m_nRunningClock, 0);
    EXPECT_EQ(RedFrameBoard(*m_pAcceptor), RedFrameBoard(*m_pConnector));

    // Black may not move on red's turn; nothing reaches the red board.
    const std::string strStart = RedFrameBoard(BlackDoc(bAcceptorRed));
    DropRed(BlackDoc(bAcceptorRed), kRaid[1]);
    EXPECT_EQ(RedFrameBoard(BlackDoc(bAcceptorRed)), strStart);

    PlayRaidUntil(bAcceptorRed, 4);
    EXPECT_EQ(RedDoc(bAcceptorRed).GetGame()->m_nSideToMove, 1);
    EXPECT_EQ(BlackDoc(bAcceptorRed).GetGame()->m_nSideToMove, 0);
}

TEST_P(NetworkColoursTest, AWinningDropEndsBothGamesWithOneWinner)
{
    const bool bAcceptorRed = GetParam();
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, bAcceptorRed);
    PlayRaidUntil(bAcceptorRed, kRaid.size() - 1);
    m_boxes.Clear();

    // The black copy learns of the win from the move and then opens New Game; the red copy,
    // whose drop won, opens nothing.
    m_dialogs.m_steps.push_back(Dismiss);
    DropRed(RedDoc(bAcceptorRed), kRaid.back());
    ASSERT_TRUE(ProcessEventsUntil([this] {
        return !m_pAcceptor->GetGame() && !m_pConnector->GetGame() && m_dialogs.m_steps.empty();
    }));
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_RED_WINS, ids::IDP_RED_WINS));
    // Both copies wrote the same game down, the moves sent and the moves received alike.
    for (const CChessDoc* pDoc : {m_pAcceptor.get(), m_pConnector.get()}) {
        const CGameRecord& record = pDoc->GetRecord();
        ASSERT_EQ(record.GetMoves().size(), kRaid.size());
        for (std::size_t i = 0; i < kRaid.size(); ++i)
            EXPECT_EQ(record.GetMoves()[i].redFrame, kRaid[i]) << "move " << i;
        EXPECT_EQ(record.GetResult(), GameResult::RedWins);
    }
    LetLateEventsArrive();
    EXPECT_EQ(Count(m_boxes.ShownIds(), ids::IDP_OPPONENT_CLOSED), 0);
    EXPECT_EQ(m_acceptorView.m_nRunningClock, -1);
    EXPECT_EQ(m_connectorView.m_nRunningClock, -1);

    // The connector's socket is spent; the acceptor listens on without a New Game.
    m_boxes.Clear();
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    m_pConnector->OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_CONNECT_ERROR));
    m_boxes.Clear();
    ConnectPartner(*m_pConnector, !bAcceptorRed);
    EXPECT_THAT(m_boxes.ShownIds(),
        ElementsAre(
            ids::IDP_ASK_RED, bAcceptorRed ? ids::IDP_YOU_ARE_RED : ids::IDP_YOU_ARE_BLACK));
    EXPECT_TRUE(BoardsAgree());
}

INSTANTIATE_TEST_SUITE_P(, NetworkColoursTest, ::testing::Bool(),
    [](const auto& row) { return row.param ? "AcceptorRed" : "AcceptorBlack"; });

TEST_F(NetworkGameTest, NewGameAnsweredYesTellsThePartnerOnce)
{
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, true);
    PlayRaidUntil(true, 1);
    m_boxes.Clear();

    m_boxes.m_answers.push_back(ids::IDYES);
    EXPECT_EQ(m_pConnector->OnNewDocument(), 1);
    EXPECT_FALSE(m_pConnector->GetGame());
    // The acceptor reads the close text, ends its game and opens New Game.
    m_dialogs.m_steps.push_back(Dismiss);
    ASSERT_TRUE(ProcessEventsUntil(
        [this] { return !m_pAcceptor->GetGame() && m_dialogs.m_steps.empty(); }));
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_QUIT_GAME, ids::IDP_OPPONENT_CLOSED));

    // Still waiting: the next partner starts a game at once.
    m_boxes.Clear();
    ConnectPartner(*m_pConnector, false);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_YOU_ARE_RED));
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(NetworkGameTest, PartnerLeavingEndsTheGameAndTheNextPartnerIsAccepted)
{
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, false);
    PlayRaidUntil(false, 2);
    m_boxes.Clear();

    // Leaving the program sends nothing; the connection just drops.
    m_pConnector.reset();
    ASSERT_TRUE(ProcessEventsUntil([this] { return !m_pAcceptor->GetGame(); }));
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_OPPONENT_CLOSED));
    EXPECT_EQ(m_acceptorView.m_nRunningClock, -1);

    m_boxes.Clear();
    m_pConnector = std::make_unique<CChessDoc>(FreeLoopbackPort());
    m_pConnector->SetView(&m_connectorView);
    ConnectPartner(*m_pConnector, true);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK));
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(NetworkGameTest, PartnerLeavingWhileTheQuitQuestionIsOpen)
{
    // The close waits for the answer: Yes ends the game anyway, No keeps it until the close
    // is handled right after.
    for (int nAnswer : {ids::IDYES, ids::IDNO}) {
        SCOPED_TRACE(nAnswer == ids::IDYES ? "Yes" : "No");
        m_pConnector = std::make_unique<CChessDoc>(FreeLoopbackPort());
        m_pConnector->SetView(&m_connectorView);
        SetUpAcceptor();
        ConnectPartner(*m_pConnector, true);
        m_boxes.Clear();
        m_boxes.OnShow(ids::IDP_QUIT_GAME, [this] {
            m_pConnector.reset();
            ProcessEventsUntil([this] { return CChessDocProbe(*m_pAcceptor).Peer()->IsClosed(); });
            EXPECT_TRUE(m_pAcceptor->GetGame());
        });
        m_boxes.m_answers.push_back(nAnswer);
        m_pAcceptor->OnNewDocument();
        LetLateEventsArrive();
        EXPECT_FALSE(m_pAcceptor->GetGame());
        if (nAnswer == ids::IDYES)
            EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_QUIT_GAME));
        else
            EXPECT_THAT(
                m_boxes.ShownIds(), ElementsAre(ids::IDP_QUIT_GAME, ids::IDP_OPPONENT_CLOSED));
    }
}

TEST_F(NetworkGameTest, ConnectionsOutsideTheWaitQueueAndTheGameGoesOn)
{
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, true);
    PlayRaidUntil(true, 1);
    m_boxes.Clear();

    // A third copy while the acceptor plays: it waits, the game goes on on both boards, and it
    // is served once that game has ended.
    CChessDoc third(FreeLoopbackPort());
    CRecordingView thirdView;
    third.SetView(&thirdView);
    m_dialogs.m_steps.push_back(PlayNetwork(false));
    third.NewGame();
    m_dialogs.m_onWait = [&](CDialog& dlg) {
        ASSERT_TRUE(
            ProcessEventsUntil([&] { return CChessDocProbe(third).ConnectLink()->IsConnected(); }));
        LetLateEventsArrive();
        EXPECT_TRUE(m_boxes.m_shown.empty()); // no side question while the game runs
        PlayRaidUntil(true, 2, 1);
        m_boxes.m_answers.push_back(ids::IDYES); // the first partner quits its game
        m_boxes.m_answers.push_back(ids::IDNO); // the acceptor plays black against the third
        m_dialogs.m_steps.push_back(Dismiss); // the acceptor's New Game after the close
        m_pConnector->OnNewDocument();
        AwaitSideReply(dlg);
    };
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    third.OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(),
        ElementsAre(
            ids::IDP_QUIT_GAME, ids::IDP_OPPONENT_CLOSED, ids::IDP_ASK_RED, ids::IDP_YOU_ARE_RED));
    ASSERT_TRUE(third.GetGame() && m_pAcceptor->GetGame());
    EXPECT_EQ(RedFrameBoard(third), RedFrameBoard(*m_pAcceptor));
    m_dialogs.m_onWait = AwaitSideReply;

    // "Connect to" from a connector that plays, or from a copy that is no connector.
    for (CChessDoc* pDoc : {&third, m_pAcceptor.get()}) {
        m_boxes.Clear();
        m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
        pDoc->OnConnectTo();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_CONNECT_ERROR));
    }

    // A local game on the acceptor: it no longer waits, and a partner who connects waits
    // until it gives up; the local game is left alone.
    m_boxes.Clear();
    m_dialogs.m_steps.push_back(PlayLocally());
    m_pAcceptor->NewGame();
    m_dialogs.m_steps.push_back(Dismiss);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !third.GetGame() && m_dialogs.m_steps.empty(); }));
    ASSERT_TRUE(m_pAcceptor->GetGame());
    EXPECT_EQ(m_pAcceptor->IsLocal(), 1);
    const std::string strLocal = RedFrameBoard(*m_pAcceptor);
    m_boxes.Clear();
    m_dialogs.m_onWait = [this](CDialog& dlg) {
        ASSERT_TRUE(ProcessEventsUntil(
            [this] { return CChessDocProbe(*m_pConnector).ConnectLink()->IsConnected(); }));
        LetLateEventsArrive();
        dlg.reject();
    };
    ConnectPartner(*m_pConnector, true);
    m_boxes.m_answers.clear();
    EXPECT_TRUE(m_boxes.m_shown.empty());
    EXPECT_EQ(m_pAcceptor->IsLocal(), 1);
    EXPECT_EQ(RedFrameBoard(*m_pAcceptor), strLocal);
    EXPECT_FALSE(m_pConnector->GetGame());

    // Waiting again, the acceptor lets the one who gave up go unasked and serves the next.
    m_dialogs.m_onWait = AwaitSideReply;
    m_boxes.m_answers.push_back(ids::IDYES);
    m_pAcceptor->OnNewDocument();
    SetUpAcceptor();
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_QUIT_GAME));
    m_boxes.Clear();
    m_boxes.m_answers.push_back(ids::IDYES);
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    m_pConnector->OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK));
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(NetworkGameTest, TypedMovesAreGatedAndRelayed)
{
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, false); // the connector plays red
    m_boxes.Clear();

    // Black types on red's turn: refused on both boards.
    const std::string strStart = RedFrameBoard(*m_pAcceptor);
    m_dialogs.m_steps.push_back(TypeMove("b(0,9)(0,8)"));
    m_pAcceptor->EnterMove();
    EXPECT_EQ(RedFrameBoard(*m_pAcceptor), strStart);

    // Typed texts are in red's frame whoever types them.
    m_dialogs.m_steps.push_back(TypeMove("r(4,3)(4,4)."));
    m_pConnector->EnterMove();
    ASSERT_NE(RedFrameBoard(*m_pConnector), strStart);
    ASSERT_TRUE(ProcessEventsUntil([this] { return BoardsAgree(); }));
    m_dialogs.m_steps.push_back(TypeMove("b(0,9)(0,8)"));
    const std::string strAfterRed = RedFrameBoard(*m_pAcceptor);
    m_pAcceptor->EnterMove();
    ASSERT_NE(RedFrameBoard(*m_pAcceptor), strAfterRed);
    ASSERT_TRUE(ProcessEventsUntil([this] { return BoardsAgree(); }));
    EXPECT_TRUE(m_boxes.ShownIds().empty());
}

TEST_F(NetworkGameTest, NotificationsForSocketsNotOursAreDropped)
{
    SetUpAcceptor();
    ConnectPartner(*m_pConnector, true);
    m_boxes.Clear();
    const CChessDocProbe acceptor(*m_pAcceptor);
    struct CStranger final : INetSocket
    {
    } stranger;
    const std::unique_ptr<IPartnerLink> pUnconnected = NetworkModule()->NewLink(4096);
    for (const INetSocket* pSocket : {static_cast<const INetSocket*>(&stranger),
             static_cast<const INetSocket*>(pUnconnected.get()),
             static_cast<const INetSocket*>(CChessDocProbe(*m_pConnector).ConnectLink()),
             static_cast<const INetSocket*>(nullptr)}) {
        for (int nEvent : {ids::FD_READ, ids::FD_ACCEPT, ids::FD_CLOSE})
            m_pAcceptor->OnSocketNotify(pSocket, nEvent);
    }
    // The listening socket gets no read or close; the partner socket no accept; other
    // events mean nothing.
    m_pAcceptor->OnSocketNotify(acceptor.Listener(), ids::FD_CLOSE);
    m_pAcceptor->OnSocketNotify(acceptor.Peer(), ids::FD_ACCEPT);
    m_pAcceptor->OnSocketNotify(acceptor.Peer(), 2);
    EXPECT_TRUE(m_boxes.ShownIds().empty());
    PlayRaidUntil(true, 1);

    // A close already handled once is not handled again.
    const INetSocket* pOldPeer = acceptor.Peer();
    m_boxes.m_answers.push_back(ids::IDYES);
    m_pAcceptor->OnNewDocument();
    m_dialogs.m_steps.push_back(Dismiss);
    ASSERT_TRUE(ProcessEventsUntil(
        [this] { return !m_pConnector->GetGame() && m_dialogs.m_steps.empty(); }));
    m_boxes.Clear();
    m_pAcceptor->OnSocketNotify(pOldPeer, ids::FD_CLOSE);
    m_pAcceptor->OnSocketNotify(pOldPeer, ids::FD_READ);
    EXPECT_TRUE(m_boxes.ShownIds().empty());
}

TEST_F(NetworkGameTest, AnotherAcceptorSetUpKeepsListening)
{
    SetUpAcceptor();
    SetUpAcceptor();
    m_dialogs.m_steps.push_back(PlayLocally());
    m_pAcceptor->NewGame();
    SetUpAcceptor();
    EXPECT_TRUE(m_boxes.ShownIds().empty());
    ConnectPartner(*m_pConnector, true);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(NetworkGameTest, AFailedListenOnAnotherAddressKeepsTheOldOne)
{
    SetUpAcceptor();
    // This machine's address changes to another loopback address, where another program
    // already holds the port, so the listen there fails.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress(QStringLiteral("127.0.0.2")), m_nPort));
    m_host.m_identity.strIPAddress = QStringLiteral("127.0.0.2");
    m_dialogs.m_steps.push_back(PlayNetwork(true));
    m_pAcceptor->NewGame();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_LISTEN_FAILED));
    EXPECT_EQ(m_pAcceptor->GetIPAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(m_pAcceptor->OnUpdateConnectTo());

    // The earlier set-up still waits for a partner.
    m_host.m_identity.strIPAddress = QStringLiteral("127.0.0.1");
    m_boxes.Clear();
    ConnectPartner(*m_pConnector, true);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK));
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(NetworkGameTest, SetUpFailuresSayWhyAndCountAsFailures)
{
    // The port is taken by another listener.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    CChessDoc blocked(squatter.serverPort());
    m_dialogs.m_steps.push_back(PlayNetwork(true));
    blocked.NewGame();
    ASSERT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_LISTEN_FAILED, ids::IDP_LOCAL_ONLY));
    EXPECT_THAT(m_boxes.m_shown[0].strText,
        ::testing::StartsWith("Could not wait for a connection on port "
            + std::to_string(squatter.serverPort()) + ": "));
    EXPECT_GT(m_boxes.m_shown[0].strText.size(), 45U);
    EXPECT_EQ(blocked.IsNetReady(), 0);
    EXPECT_FALSE(blocked.OnUpdateConnectTo());

    // This machine's name resolves to no address: neither role can be set up. The reason is
    // in the user's language, like the box around it.
    CMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_host.m_identity.strIPAddress.clear();
    for (bool bAcceptor : {true, false}) {
        m_boxes.Clear();
        m_dialogs.m_steps.push_back(PlayNetwork(bAcceptor));
        m_pConnector->NewGame();
        EXPECT_THAT(m_boxes.ShownIds(),
            ElementsAre(
                bAcceptor ? ids::IDP_LISTEN_FAILED : ids::IDP_CONNECT_ERROR, ids::IDP_LOCAL_ONLY));
        if (bAcceptor) {
            EXPECT_THAT(m_boxes.m_shown[0].args,
                ElementsAre(std::to_string(m_pConnector->GetPort()),
                    "[the host name \"testhost\" has no IPv4 address]"));
        }
        EXPECT_EQ(m_pConnector->IsNetReady(), 0);
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(NetworkGameTest, NetworkConfigShowsThisMachine)
{
    EXPECT_FALSE(m_pAcceptor->OnUpdateNetworkConfig());
    SetUpAcceptor();
    EXPECT_TRUE(m_pAcceptor->OnUpdateNetworkConfig());
    EXPECT_TRUE(m_pAcceptor->OnUpdateConnectTo());
    QStringList shown;
    m_dialogs.m_steps.push_back([&shown](CDialog& dlg) {
        for (int nId : {ids::IDC_HOST_NAME, ids::IDC_IP_ADDRESS, ids::IDC_PORT})
            shown << Control<QLineEdit>(dlg, nId)->text();
        ClickOk(dlg);
    });
    m_pAcceptor->OnNetworkConfig();
    EXPECT_EQ(shown,
        QStringList(
            {QStringLiteral("testhost"), QStringLiteral("127.0.0.1"), QString::number(m_nPort)}));
    // It waits on exactly that address, not on every address of the machine.
    const IPartnerListener* pListener = CChessDocProbe(*m_pAcceptor).Listener();
    ASSERT_TRUE(pListener);
    EXPECT_TRUE(pListener->IsListening(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(pListener->Port(), m_nPort);
}

} // namespace
