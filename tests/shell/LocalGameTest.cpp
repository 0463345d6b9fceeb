#include "ShellFixture.h"
#include "platform/core/TickCount.h"
#include "view/Clock.h"

namespace {

class LocalGame : public CShellTest
{
protected:
    const CChessPiece* PieceAt(int x, int y) const
    {
        const CChessDoc& doc = *m_app.m_pDocument;
        for (auto pos = doc.GetFirstPiecePosition(); pos;) {
            const CChessPiece* pPiece = doc.GetNextPiece(pos);
            if (pPiece->m_nX == x && pPiece->m_nY == y)
                return pPiece;
        }
        return nullptr;
    }

    // Lets `nSeconds` of thinking time pass on the running clock.
    void Think(int nSeconds)
    {
        m_nTick += static_cast<std::uint32_t>(nSeconds) * 1000;
        View().NearClock()->OnTimer(ids::CLOCK_TIMER_ID);
        View().FarClock()->OnTimer(ids::CLOCK_TIMER_ID);
    }

    std::uint32_t m_nTick = 5000;
    CScopedSeam<SetTickSource> m_ticks{[this] { return m_nTick; }};
};

TEST_F(LocalGame, PlayedWithTheMouseToTheCaptureOfAGeneral)
{
    Start();
    Frame().activateWindow();
    QApplication::processEvents();
    for (std::size_t i = 0; i < std::size(kRaid); ++i) {
        const MoveCoords& move = kRaid[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(m_app.m_pDocument->GetGame());
        const CChessPiece* pMoving = PieceAt(move.nFromX, move.nFromY);
        ASSERT_TRUE(pMoving);
        // Red (near) thinks 2 s a move, black (far) 3 s.
        Think(i % 2 == 0 ? 2 : 3);
        if (i + 1 == std::size(kRaid)) {
            EXPECT_EQ(View().NearClock()->Text(), QStringLiteral("00:00:10"));
            EXPECT_EQ(View().FarClock()->Text(), QStringLiteral("00:00:12"));
        }
        Drag(m_app, move);
        if (i + 1 < std::size(kRaid)) {
            EXPECT_EQ(PieceAt(move.nToX, move.nToY), pMoving);
            EXPECT_FALSE(PieceAt(move.nFromX, move.nFromY));
            EXPECT_TRUE(m_messages.m_shown.empty());
            // The clock of the side to move runs, the other stands.
            EXPECT_EQ(View().NearClock()->m_bRunning, i % 2 == 1 ? 1 : 0);
            EXPECT_EQ(View().FarClock()->m_bRunning, i % 2 == 0 ? 1 : 0);
        }
    }
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_FALSE(m_app.m_pDocument->GetGame());
    EXPECT_FALSE(m_app.m_pDocument->GetFirstPiecePosition());
    for (const CClock* pClock : {View().NearClock(), View().FarClock()}) {
        EXPECT_EQ(pClock->Text(), QStringLiteral("00:00:00"));
        EXPECT_FALSE(pClock->m_bRunning);
    }
    // One tone per started clock: the first turn and each of the nine moves but the last.
    EXPECT_EQ(m_machine.m_tones.size(), std::size(kRaid));
    // No New Game dialog follows a local game's end; the next game is the player's choice.
    EXPECT_EQ(m_script.m_shown.size(), 1u);
}

TEST_F(LocalGame, ARefusedDragChangesNothing)
{
    Start();
    const CChessPiece* pHorse = PieceAt(1, 0);
    Drag(m_app, {1, 0, 1, 2}); // a horse moves by a knight's step, not straight ahead
    EXPECT_EQ(PieceAt(1, 0), pHorse);
    Drag(m_app, {1, 9, 2, 7}); // black may not move first
    EXPECT_TRUE(PieceAt(1, 9));
    EXPECT_FALSE(PieceAt(2, 7));
    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_EQ(View().NearClock()->m_bRunning, 1);
}

TEST_F(LocalGame, MovePieceTakesATypedMove)
{
    Start();
    const CChessPiece* pHorse = PieceAt(1, 0);
    for (const char* szText : {"r(1,0)(1,2)", "not a move", "r(1,0)(2,2)"}) {
        SCOPED_TRACE(szText);
        m_script.m_steps.push_back(TypeMove(szText));
        Frame().MenuAction(ids::ID_MOVE_PIECE)->trigger();
        EXPECT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_MOVE_STEP);
    }
    EXPECT_EQ(PieceAt(2, 2), pHorse); // only the last text is a move the rules allow
    EXPECT_FALSE(PieceAt(1, 0));
    EXPECT_EQ(View().FarClock()->m_bRunning, 1);
    EXPECT_TRUE(m_messages.m_shown.empty());
}

} // namespace
