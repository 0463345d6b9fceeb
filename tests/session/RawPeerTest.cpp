// A plain socket in the test plays the partner, byte by byte, including a hostile one.
#include "NetTestSupport.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/Controls.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MoveScript.h"
#include "tests/support/RecordingView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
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
        m_doc.AddRecordListener(&m_view);
        m_dialogs.m_steps.push_back(PlayNetwork(true));
        m_doc.NewGame();
        ASSERT_EQ(m_doc.IsNetReady(), 1);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.m_steps.empty());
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
        EXPECT_TRUE(ProcessEventsUntil([this] { return m_doc.GetGame() != nullptr; }));
        return pPeer;
    }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
    const int m_nPort = FreeLoopbackPort();
    CRecordingView m_view;
    CChessDoc m_doc{m_nPort};
};

TEST_F(RawPeerTest, BytesOnTheWireInEitherColour)
{
    // The document plays red: its moves go out as they are.
    std::unique_ptr<QTcpSocket> pPeer = StartGame(true);
    DropRed(m_doc, {7, 2, 4, 2});
    EXPECT_EQ(Read(*pPeer, 12), "r(7,2)(4,2).");
    Send(*pPeer, "b(7,7)(4,7).");
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.GetGame()->m_nSideToMove == 1; }));
    EXPECT_EQ(m_doc.GetGame()->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 5); // black cannon
    // Game > New Game, Yes: the close text, then the connection closes.
    m_boxes.m_answers.push_back(ids::IDYES);
    m_doc.OnNewDocument();
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return pPeer->state() != QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(ReadAll(*pPeer), "close.");
    m_dialogs.m_steps.push_back(Dismiss);
    m_doc.NewGame();

    // The document plays black: its own points are turned half round on the wire.
    pPeer = StartGame(false);
    Send(*pPeer, "r(7,2)(4,2).");
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.GetGame()->m_nSideToMove == 1; }));
    EXPECT_EQ(m_doc.GetGame()->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 12); // red cannon
    DropRed(m_doc, {7, 7, 4, 7}); // (1, 2) -> (4, 2) on the document's own board
    EXPECT_EQ(Read(*pPeer, 12), "b(7,7)(4,7).");
    EXPECT_EQ(ReadAll(*pPeer), "");
}

// The partner need not wait for this copy's views (the move list, the aids) to follow a move.
TEST_F(RawPeerTest, ThePartnerHearsOfAMoveBeforeTheViewsFollowIt)
{
    std::unique_ptr<QTcpSocket> pPeer = StartGame(true);
    std::string strSentBefore;
    m_view.m_onRecordChanged = [&] {
        pPeer->waitForReadyRead(1000); // the partner's own socket; the document waits
        strSentBefore = ReadAll(*pPeer);
    };
    DropRed(m_doc, {7, 2, 4, 2});
    m_view.m_onRecordChanged = nullptr;
    EXPECT_EQ(strSentBefore, "r(7,2)(4,2).");
    EXPECT_EQ(m_view.m_nRecordChanges, 2); // the game's start, then the move
}

struct HostileCase
{
    const char* szName;
    bool bDocRed;
    std::vector<std::string> chunks;
    bool bApplied; // whether red's cannon (7,2) -> (4,2) is on the board afterwards
    std::vector<std::string> notes; // what the status bar was asked to show, in order
    std::string strBeforeReply = {}; // sent while the side question is open
};

std::string Refused(const std::string& strText, const std::string& strReason)
{
    return "The other player's move " + strText + " was refused: " + strReason;
}

