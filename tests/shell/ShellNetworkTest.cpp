// Two complete copies of the program (frame, view, document) in one process play a network
// game over 127.0.0.1, moved with the mouse on each side's own board.
#include "ShellFixture.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"
#include "tests/session/NetTestSupport.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/EventLoop.h"
#include "view/BoardAccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace {

// Opens the pop-up holding the item of `nId` so that its state is fresh, then chooses it.
void ChooseMenuItem(CMainFrame& frame, int nId)
{
    QAction* pItem = frame.MenuAction(nId);
    ASSERT_TRUE(pItem);
    OpenMenuOf(frame, pItem)->hide();
    ASSERT_TRUE(pItem->isEnabled());
    pItem->trigger();
}

class ShellNetwork : public ::testing::TestWithParam<bool>
{
protected:
    bool AcceptorRed() const { return GetParam(); }
    CChessApp& Acceptor() { return *m_pAcceptor; }
    CChessApp& Connector() { return *m_pConnector; }
    CChessApp& Red() { return AcceptorRed() ? Acceptor() : Connector(); }
    CChessApp& Black() { return AcceptorRed() ? Connector() : Acceptor(); }

    // Both copies start for the network; the connector's player chooses Network > Connect to
    // and the acceptor's answers the side question inside the connector's wait for the reply.
    void Connect()
    {
        ASSERT_NE(m_nPort, 0);
        m_script.m_steps.push_back(PlayNetwork(true));
        Acceptor().InitInstance();
        m_script.m_steps.push_back(PlayNetwork(false));
        Connector().InitInstance();
        ASSERT_EQ(Acceptor().m_pDocument->IsNetReady(), 1);
        ASSERT_EQ(Connector().m_pDocument->IsNetReady(), 1);

        m_script.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
        m_messages.m_answers.push_back(AcceptorRed() ? ids::IDYES : ids::IDNO);
        ChooseMenuItem(*Connector().m_pMainWnd, ids::ID_NETWORK_CONNECT);
        ASSERT_TRUE(ProcessEventsUntil([this] {
            return Acceptor().m_pDocument->GetGame() && Connector().m_pDocument->GetGame();
        }));
        EXPECT_EQ(m_messages.ShownIds(),
            (std::vector<int>{
                ids::IDP_ASK_RED, AcceptorRed() ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED}));
        EXPECT_EQ(Red().m_pDocument->IsLocalRed(), 1);
        EXPECT_EQ(Black().m_pDocument->IsLocalRed(), 0);
        EXPECT_EQ(RedFrameBoard(*Acceptor().m_pDocument), RedFrameBoard(*Connector().m_pDocument));
        m_messages.Clear();
    }

    // Plays the raid with the mouse, each move on the mover's board, and waits for the game to
    // end on both; the copy that receives the winning move opens its New Game dialog then.
    void PlayTheRaid()
    {
        m_script.m_steps.push_back(Dismiss);
        const std::size_t nDialogsBefore = m_script.m_shown.size();
        for (std::size_t i = 0; i < std::size(kRaid); ++i) {
            SCOPED_TRACE(i);
            CChessApp& mover = i % 2 == 0 ? Red() : Black();
            CChessApp& partner = i % 2 == 0 ? Black() : Red();
            const std::string before = RedFrameBoard(*partner.m_pDocument);
            Drag(mover, kRaid[i]);
            if (i + 1 == std::size(kRaid))
                break;
            ASSERT_NE(RedFrameBoard(*mover.m_pDocument), before) << "the move was refused";
            ASSERT_TRUE(
                ProcessEventsUntil([&] { return RedFrameBoard(*partner.m_pDocument) != before; }));
            EXPECT_EQ(RedFrameBoard(*partner.m_pDocument), RedFrameBoard(*mover.m_pDocument));
            // On both boards the clock of the side to move runs: near on the mover's partner.
            EXPECT_EQ(partner.m_pView->NearClock()->m_bRunning, 1);
            EXPECT_EQ(mover.m_pView->FarClock()->m_bRunning, 1);
        }
        ASSERT_TRUE(ProcessEventsUntil([this] {
            return !Acceptor().m_pDocument->GetGame() && !Connector().m_pDocument->GetGame()
                && m_script.m_steps.empty();
        }));
        EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_RED_WINS, ids::IDP_RED_WINS}));
        ASSERT_EQ(m_script.m_shown.size(), nDialogsBefore + 1);
        EXPECT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_NEW_GAME);
    }

    CTestMachine m_machine;
    CFreshSettings m_freshSettings;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CLoopbackHost m_host;
    const int m_nPort = FreeLoopbackPort();
    std::unique_ptr<CChessApp> m_pAcceptor = std::make_unique<CChessApp>(m_nPort);
    std::unique_ptr<CChessApp> m_pConnector = std::make_unique<CChessApp>(0);
};

