// A plain socket in the test plays the partner, byte by byte, including a hostile one.
#include "NetTestSupport.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"
#include "tests/support/FakeMessageBox.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <vector>

using ::testing::ElementsAre;

namespace {

const QHostAddress kLoopback(QStringLiteral("127.0.0.1"));

// Whatever the doc sends until now, as text.
std::string ReadAll(QTcpSocket& socket)
{
    const QByteArray bytes = socket.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Reads exactly `nBytes`, or less when they do not come.
std::string Read(QTcpSocket& socket, qint64 nBytes)
{
    ProcessEventsUntil([&] { return socket.bytesAvailable() >= nBytes; });
    const QByteArray bytes = socket.read(nBytes);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Send(QTcpSocket& socket, const std::string& strBytes)
{
    socket.write(strBytes.data(), static_cast<qint64>(strBytes.size()));
    socket.flush();
}

// The document waits as acceptor; the test's socket connects to it.
class RawPeerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc.SetView(&m_view);
        m_dialogs.Then(CDialogScript::PlayNetwork(true));
        m_doc.NewGame();
        ASSERT_EQ(m_doc.m_bNetReady, 1);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.Done());
    }

    // Connects a new raw partner; the document's user answers the side question.
    std::unique_ptr<QTcpSocket> Connect(bool bDocRed)
    {
        auto pPeer = std::make_unique<QTcpSocket>();
        pPeer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_boxes.m_answers.push_back(bDocRed ? ids::IDYES : ids::IDNO);
        pPeer->connectToHost(kLoopback, static_cast<quint16>(m_nPort));
        EXPECT_TRUE(pPeer->waitForConnected(5000));
        return pPeer;
    }

    // Connects and reads the side reply; the document's game has begun.
    std::unique_ptr<QTcpSocket> StartGame(bool bDocRed)
    {
        std::unique_ptr<QTcpSocket> pPeer = Connect(bDocRed);
        EXPECT_EQ(Read(*pPeer, 1), bDocRed ? "r" : "b");
        EXPECT_TRUE(ProcessEventsUntil([this] { return m_doc.m_pGame != nullptr; }));
        return pPeer;
    }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CDialogScript m_dialogs;
    const int m_nPort = FreeLoopbackPort();
    CRecordingView m_view;
    CChessDoc m_doc{m_nPort};
};

TEST_F(RawPeerTest, BytesOnTheWireInEitherColour)
{
    // The document plays red: its moves go out as they are.
    std::unique_ptr<QTcpSocket> pPeer = StartGame(true);
    DropRed(m_doc, 7, 2, 4, 2);
    EXPECT_EQ(Read(*pPeer, 12), "r(7,2)(4,2).");
    Send(*pPeer, "b(7,7)(4,7).");
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.m_pGame->m_nSideToMove == 1; }));
    EXPECT_EQ(m_doc.m_pGame->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 5); // black cannon
    // Game > New Game, Yes: the close text, then the connection closes.
    m_boxes.m_answers.push_back(ids::IDYES);
    m_doc.OnNewDocument();
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return pPeer->state() != QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(ReadAll(*pPeer), "close.");
    m_dialogs.Then(CDialogScript::Cancel());
    m_doc.NewGame();

    // The document plays black: its own points are turned half round on the wire.
    pPeer = StartGame(false);
    Send(*pPeer, "r(7,2)(4,2).");
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.m_pGame->m_nSideToMove == 1; }));
    EXPECT_EQ(m_doc.m_pGame->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 12); // red cannon
    DropRed(m_doc, 7, 7, 4, 7); // (1, 2) -> (4, 2) on the document's own board
    EXPECT_EQ(Read(*pPeer, 12), "b(7,7)(4,7).");
    EXPECT_EQ(ReadAll(*pPeer), "");
}

struct HostileCase
{
    const char* szName;
    bool bDocRed;
    std::vector<std::string> chunks;
    bool bApplied; // whether red's cannon (7,2) -> (4,2) is on the board afterwards
};