// Red's cannon (7,2) -> (4,2) in the pieces the connection happens to deliver, or spoilt.
const std::vector<HostileCase>& HostileCases()
{
    static const std::vector<HostileCase> cases{
        {"WholeMessage", false, {"r(7,2)(4,2)."}, true, {}},
        {"SplitInTwo", false, {"r(7,2", ")(4,2)."}, true, {}},
        {"SplitInTwelve", false, {"r", "(", "7", ",", "2", ")", "(", "4", ",", "2", ")", "."}, true,
            {}},
        // The note stays until the next move.
        {"GarbageBeforeInOneChunk", false, {"hello.r(7,2)(4,2)."}, true,
            {Refused("hello", "not a move."), ""}},
        {"FloodThenMove", false, {std::string(100000, 'x'), ".r(7,2)(4,2)."}, true, {}},
        {"GarbageOnly", false, {"zzz.", std::string("\x01\xff\x00.", 4)}, false,
            {Refused("zzz", "not a move."), Refused("\\x01\\xff\\x00", "not a move.")}},
        {"LongRunGluedToMove", false, {std::string(60, '0'), "r(7,2)(4,2)."}, false, {}},
        {"OffTheBoard", false, {"r(9,2)(4,2)."}, false, {Refused("r(9,2)(4,2)", "off the board.")}},
        {"EmptyPoint", false, {"r(4,4)(4,5)."}, false, {Refused("r(4,4)(4,5)", "no piece there.")}},
        {"LocalPlayersPiece", false, {"r(1,7)(4,7)."}, false, // the document's black cannon
            {Refused("r(1,7)(4,7)", "not their piece.")}},
        {"IllegalMove", false, {"r(0,0)(0,5)."}, false, // a chariot over a soldier
            {Refused("r(0,0)(0,5)", "against the rules.")}},
        {"OutOfTurn", true, {"b(7,7)(4,7)."}, false, // black on red's turn
            {Refused("b(7,7)(4,7)", "not their turn.")}},
        // Sent before the partner knew its side: neither played nor refused.
        {"MoveBeforeTheReply", false, {}, false, {}, "r(7,2)(4,2)."},
        {"OutOfTurnBeforeTheReply", true, {}, false, {}, "b(7,7)(4,7)."},
        {"HalfAMoveBeforeTheReply", false, {"4,2)."}, false, {Refused("4,2)", "not a move.")},
            "r(7,2)("},
    };
    return cases;
}

TEST_F(RawPeerTest, HostilePartnerChangesNothingWrongly)
{
    for (const HostileCase& row : HostileCases()) {
        SCOPED_TRACE(row.szName);
        m_boxes.Clear();
        m_view.m_messages.clear();
        std::unique_ptr<QTcpSocket> pPeer = Connect(row.bDocRed);
        m_boxes.OnShow(ids::IDP_ASK_RED, [&] {
            Send(*pPeer, row.strBeforeReply);
            const auto nSent = static_cast<qint64>(row.strBeforeReply.size());
            EXPECT_TRUE(ProcessEventsUntil([&] {
                const IPartnerLink* pPartner = CChessDocProbe(m_doc).Peer();
                return pPartner && pPartner->BytesAvailable() >= nSent;
            }));
        });
        EXPECT_EQ(Read(*pPeer, 1), row.bDocRed ? "r" : "b");
        ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.GetGame() != nullptr; }));
        for (const std::string& strChunk : row.chunks) {
            Send(*pPeer, strChunk);
            // Out of this socket, and (most likely) read by the document as a chunk of its own.
            ProcessEventsUntil([&] { return pPeer->bytesToWrite() == 0; });
            ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(2));
        }
        // The close text behind the case: the board and the notes are looked at while its
        // message is open. The bytes sent back are only the side reply.
        std::string strBoard;
        std::vector<std::string> notes;
        m_boxes.OnShow(ids::IDP_OPPONENT_CLOSED, [&] {
            strBoard = RedFrameBoard(m_doc);
            notes = m_view.m_messages;
        });
        m_dialogs.m_steps.push_back(Dismiss);
        Send(*pPeer, "close.");
        ASSERT_TRUE(
            ProcessEventsUntil([this] { return !m_doc.GetGame() && m_dialogs.m_steps.empty(); }));

        CChessGame expected(1);
        if (row.bApplied)
            expected.MovePiece(expected.m_pBoard->GetPiece(7, 2), 4, 2);
        EXPECT_EQ(strBoard, RedFrameBoard(expected));
        EXPECT_EQ(notes, row.notes);
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
        // The next game starts with no note.
        EXPECT_TRUE(m_view.m_messages.empty() || m_view.m_messages.back().empty());
        ProcessEventsUntil([&] { return pPeer->state() != QAbstractSocket::ConnectedState; });
        EXPECT_EQ(ReadAll(*pPeer), "close.");
    }
}

