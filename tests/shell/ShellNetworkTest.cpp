// Two complete copies of the program (frame, view, document) in one process play a network
// game over 127.0.0.1, moved with the mouse on each side's own board.
#include "ShellFixture.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"
#include "tests/session/NetTestSupport.h"

#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <memory>

namespace {

struct Move
{
    int nFromX, nFromY, nToX, nToY; // red frame
};

// A red chariot's raid on the black palace while black shuffles a chariot; the last move takes
// the black general.
constexpr Move kRaid[] = {
    {8, 0, 8, 1},
    {0, 9, 0, 8},
    {8, 1, 5, 1},
    {0, 8, 0, 9},
    {5, 1, 5, 8},
    {0, 9, 0, 8},
    {5, 8, 5, 9},
    {0, 8, 0, 9},
    {5, 9, 4, 9},
};

// Opens the pop-up holding the item of `nId` so that its state is fresh, then chooses it.
void ChooseMenuItem(CMainFrame& frame, int nId)
{
    QAction* pItem = frame.MenuAction(nId);
    ASSERT_TRUE(pItem);
    for (QAction* pMenu : frame.menuBar()->actions()) {
        if (pMenu->menu()->actions().contains(pItem)) {
            pMenu->menu()->popup(frame.mapToGlobal(QPoint(0, 0)));
            pMenu->menu()->hide();
        }
    }
    ASSERT_TRUE(pItem->isEnabled());
    pItem->trigger();
}

// Drags on `app`'s board from one red-frame point to another, turned into the board's frame.
void Drag(CChessApp& app, const Move& move)
{
    Move own = move;
    if (!app.m_pDocument->m_bLocalRed)
        own = {8 - move.nFromX, 9 - move.nFromY, 8 - move.nToX, 9 - move.nToY};
    CChessView& view = *app.m_pView;
    const QPoint from(view.FileToX(own.nFromX), view.RankToY(own.nFromY));
    const QPoint to(view.FileToX(own.nToX), view.RankToY(own.nToY));
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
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
        m_script.m_steps.push_back(NewGameOk(0, 1));
        Acceptor().InitInstance();
        m_script.m_steps.push_back(NewGameOk(0, 0));
        Connector().InitInstance();
        ASSERT_EQ(Acceptor().m_pDocument->m_bNetReady, 1);
        ASSERT_EQ(Connector().m_pDocument->m_bNetReady, 1);

        m_script.m_steps.push_back(CDialogScript::ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
        m_messages.m_answers.push_back(AcceptorRed() ? ids::IDYES : ids::IDNO);
        ChooseMenuItem(*Connector().m_pMainWnd, ids::ID_NETWORK_CONNECT);
        ASSERT_TRUE(ProcessEventsUntil([this] {
            return Acceptor().m_pDocument->m_pGame && Connector().m_pDocument->m_pGame;
        }));
        EXPECT_EQ(m_messages.ShownIds(),
            (std::vector<int>{
                ids::IDP_ASK_RED, AcceptorRed() ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED}));
        EXPECT_EQ(Red().m_pDocument->m_bLocalRed, 1);
        EXPECT_EQ(Black().m_pDocument->m_bLocalRed, 0);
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
            EXPECT_EQ(partner.m_pView->m_pNearClock->m_bRunning, 1);
            EXPECT_EQ(mover.m_pView->m_pFarClock->m_bRunning, 1);
        }
        ASSERT_TRUE(ProcessEventsUntil([this] {
            return !Acceptor().m_pDocument->m_pGame && !Connector().m_pDocument->m_pGame
                && m_script.m_steps.empty();
        }));
        EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_RED_WINS, ids::IDP_RED_WINS}));
        ASSERT_EQ(m_script.m_shown.size(), nDialogsBefore + 1);
        EXPECT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_NEW_GAME);
    }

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
        EXPECT_EQ(pApp->m_pView->m_pNearClock->Text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(pApp->m_pView->m_pFarClock->Text(), QStringLiteral("00:00:00"));
        // Both stay set up for the network: the menu items stay enabled.
        EXPECT_EQ(pApp->m_pDocument->m_bNetReady, 1);
    }
}

// Both players with every aid of the View menu on: the moves and the end are as without them,
// each board turned from its own player's side, and both move lists hold the same game.
TEST_P(ShellNetwork, GamePlayedWithEveryAidOn)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    for (CChessApp* pApp : {m_pAcceptor.get(), m_pConnector.get()}) {
        for (const int nId : {ids::ID_VIEW_MOVE_LIST, ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
                 ids::ID_VIEW_SHOW_LEGAL_MOVES, ids::ID_VIEW_WARN_OF_ATTACK,
                 ids::ID_VIEW_FLIP_BOARD, ids::ID_VIEW_CLICK_TO_MOVE})
            ChooseMenuItem(*pApp->m_pMainWnd, nId);
        // Turned, the partner's home is at the bottom: its general's point is on the lowest line.
        EXPECT_EQ(pApp->m_pView->RankToY(9), pApp->m_pView->RankToY(0) + 9 * 48);
        EXPECT_EQ(pApp->m_pDocument->m_pGame->m_pFarGeneral->m_nY, 9);
    }
    ASSERT_NO_FATAL_FAILURE(PlayTheRaid());
    const QStringList expected{QStringLiteral("1. 车一进一 车1进1"),
        QStringLiteral("2. 车一平四 车1退1"), QStringLiteral("3. 车四进七 车1进1"),
        QStringLiteral("4. 车四进一 车1退1"), QStringLiteral("5. 车四平五"), QStringLiteral("1-0")};
    for (CChessApp* pApp : {m_pAcceptor.get(), m_pConnector.get()}) {
        const QListWidget& list = *pApp->m_pViewAids->m_pMoveList->m_wndList;
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines.append(list.item(i)->text());
        EXPECT_EQ(lines, expected);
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
            && Black().m_pView->m_pNearClock->m_bRunning;
    }));

    Connector().m_pMainWnd->OnCommand(ids::ID_APP_EXIT);
    EXPECT_FALSE(Connector().m_pMainWnd->isVisible());
    EXPECT_TRUE(m_messages.m_shown.empty());
    m_pConnector.reset();

    ASSERT_TRUE(ProcessEventsUntil([this] { return !Acceptor().m_pDocument->m_pGame; }));
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_OPPONENT_CLOSED});
    EXPECT_EQ(Acceptor().m_pView->m_pNearClock->Text(), QStringLiteral("00:00:00"));
}

INSTANTIATE_TEST_SUITE_P(Colours, ShellNetwork, ::testing::Bool(),
    [](const auto& row) { return std::string(row.param ? "AcceptorRed" : "AcceptorBlack"); });

} // namespace