TEST_P(ShellNetwork, GamePlayedWithTheMouseOnBothBoards)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(PlayTheRaid());
    for (CChessApp* pApp : {m_pAcceptor.get(), m_pConnector.get()}) {
        EXPECT_EQ(pApp->m_pView->NearClock()->Text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(pApp->m_pView->FarClock()->Text(), QStringLiteral("00:00:00"));
        // Both stay set up for the network: the menu items stay enabled.
        EXPECT_EQ(pApp->m_pDocument->IsNetReady(), 1);
    }
}

// Both players with every aid of the View menu on: the moves and the end are as without them,
// each board turned from its own player's side, and both move lists hold the same game.
TEST_P(ShellNetwork, GamePlayedWithEveryAidOn)
{
    ChoseNotationEarlier("Chinese");
    ASSERT_NO_FATAL_FAILURE(Connect());
    // Each keyboard cursor starts on its own player's general, told in red's frame.
    const auto Description = [](CChessApp& app) {
        return QAccessible::queryAccessibleInterface(app.m_pView)->text(QAccessible::Description);
    };
    EXPECT_EQ(Description(Red()), QStringLiteral("file 4, rank 0: red general"));
    EXPECT_EQ(Description(Black()), QStringLiteral("file 4, rank 9: black general"));
    for (CChessApp* pApp : {m_pAcceptor.get(), m_pConnector.get()}) {
        for (const int nId : {ids::ID_VIEW_MOVE_LIST, ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
                 ids::ID_VIEW_SHOW_LEGAL_MOVES, ids::ID_VIEW_WARN_OF_ATTACK,
                 ids::ID_VIEW_FLIP_BOARD, ids::ID_VIEW_CLICK_TO_MOVE})
            ChooseMenuItem(*pApp->m_pMainWnd, nId);
        // Turned, the partner's home is at the bottom: its general's point is on the lowest line.
        EXPECT_EQ(pApp->m_pView->RankToY(9), pApp->m_pView->RankToY(0) + 9 * 48);
        EXPECT_EQ(pApp->m_pDocument->GetGame()->m_pFarGeneral->m_nY, 9);
    }
    ASSERT_NO_FATAL_FAILURE(PlayTheRaid());
    const QStringList expected{QStringLiteral("1. 车一进一 车1进1"),
        QStringLiteral("2. 车一平四 车1退1"), QStringLiteral("3. 车四进七 车1进1"),
        QStringLiteral("4. 车四进一 车1退1"), QStringLiteral("5. 车四平五"), QStringLiteral("1-0")};
    for (CChessApp* pApp : {m_pAcceptor.get(), m_pConnector.get()}) {
        const QListWidget& list = *pApp->m_pViewAids->MoveList().m_wndList;
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines.append(list.item(i)->text());
        EXPECT_EQ(lines, expected);
        // Every move was told on both boards, the partner's too, the last with the winner.
        EXPECT_EQ(pApp->m_pView->News()->m_nTold, static_cast<int>(std::size(kRaid)));
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(pApp->m_pView->News())->text(QAccessible::Name),
            QStringLiteral("车四平五, Red side player wins!"));
    }
}

// Exit during a network game closes that copy at once, asking nothing; its partner is told
// that the opponent closed the game when the program has ended.
TEST_P(ShellNetwork, ExitDuringAGameTellsThePartnerWhenTheProgramEnds)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    Drag(Red(), kRaid[0]);
    ASSERT_TRUE(ProcessEventsUntil([this] {
        return RedFrameBoard(*Acceptor().m_pDocument) == RedFrameBoard(*Connector().m_pDocument)
            && Black().m_pView->NearClock()->m_bRunning;
    }));

    Connector().m_pMainWnd->OnCommand(ids::ID_APP_EXIT);
    EXPECT_FALSE(Connector().m_pMainWnd->isVisible());
    EXPECT_TRUE(m_messages.m_shown.empty());
    m_pConnector.reset();

    ASSERT_TRUE(ProcessEventsUntil([this] { return !Acceptor().m_pDocument->GetGame(); }));
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_OPPONENT_CLOSED});
    EXPECT_EQ(Acceptor().m_pView->NearClock()->Text(), QStringLiteral("00:00:00"));
}