// Whoever connects while the acceptor plays, or while it asks the side question, waits in the
// listen queue and is served in turn once the acceptor waits again.
TEST_F(RawPeerTest, ConnectionsWhileBusyWaitInTheQueue)
{
    std::unique_ptr<QTcpSocket> pFirst = StartGame(true);
    std::unique_ptr<QTcpSocket> pSecond = Connect(false);
    LetLateEventsArrive();
    EXPECT_EQ(pSecond->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(pSecond->bytesAvailable(), 0);
    DropRed(m_doc, {7, 2, 4, 2}); // the game goes on
    EXPECT_EQ(Read(*pFirst, 12), "r(7,2)(4,2).");

    // The first partner leaves; the second is asked about, and meanwhile a third connects.
    std::unique_ptr<QTcpSocket> pThird;
    m_boxes.OnShow(ids::IDP_ASK_RED, [&] {
        pThird = Connect(true);
        LetLateEventsArrive();
    });
    pFirst->disconnectFromHost();
    EXPECT_EQ(Read(*pSecond, 1), "b");
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_doc.GetGame() != nullptr; }));
    ASSERT_TRUE(pThird);
    LetLateEventsArrive();
    EXPECT_EQ(pThird->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(pThird->bytesAvailable(), 0);

    // The second game ends with New Game answered Yes: the third's turn.
    m_boxes.m_answers.push_back(ids::IDYES);
    m_doc.OnNewDocument();
    EXPECT_EQ(Read(*pSecond, 6), "close.");
    EXPECT_EQ(Read(*pThird, 1), "r");
    EXPECT_THAT(m_boxes.ShownIds(),
        ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED, ids::IDP_ASK_RED,
            ids::IDP_QUIT_GAME, ids::IDP_ASK_RED));
}

