// Two complete copies of the program (frame, view, document) in one process play a network
// game over 127.0.0.1, moved with the mouse on each side's own board.
#include "ShellFixture.h"
#include "tests/session/NetTestSupport.h"

#include <QMenu>
#include <QTest>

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
    CChessApp& Red() { return AcceptorRed() ? m_acceptor : m_connector; }
    CChessApp& Black() { return AcceptorRed() ? m_connector : m_acceptor; }

    CFakeMessageBox m_messages;
    CModalScript m_script;
    CLoopbackHost m_host;
    const int m_nPort = FreeLoopbackPort();
    CChessApp m_acceptor{m_nPort};
    CChessApp m_connector{0};
};

TEST_P(ShellNetwork, GamePlayedWithTheMouseOnBothBoards)
{
    ASSERT_NE(m_nPort, 0);
    m_script.m_steps.push_back(NewGameOk(0, 1));
    m_acceptor.InitInstance();
    m_script.m_steps.push_back(NewGameOk(0, 0));
    m_connector.InitInstance();
    ASSERT_EQ(m_acceptor.m_pDocument->m_bNetReady, 1);
    ASSERT_EQ(m_connector.m_pDocument->m_bNetReady, 1);

    // The connector's player chooses Network > Connect to; the acceptor's answers the side
    // question inside the connector's wait for the reply.
    m_script.m_steps.push_back(CDialogScript::ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    m_messages.m_answers.push_back(AcceptorRed() ? ids::IDYES : ids::IDNO);
    ChooseMenuItem(*m_connector.m_pMainWnd, ids::ID_NETWORK_CONNECT);
    ASSERT_TRUE(ProcessEventsUntil(
        [this] { return m_acceptor.m_pDocument->m_pGame && m_connector.m_pDocument->m_pGame; }));
    EXPECT_EQ(m_messages.ShownIds(),
        (std::vector<int>{
            ids::IDP_ASK_RED, AcceptorRed() ? ids::IDP_YOU_ARE_BLACK : ids::IDP_YOU_ARE_RED}));
    EXPECT_EQ(Red().m_pDocument->m_bLocalRed, 1);
    EXPECT_EQ(Black().m_pDocument->m_bLocalRed, 0);
    EXPECT_EQ(RedFrameBoard(*m_acceptor.m_pDocument), RedFrameBoard(*m_connector.m_pDocument));
    m_messages.Clear();

    // The copy that receives the winning move opens its New Game dialog afterwards.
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
        return !m_acceptor.m_pDocument->m_pGame && !m_connector.m_pDocument->m_pGame
            && m_script.m_steps.empty();
    }));
    EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_RED_WINS, ids::IDP_RED_WINS}));
    ASSERT_EQ(m_script.m_shown.size(), nDialogsBefore + 1);
    EXPECT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_NEW_GAME);
    for (CChessApp* pApp : {&m_acceptor, &m_connector}) {
        EXPECT_EQ(pApp->m_pView->m_pNearClock->Text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(pApp->m_pView->m_pFarClock->Text(), QStringLiteral("00:00:00"));
        // Both stay set up for the network: the menu items stay enabled.
        EXPECT_EQ(pApp->m_pDocument->m_bNetReady, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ShellNetwork, ::testing::Bool(),
    [](const auto& row) { return std::string(row.param ? "AcceptorRed" : "AcceptorBlack"); });

} // namespace