// Red's cannon (7,2) -> (4,2) in the pieces the connection happens to deliver, or spoilt.
const std::vector<HostileCase>& HostileCases()
{
    static const std::vector<HostileCase> cases{
        {"WholeMessage", false, {"r(7,2)(4,2)."}, true},
        {"SplitInTwo", false, {"r(7,2", ")(4,2)."}, true},
        {"SplitInTwelve", false, {"r", "(", "7", ",", "2", ")", "(", "4", ",", "2", ")", "."},
            true},
        {"GarbageBeforeInOneChunk", false, {"hello.r(7,2)(4,2)."}, true},
        {"FloodThenMove", false, {std::string(100000, 'x'), ".r(7,2)(4,2)."}, true},
        {"GarbageOnly", false, {"zzz.", std::string("\x01\xff\x00.", 4)}, false},
        {"LongRunGluedToMove", false, {std::string(60, '0'), "r(7,2)(4,2)."}, false},
        {"OffTheBoard", false, {"r(9,2)(4,2)."}, false},
        {"LocalPlayersPiece", false, {"r(1,7)(4,7)."}, false}, // the document's black cannon
        {"IllegalMove", false, {"r(0,0)(0,5)."}, false}, // a chariot over a soldier
        {"OutOfTurn", true, {"b(7,7)(4,7)."}, false}, // black on red's turn
    };
    return cases;
}

TEST_F(RawPeerTest, HostilePartnerChangesNothingWrongly)
{
    for (const HostileCase& row : HostileCases()) {
        SCOPED_TRACE(row.szName);
        m_boxes.Clear();
        std::unique_ptr<QTcpSocket> pPeer = StartGame(row.bDocRed);
        for (const std::string& strChunk : row.chunks) {
            Send(*pPeer, strChunk);
            // Out of this socket, and (most likely) read by the document as a chunk of its own.
            ProcessEventsUntil([&] { return pPeer->bytesToWrite() == 0; });
            ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(2));
        }
        // The close text behind the case: the board is looked at while its message is open.
        std::string strBoard;
        m_boxes.OnShow(ids::IDP_OPPONENT_CLOSED, [&] { strBoard = RedFrameBoard(m_doc); });
        m_dialogs.Then(CDialogScript::Cancel());
        Send(*pPeer, ".close.");
        ASSERT_TRUE(ProcessEventsUntil([this] { return !m_doc.m_pGame && m_dialogs.Done(); }));

        CChessGame expected(1);
        if (row.bApplied)
            expected.MovePiece(expected.m_pBoard->GetPiece(7, 2), 4, 2);
        EXPECT_EQ(strBoard, RedFrameBoard(expected));
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
    }
}

TEST_F(RawPeerTest, PartnerLeavingDuringTheSideQuestion)
{
    // Noticed while the question is open, or only after it was answered.
    for (bool bNoticedWhileAsking : {true, false}) {
        SCOPED_TRACE(bNoticedWhileAsking ? "noticed while asking" : "noticed after");
        m_boxes.Clear();
        std::unique_ptr<QTcpSocket> pPeer;
        m_boxes.OnShow(ids::IDP_ASK_RED, [&] {
            pPeer->abort();
            if (bNoticedWhileAsking) {
                ProcessEventsUntil([this] {
                    return m_doc.m_hPeerSocket->state() == QAbstractSocket::UnconnectedState;
                });
            }
        });
        pPeer = Connect(true);
        ASSERT_TRUE(ProcessEventsUntil(
            [this] { return m_boxes.ShownIds().size() == 2 && !m_doc.m_hPeerSocket; }));
        LetLateEventsArrive();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
        EXPECT_FALSE(m_doc.m_pGame);
    }
    // Listening again: the next partner gets the question and a game.
    m_boxes.Clear();
    std::unique_ptr<QTcpSocket> pPeer = StartGame(false);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED));
}

// The partner resets the connection while the question is open, and the document learns of
// it only from the failed write of its side reply: no game without a partner.
TEST_F(RawPeerTest, PartnerResettingBeforeTheSideReply)
{
    std::unique_ptr<QTcpSocket> pPeer;
    m_boxes.OnShow(ids::IDP_ASK_RED, [&] {
        const linger reset{1, 0}; // closing with nothing lingering sends a reset
        ASSERT_EQ(setsockopt(static_cast<int>(pPeer->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                      &reset, sizeof reset),
            0);
        pPeer->abort();
    });
    pPeer = Connect(true);
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_boxes.ShownIds().size() == 2; }));
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
    EXPECT_FALSE(m_doc.m_pGame);
    EXPECT_FALSE(m_doc.m_hPeerSocket);
    // Listening again: the next partner gets the question and a game.
    m_boxes.Clear();
    pPeer = StartGame(false);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED));
}