// A plain socket that sends as fast as the document takes, so that what it has not sent yet
// stays with the system rather than in this process.
class CFlooder
{
public:
    explicit CFlooder(int nPort)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(nPort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~CFlooder()
    {
        const linger reset{1, 0}; // nothing left to linger
        setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(m_fd);
    }

    // Sends up to `nLimit` bytes, handling events meanwhile, until the document has taken
    // nothing for a while; returns how many went.
    qint64 Flood(qint64 nLimit)
    {
        const std::vector<char> chunk(64 * 1024, 'x');
        qint64 nSent = 0;
        auto lastProgress = std::chrono::steady_clock::now();
        while (nSent < nLimit
            && std::chrono::steady_clock::now() - lastProgress < std::chrono::milliseconds(300)) {
            const ssize_t n = ::send(m_fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n > 0) {
                nSent += n;
                lastProgress = std::chrono::steady_clock::now();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return nSent;
    }

private:
    int m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
};

// A connection waiting in the listen queue behind a game, or behind the side question, that
// sends a flood: the acceptor holds a few kilobytes of it at most, the sender is held back,
// and the game goes on.
TEST_F(RawPeerTest, AFloodFromTheQueueIsHeldBack)
{
    constexpr qint64 kFlood = 256 * 1024 * 1024;
    for (bool bDuringTheQuestion : {false, true}) {
        SCOPED_TRACE(bDuringTheQuestion ? "during the side question" : "during a game");
        m_boxes.Clear();
        std::unique_ptr<CFlooder> pFlooder;
        qint64 nSent = 0;
        const auto flood = [&] {
            pFlooder = std::make_unique<CFlooder>(m_nPort);
            nSent = pFlooder->Flood(kFlood);
        };
        std::unique_ptr<QTcpSocket> pPeer;
        if (bDuringTheQuestion) {
            m_boxes.OnShow(ids::IDP_ASK_RED, flood);
            pPeer = StartGame(true);
        } else {
            pPeer = StartGame(true);
            flood();
        }
        // What the system buffers on both ends of a connection is some megabytes; what the
        // document holds of it, the unread bytes of every connection it took.
        EXPECT_LT(nSent, 64 * 1024 * 1024);
        EXPECT_LE(CChessDocProbe(m_doc).Listener()->QueuedBytes(), 4096);
        DropRed(m_doc, {7, 2, 4, 2});
        EXPECT_EQ(Read(*pPeer, 12), "r(7,2)(4,2).");
        m_boxes.m_answers.push_back(ids::IDYES);
        m_doc.OnNewDocument();
        pFlooder.reset();
        LetLateEventsArrive();
    }
}

// On the partner's turn the board takes no drop, even of a piece the game holds selected.
TEST_F(RawPeerTest, NoDropOnThePartnersTurn)
{
    std::unique_ptr<QTcpSocket> pPeer = StartGame(false); // the partner plays red and starts
    const std::string strBefore = RedFrameBoard(m_doc);
    CChessDocProbe(m_doc).Game()->SelectAt(1, 7); // the partner's cannon, in the document's frame
    ASSERT_TRUE(m_doc.HasSelection());
    m_doc.DropAt(4, 7);
    EXPECT_EQ(RedFrameBoard(m_doc), strBefore);
    EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 0);
    LetLateEventsArrive();
    EXPECT_EQ(ReadAll(*pPeer), "");
}

// A connection may report its end twice (closed, and an error); the user is told once.
TEST_F(RawPeerTest, AnEndReportedTwiceIsToldOnce)
{
    std::unique_ptr<QTcpSocket> pPeer = StartGame(true);
    m_boxes.Clear();
    const INetSocket* pPartner = CChessDocProbe(m_doc).Peer();
    m_boxes.OnShow(ids::IDP_OPPONENT_CLOSED,
        [this, pPartner] { m_doc.OnSocketNotify(pPartner, ids::FD_CLOSE); });
    pPeer->disconnectFromHost();
    ASSERT_TRUE(ProcessEventsUntil([this] { return !m_doc.GetGame(); }));
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_OPPONENT_CLOSED));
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
                ProcessEventsUntil([this] { return CChessDocProbe(m_doc).Peer()->IsClosed(); });
            }
        });
        pPeer = Connect(true);
        ASSERT_TRUE(ProcessEventsUntil(
            [this] { return m_boxes.ShownIds().size() == 2 && !CChessDocProbe(m_doc).Peer(); }));
        LetLateEventsArrive();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
        EXPECT_FALSE(m_doc.GetGame());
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
    EXPECT_FALSE(m_doc.GetGame());
    EXPECT_FALSE(CChessDocProbe(m_doc).Peer());
    // Listening again: the next partner gets the question and a game.
    m_boxes.Clear();
    pPeer = StartGame(false);
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED));
}