INSTANTIATE_TEST_SUITE_P(Colours, ShellNetwork, ::testing::Bool(),
    [](const auto& row) { return std::string(row.param ? "AcceptorRed" : "AcceptorBlack"); });

// The program waits for a partner; a plain socket in the test plays the partner.
class ShellPartner : public CShellTest
{
protected:
    void SetUp() override
    {
        Start(PlayNetwork(true));
        ASSERT_TRUE(CChessDocProbe(Doc()).Listener());
    }

    CChessDoc& Doc() { return *m_app.m_pDocument; }

    std::unique_ptr<QTcpSocket> ConnectPartner()
    {
        auto pPartner = std::make_unique<QTcpSocket>();
        pPartner->connectToHost(QHostAddress(QStringLiteral("127.0.0.1")),
            static_cast<quint16>(CChessDocProbe(Doc()).Listener()->Port()));
        EXPECT_TRUE(pPartner->waitForConnected(5000));
        return pPartner;
    }

    // The bytes the partner has been sent by now.
    static std::string Received(QTcpSocket& partner)
    {
        LetLateEventsArrive();
        const QByteArray bytes = partner.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    // A game against the partner, the program playing red.
    std::unique_ptr<QTcpSocket> StartGame()
    {
        m_messages.m_answers.push_back(ids::IDYES);
        std::unique_ptr<QTcpSocket> pPartner = ConnectPartner();
        EXPECT_TRUE(ProcessEventsUntil([this] { return Doc().GetGame() != nullptr; }));
        EXPECT_EQ(Received(*pPartner), "r");
        m_messages.Clear();
        return pPartner;
    }

    CLoopbackHost m_host;
};

struct NewGameChoice
{
    const char* szName;
    DialogStep step;
    bool bServed; // the partner is asked about and a network game runs
};

class ShellPartnerDuringNewGame : public ShellPartner,
                                  public ::testing::WithParamInterface<NewGameChoice>
{
};

// Game > New Game is open when the partner connects: nothing is asked over the dialog, and the
// partner is served only once the user's choice is known.
TEST_P(ShellPartnerDuringNewGame, WaitsForTheChoice)
{
    std::unique_ptr<QTcpSocket> pPartner;
    m_script.m_steps.push_back([this, &pPartner](CDialog& dlg) {
        pPartner = ConnectPartner();
        LetLateEventsArrive();
        EXPECT_TRUE(m_messages.m_shown.empty());
        GetParam().step(dlg);
    });
    m_messages.m_answers.push_back(ids::IDYES);
    Frame().MenuAction(ids::ID_FILE_NEW)->trigger();
    ASSERT_TRUE(pPartner);
    if (GetParam().bServed) {
        ASSERT_TRUE(ProcessEventsUntil([this] { return Doc().GetGame() != nullptr; }));
        EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_ASK_RED});
        EXPECT_EQ(Received(*pPartner), "r"); // and no close after it
        EXPECT_EQ(Doc().IsLocal(), 0);
    } else {
        EXPECT_TRUE(m_messages.m_shown.empty());
        EXPECT_EQ(Received(*pPartner), ""); // it waits in the queue
        ASSERT_TRUE(Doc().GetGame());
        EXPECT_EQ(Doc().IsLocal(), 1);
    }
    EXPECT_EQ(pPartner->state(), QAbstractSocket::ConnectedState);
}
INSTANTIATE_TEST_SUITE_P(Choices, ShellPartnerDuringNewGame,
    ::testing::Values(NewGameChoice{"WaitAgain", PlayNetwork(true), true},
        NewGameChoice{"Cancel", Dismiss, true}, NewGameChoice{"PlayLocally", PlayLocally(), false}),
    [](const auto& row) { return std::string(row.param.szName); });

struct CommandInABox
{
    const char* szName;
    int nBox; // the box open when the command is triggered
    int nCommand;
    int nDialog; // the dialog the command opens
    std::vector<int> boxes; // every box shown, in order
};