TEST_F(RawPeerTest, PartnerLeavingWhileTheWinnerIsShown)
{
    // Red walks a soldier over and takes the general through a cannon screen; black only
    // moves a chariot up and back. The winner is shown after a received move (the document
    // plays black) or after the document's own drop (it plays red).
    struct Step
    {
        int fx, fy, tx, ty;
    };
    const Step redMoves[] = {{4, 3, 4, 4}, {4, 4, 4, 5}, {4, 5, 4, 6}, {1, 2, 4, 2}, {4, 2, 4, 9}};
    const Step blackMoves[] = {{0, 9, 0, 8}, {0, 8, 0, 9}, {0, 9, 0, 8}, {0, 8, 0, 9}};
    for (bool bDocRed : {false, true}) {
        SCOPED_TRACE(bDocRed ? "won by the document's drop" : "won by a received move");
        std::unique_ptr<QTcpSocket> pPeer = StartGame(bDocRed);
        const auto play = [&](const Step& step, bool bRed) {
            if (bRed == bDocRed) {
                DropRed(m_doc, step.fx, step.fy, step.tx, step.ty);
                EXPECT_EQ(Read(*pPeer, 12).size(), 12U);
            } else {
                Send(*pPeer, WriteMoveText(bRed ? 'r' : 'b', {step.fx, step.fy, step.tx, step.ty}));
                EXPECT_TRUE(ProcessEventsUntil(
                    [this] { return !m_doc.m_pGame || m_doc.m_pGame->m_nSideToMove == 1; }));
            }
        };
        for (std::size_t i = 0; i < std::size(blackMoves); ++i) {
            play(redMoves[i], true);
            play(blackMoves[i], false);
        }
        m_boxes.Clear();
        // While the winner is shown the partner sends its close text and leaves.
        m_boxes.OnShow(ids::IDP_RED_WINS, [&] {
            Send(*pPeer, "close.");
            pPeer->disconnectFromHost();
            ProcessEventsUntil([this] {
                return m_doc.m_hPeerSocket->state() == QAbstractSocket::UnconnectedState;
            });
        });
        if (!bDocRed)
            m_dialogs.Then(CDialogScript::Cancel()); // New Game follows a received win only
        const Step& winning = redMoves[std::size(blackMoves)];
        if (bDocRed)
            DropRed(m_doc, winning.fx, winning.fy, winning.tx, winning.ty); // the partner is gone
        else
            play(winning, true);
        ASSERT_TRUE(ProcessEventsUntil([this] { return !m_doc.m_pGame && m_dialogs.Done(); }));
        LetLateEventsArrive();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_RED_WINS));
        EXPECT_FALSE(m_doc.m_hPeerSocket);
        EXPECT_EQ(m_view.m_nRunningClock, -1);
    }
    // The acceptor waits again.
    m_boxes.Clear();
    std::unique_ptr<QTcpSocket> pPeer = StartGame(true);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED));
}

// The document connects; the test's listener answers in place of the acceptor.
class RawAcceptorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_listener.listen(kLoopback, 0));
        QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
            m_pPeer.reset(m_listener.nextPendingConnection());
            m_pPeer->setParent(nullptr);
            Send(*m_pPeer, m_strReply);
            if (m_bCloseAfterReply)
                m_pPeer->disconnectFromHost();
        });
        m_doc.SetView(&m_view);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.Done());
    }

    void ConnectTo(const QString& strAddress, int nPort, bool bByIPAddress = true)
    {
        m_boxes.Clear();
        m_dialogs.Then(CDialogScript::PlayNetwork(false));
        m_doc.NewGame();
        m_dialogs.Then(CDialogScript::ConnectTo(strAddress, nPort, bByIPAddress));
        m_doc.OnConnectTo();
    }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CDialogScript m_dialogs;
    QTcpServer m_listener;
    std::unique_ptr<QTcpSocket> m_pPeer;
    std::string m_strReply = "r";
    bool m_bCloseAfterReply = false;
    CRecordingView m_view;
    CChessDoc m_doc{FreeLoopbackPort()};
};