TEST_F(RawPeerTest, PartnerLeavingWhileTheWinnerIsShown)
{
    // The raid of the shared move script: the winner is shown after a received move (the
    // document plays black) or after the document's own drop (it plays red).
    for (bool bDocRed : {false, true}) {
        SCOPED_TRACE(bDocRed ? "won by the document's drop" : "won by a received move");
        std::unique_ptr<QTcpSocket> pPeer = StartGame(bDocRed);
        const auto play = [&](const MoveCoords& move, bool bRed) {
            if (bRed == bDocRed) {
                DropRed(m_doc, move);
                EXPECT_EQ(Read(*pPeer, 12).size(), 12U);
            } else {
                Send(*pPeer, WriteMoveText(bRed ? 'r' : 'b', move));
                EXPECT_TRUE(ProcessEventsUntil(
                    [this] { return !m_doc.GetGame() || m_doc.GetGame()->m_nSideToMove == 1; }));
            }
        };
        for (std::size_t i = 0; i + 1 < kRaid.size(); ++i)
            play(kRaid[i], i % 2 == 0);
        m_boxes.Clear();
        // While the winner is shown the partner sends its close text and leaves.
        m_boxes.OnShow(ids::IDP_RED_WINS, [&] {
            Send(*pPeer, "close.");
            pPeer->disconnectFromHost();
            ProcessEventsUntil([this] { return CChessDocProbe(m_doc).Peer()->IsClosed(); });
        });
        if (!bDocRed)
            m_dialogs.m_steps.push_back(Dismiss); // New Game follows a received win only
        if (bDocRed)
            DropRed(m_doc, kRaid.back()); // the partner is gone
        else
            play(kRaid.back(), true);
        ASSERT_TRUE(
            ProcessEventsUntil([this] { return !m_doc.GetGame() && m_dialogs.m_steps.empty(); }));
        LetLateEventsArrive();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_RED_WINS));
        EXPECT_FALSE(CChessDocProbe(m_doc).Peer());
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
        m_doc.AddRecordListener(&m_view);
    }

    void TearDown() override
    {
        EXPECT_EQ(m_dialogs.m_nUnexpected, 0);
        EXPECT_TRUE(m_dialogs.m_steps.empty());
    }

    void SetUpAndConnectTo(const QString& strAddress, int nPort, bool bByIPAddress = true)
    {
        m_boxes.Clear();
        m_dialogs.m_steps.push_back(PlayNetwork(false));
        m_doc.NewGame();
        m_dialogs.m_steps.push_back(ConnectTo(strAddress, nPort, bByIPAddress));
        m_doc.OnConnectTo();
    }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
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
        SetUpAndConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(row.nExpectedBox));
        ASSERT_TRUE(m_doc.GetGame());
        EXPECT_EQ(m_doc.IsLocalRed(), row.bLocalRed);
        EXPECT_EQ(m_doc.GetGame()->m_bNearSideRed, row.bLocalRed);
        // The connector sends nothing before the reply, and nothing but moves after it.
        EXPECT_EQ(ReadAll(*m_pPeer), "");
        m_boxes.m_answers.push_back(ids::IDYES);
        m_doc.OnNewDocument();
        ProcessEventsUntil([&] { return m_pPeer->bytesAvailable() >= 6; });
        EXPECT_EQ(ReadAll(*m_pPeer), "close.");
    }
}