class ShellCommandInABox : public ShellPartner, public ::testing::WithParamInterface<CommandInABox>
{
};

// A command triggered directly (as assistive technology does) while a box is open waits until
// the box has been answered; then it runs on what the answer left.
TEST_P(ShellCommandInABox, WaitsForTheAnswer)
{
    const CommandInABox& row = GetParam();
    std::unique_ptr<QTcpSocket> pPartner;
    if (row.nBox == ids::IDP_OPPONENT_CLOSED)
        pPartner = StartGame();
    std::size_t nDialogsInBox = 0;
    bool bTriggered = false;
    m_messages.OnShow(row.nBox, [&] {
        const std::size_t nDialogs = m_script.m_shown.size();
        const std::size_t nBoxes = m_messages.m_shown.size();
        QAction* pItem = Frame().MenuAction(row.nCommand);
        Frame().UpdateCommandUI();
        ASSERT_TRUE(pItem->isEnabled());
        pItem->trigger();
        bTriggered = true;
        nDialogsInBox = m_script.m_shown.size() - nDialogs;
        EXPECT_EQ(m_messages.m_shown.size(), nBoxes);
    });
    m_messages.m_answers = {ids::IDYES, ids::IDNO}; // red; keep the game
    m_script.m_steps.push_back(Dismiss); // the command's dialog
    if (row.nBox == ids::IDP_ASK_RED)
        pPartner = ConnectPartner();
    else
        pPartner->disconnectFromHost();
    ASSERT_TRUE(ProcessEventsUntil([&] { return bTriggered && m_script.m_steps.empty(); }));
    EXPECT_EQ(nDialogsInBox, 0U);
    EXPECT_EQ(m_script.m_shown.back().nTemplate, row.nDialog);
    EXPECT_EQ(m_messages.ShownIds(), row.boxes);
    // The network game the side question began runs on; the one the partner left is over.
    EXPECT_EQ(Doc().GetGame() != nullptr, row.nBox == ids::IDP_ASK_RED);
}
INSTANTIATE_TEST_SUITE_P(Boxes, ShellCommandInABox,
    ::testing::Values(CommandInABox{"NewGameInTheSideQuestion", ids::IDP_ASK_RED, ids::ID_FILE_NEW,
                          ids::IDD_NEW_GAME, {ids::IDP_ASK_RED, ids::IDP_QUIT_GAME}},
        CommandInABox{"ConnectToInTheSideQuestion", ids::IDP_ASK_RED, ids::ID_NETWORK_CONNECT,
            ids::IDD_CONNECT, {ids::IDP_ASK_RED}},
        CommandInABox{"NewGameInTheOpponentsClose", ids::IDP_OPPONENT_CLOSED, ids::ID_FILE_NEW,
            ids::IDD_NEW_GAME, {ids::IDP_OPPONENT_CLOSED}},
        CommandInABox{"ConnectToInTheOpponentsClose", ids::IDP_OPPONENT_CLOSED,
            ids::ID_NETWORK_CONNECT, ids::IDD_CONNECT, {ids::IDP_OPPONENT_CLOSED}}),
    [](const auto& row) { return std::string(row.param.szName); });

// A move of the partner that is refused is named in the status bar, also after a menu was
// opened and closed, until the next move.
TEST_F(ShellPartner, ARefusedMoveIsNamedInTheStatusBarUntilTheNextMove)
{
    std::unique_ptr<QTcpSocket> pPartner = StartGame();
    pPartner->write("b(7,7)(4,7)."); // black on red's turn
    const QString strNote
        = QStringLiteral("The other player's move b(7,7)(4,7) was refused: not their turn.");
    ASSERT_TRUE(ProcessEventsUntil([&] { return Pane() == strNote; }));

    QAction* pItem = Frame().MenuAction(ids::ID_FILE_NEW);
    QMenu* pMenu = OpenMenuOf(Frame(), pItem);
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pItem).center());
    EXPECT_EQ(Pane(), QStringLiteral("Create a new document"));
    pMenu->hide();
    EXPECT_EQ(Pane(), strNote);
    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_EQ(Received(*pPartner), ""); // nothing is sent back

    Drag(m_app, {7, 2, 4, 2});
    EXPECT_EQ(Received(*pPartner), "r(7,2)(4,2).");
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
}

} // namespace