TEST_F(RawAcceptorTest, SideReplyDecidesTheColour)
{
    struct Case
    {
        const char* szReply;
        int nExpectedBox;
        int bLocalRed;
    };
    for (const Case& row : {Case{"r", ids::IDP_YOU_ARE_BLACK, 0},
             Case{"b", ids::IDP_YOU_ARE_RED, 1}, Case{"x", ids::IDP_YOU_ARE_RED, 1}}) {
        SCOPED_TRACE(row.szReply);
        m_strReply = row.szReply;
        ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(row.nExpectedBox));
        ASSERT_TRUE(m_doc.m_pGame);
        EXPECT_EQ(m_doc.m_bLocalRed, row.bLocalRed);
        EXPECT_EQ(m_doc.m_pGame->m_bNearSideRed, row.bLocalRed);
        // The connector sends nothing before the reply, and nothing but moves after it.
        EXPECT_EQ(ReadAll(*m_pPeer), "");
        m_boxes.m_answers.push_back(ids::IDYES);
        m_doc.OnNewDocument();
        ProcessEventsUntil([&] { return m_pPeer->bytesAvailable() >= 6; });
        EXPECT_EQ(ReadAll(*m_pPeer), "close.");
    }
}

TEST_F(RawAcceptorTest, AMoveRightBehindTheReplyIsKept)
{
    m_strReply = "rr(7,2)(4,2).";
    ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
    ASSERT_TRUE(m_doc.m_pGame);
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.m_pGame->m_nSideToMove == 1; }));
    EXPECT_EQ(m_doc.m_pGame->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 12); // red cannon
}

TEST_F(RawAcceptorTest, PartnerGoneRightAfterTheReplyEndsItAtOnce)
{
    // Noticed while "You are black side player." is open (no game is made), or only once
    // the game runs (it ends at once).
    for (bool bNoticedInTheBox : {true, false}) {
        SCOPED_TRACE(bNoticedInTheBox ? "noticed in the box" : "noticed in the game");
        m_strReply = "r";
        m_bCloseAfterReply = true;
        if (bNoticedInTheBox) {
            m_boxes.OnShow(ids::IDP_YOU_ARE_BLACK, [this] {
                ProcessEventsUntil([this] {
                    return m_doc.m_hConnectSocket->state() == QAbstractSocket::UnconnectedState;
                });
            });
        }
        ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
        if (bNoticedInTheBox) {
            EXPECT_FALSE(m_doc.m_pGame);
        }
        EXPECT_TRUE(ProcessEventsUntil([this] { return !m_doc.m_pGame; }));
        LetLateEventsArrive();
        EXPECT_THAT(
            m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_BLACK, ids::IDP_OPPONENT_CLOSED));
        // Like after any game, connecting again needs a new set-up.
        m_boxes.Clear();
        m_dialogs.Then(
            CDialogScript::ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort()));
        m_doc.OnConnectTo();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_CONNECT_ERROR));
    }
}

TEST_F(RawAcceptorTest, FailedConnectsLeaveTheConnectorReady)
{
    const int nListening = m_listener.serverPort();
    const int nNobody = FreeLoopbackPort();
    struct Case
    {
        const char* szName;
        QString strAddress;
        int nPort;
        bool bByIPAddress;
        bool bCloseBeforeReply;
    };
    const Case cases[] = {
        {"NobodyListens", QStringLiteral("127.0.0.1"), nNobody, true, false},
        {"HostNameAsIPAddress", QStringLiteral("partner"), nListening, true, false},
        {"UnknownHostName", QStringLiteral("nowhere"), nListening, false, false},
        {"ClosedBeforeReply", QStringLiteral("127.0.0.1"), nListening, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.szName);
        m_strReply = "";
        m_bCloseAfterReply = row.bCloseBeforeReply;
        ConnectTo(row.strAddress, row.nPort, row.bByIPAddress);
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_CONNECT_ERROR));
        EXPECT_FALSE(m_doc.m_pGame);
        // The same set-up connects on the next try.
        m_boxes.Clear();
        m_strReply = "b";
        m_bCloseAfterReply = false;
        m_dialogs.Then(CDialogScript::ConnectTo(QStringLiteral("partner"), nListening, false));
        m_doc.OnConnectTo();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
        ASSERT_TRUE(m_doc.m_pGame);
        m_boxes.m_answers.push_back(ids::IDYES);
        m_doc.OnNewDocument();
    }
}

} // namespace