// Stray bytes after the reply byte are dropped, whether they came with it or later; the
// partner's first message, sent right behind them in the same segment or in a later one, is
// read whole.
TEST_F(RawAcceptorTest, StrayBytesAfterTheReplyAreDroppedAndTheMoveIsRead)
{
    struct Row
    {
        std::string strReply; // the reply byte and the stray bytes behind it
        std::string strMessage; // the partner's first message
    };
    const Row rows[] = {
        {std::string("r\0", 2), "r(7,2)(4,2)."},
        {"r\n", "r(7,2)(4,2)."},
        {"r\r\n", "r(7,2)(4,2)."},
        {"r ", "r(7,2)(4,2)."},
        {"rr", "r(7,2)(4,2)."},
        {std::string(40, 'b'), "b(7,7)(4,7)."},
        // The partner's close right behind the reply ends the game it just began.
        {"r", "close."},
        {"r\r\n", "close."},
    };
    // When each part is sent: 0 as the connection is accepted, 1 once the reply has been
    // read (while the connector shows the colour), 2 once the game runs.
    struct Split
    {
        const char* szName;
        int nStray;
        int nMessage;
    };
    const Split splits[] = {
        {"one segment", 0, 0},
        {"message later", 0, 1},
        {"stray later", 1, 1},
        {"each alone", 1, 2},
    };
    for (const Row& row : rows) {
        for (const Split& split : splits) {
            if (row.strReply.size() == 1 && split.nStray != split.nMessage)
                continue; // nothing stray to send alone
            SCOPED_TRACE(
                ::testing::PrintToString(row.strReply + row.strMessage) + " " + split.szName);
            const std::string strStray = row.strReply.substr(1);
            std::string segments[3];
            segments[0] = row.strReply.substr(0, 1);
            segments[split.nStray] += strStray;
            segments[split.nMessage] += row.strMessage;
            const auto sendNow = [this](const std::string& strSegment) {
                if (strSegment.empty())
                    return;
                Send(*m_pPeer, strSegment);
                ProcessEventsUntil([&] { return m_pPeer->bytesToWrite() == 0; });
                ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(5));
            };
            const bool bPartnerRed = row.strReply.front() == 'r';
            const bool bClose = IsCloseText(row.strMessage);
            m_strReply = segments[0];
            m_boxes.OnShow(bPartnerRed ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED,
                [&] { sendNow(segments[1]); });
            m_view.m_messages.clear();
            m_boxes.Clear();
            m_dialogs.m_steps.push_back(PlayNetwork(false));
            m_doc.NewGame();
            m_dialogs.m_steps.push_back(
                ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort()));
            if (bClose)
                m_dialogs.m_steps.push_back(Dismiss); // New Game follows the partner's close
            m_doc.OnConnectTo();
            ASSERT_TRUE(m_doc.GetGame() || bClose);
            sendNow(segments[2]);
            if (bClose) {
                ASSERT_TRUE(ProcessEventsUntil(
                    [this] { return !m_doc.GetGame() && m_dialogs.m_steps.empty(); }));
                EXPECT_THAT(m_boxes.ShownIds(),
                    ElementsAre(ids::IDP_YOU_ARE_BLACK, ids::IDP_OPPONENT_CLOSED));
                EXPECT_TRUE(m_view.m_messages.empty());
                continue;
            }
            if (bPartnerRed) {
                ASSERT_TRUE(
                    ProcessEventsUntil([this] { return m_doc.GetGame()->m_nSideToMove == 1; }));
                EXPECT_EQ(m_doc.GetGame()->m_pBoard->GetPiece(4, 7)->GetImageIndex(), 12);
                EXPECT_TRUE(m_view.m_messages.empty());
            } else {
                // Black's move before red's first one: read as it was sent, and refused.
                ASSERT_TRUE(ProcessEventsUntil([this] { return !m_view.m_messages.empty(); }));
                EXPECT_THAT(m_view.m_messages,
                    ElementsAre(
                        "The other player's move b(7,7)(4,7) was refused: not their turn."));
            }
            m_boxes.m_answers.push_back(ids::IDYES);
            m_doc.OnNewDocument();
        }
    }
}

TEST_F(RawAcceptorTest, CancelWhileWaitingLeavesTheConnectorReady)
{
    m_strReply = ""; // the acceptor's user is still thinking
    QString strShown;
    m_dialogs.m_onWait = [&](CDialog& dlg) {
        ASSERT_TRUE(ProcessEventsUntil([this] { return m_pPeer != nullptr; }));
        LetLateEventsArrive();
        EXPECT_NE(dlg.result(), QDialog::Accepted); // still waiting
        if (const auto* pText = dlg.findChild<QLabel*>())
            strShown = pText->text();
        ClickButton(dlg, ids::IDCANCEL);
    };
    SetUpAndConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
    EXPECT_EQ(m_dialogs.m_nWaits, 1);
    EXPECT_EQ(strShown, QStringLiteral("Waiting for the other player to choose a side\u2026"));
    EXPECT_TRUE(m_boxes.m_shown.empty());
    EXPECT_FALSE(m_doc.GetGame());
    EXPECT_TRUE(ProcessEventsUntil(
        [this] { return m_pPeer->state() == QAbstractSocket::UnconnectedState; }));

    // Ready as after a failed connect: the same set-up connects on the next try.
    m_dialogs.m_onWait = AwaitSideReply;
    m_strReply = "b";
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort()));
    m_doc.OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
    EXPECT_TRUE(m_doc.GetGame());
}

// Only the connect is timed: once the connection is made, the acceptor's user may think
// longer than the connect's time limit.
TEST_F(RawAcceptorTest, ASlowSideReplyStillStartsTheGame)
{
    m_strReply = "";
    m_dialogs.m_onWait = [this](CDialog& dlg) {
        ASSERT_TRUE(ProcessEventsUntil([this] { return m_pPeer != nullptr; }));
        ProcessEventsUntil([] { return false; }, std::chrono::seconds(6));
        Send(*m_pPeer, "b");
        AwaitSideReply(dlg);
    };
    SetUpAndConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
    ASSERT_TRUE(m_doc.GetGame());
    EXPECT_EQ(m_pPeer->state(), QAbstractSocket::ConnectedState);
    DropRed(m_doc, {7, 2, 4, 2});
    EXPECT_EQ(Read(*m_pPeer, 12), "r(7,2)(4,2).");
}

// A host name whose lookup does not end: the wait window shows meanwhile, and its Cancel
// gives up as in the wait for the reply.
TEST_F(RawAcceptorTest, CancelWhileTheHostNameIsLookedUp)
{
    QString strShown;
    m_dialogs.m_onWait = [&](CDialog& dlg) {
        LetLateEventsArrive();
        if (const auto* pText = dlg.findChild<QLabel*>())
            strShown = pText->text();
        ClickButton(dlg, ids::IDCANCEL);
    };
    SetUpAndConnectTo(QStringLiteral("silent"), m_listener.serverPort(), false);
    EXPECT_EQ(m_dialogs.m_nWaits, 1);
    EXPECT_EQ(strShown, QStringLiteral("Waiting for the other player to choose a side\u2026"));
    EXPECT_TRUE(m_boxes.m_shown.empty());
    EXPECT_FALSE(m_doc.GetGame());
    EXPECT_FALSE(m_pPeer);

    m_dialogs.m_onWait = AwaitSideReply;
    m_strReply = "b";
    m_dialogs.m_steps.push_back(
        ConnectTo(QStringLiteral("partner"), m_listener.serverPort(), false));
    m_doc.OnConnectTo();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
    EXPECT_TRUE(m_doc.GetGame());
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
                ProcessEventsUntil(
                    [this] { return CChessDocProbe(m_doc).ConnectLink()->IsClosed(); });
            });
        }
        SetUpAndConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort());
        if (bNoticedInTheBox) {
            EXPECT_FALSE(m_doc.GetGame());
        }
        EXPECT_TRUE(ProcessEventsUntil([this] { return !m_doc.GetGame(); }));
        LetLateEventsArrive();
        EXPECT_THAT(
            m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_BLACK, ids::IDP_OPPONENT_CLOSED));
        // Like after any game, connecting again needs a new set-up.
        m_boxes.Clear();
        m_dialogs.m_steps.push_back(
            ConnectTo(QStringLiteral("127.0.0.1"), m_listener.serverPort()));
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
        SetUpAndConnectTo(row.strAddress, row.nPort, row.bByIPAddress);
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_CONNECT_ERROR));
        EXPECT_FALSE(m_doc.GetGame());
        // The same set-up connects on the next try.
        m_boxes.Clear();
        m_strReply = "b";
        m_bCloseAfterReply = false;
        m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("partner"), nListening, false));
        m_doc.OnConnectTo();
        EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_YOU_ARE_RED));
        ASSERT_TRUE(m_doc.GetGame());
        m_boxes.m_answers.push_back(ids::IDYES);
        m_doc.OnNewDocument();
    }
}

} // namespace
