/*
 * Checks how CChessView maps between board points and pixels, what its initial update sets up and
 * in what order, and how long it listens to the document's record. Each test builds its own view
 * over a CStandInDocument, which notes the calls it gets in m_calls and can run a hook in the
 * middle of one. The tests call the view's methods directly and read back its state, without mouse
 * or key events. The document is declared before the view, so the view goes first and can still
 * take itself off the document's list of listeners.
 */
#include "platform/Screen.h"
#include "platform/WindowRect.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"
#include "view/Clock.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct PixelCase
{
    const char* name;
    int nSpacing;
    int px, py;
    // When this is 0, the x and y after it are fillers that the test does not read.
    int bOnBoard;
    int x, y;
};

class HitTest : public ::testing::TestWithParam<PixelCase>
{
};

} // namespace

TEST_P(HitTest, PointFromPixel)
{
    const PixelCase& c = GetParam();
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.SetSpacing(c.nSpacing);
    // The board turned half a turn (Flip Board) owns the same cells, each the opposite point.
    for (const int bTurned : {0, 1}) {
        SCOPED_TRACE(bTurned);
        view.SetAids({0, 0, 0, bTurned, 0});
        // No point has these coordinates, so a hit that left its outputs unwritten would fail
        // below.
        int x = -99;
        int y = -99;
        EXPECT_EQ(view.PointFromPixel(c.px, c.py, &x, &y), c.bOnBoard);
        if (c.bOnBoard) {
            EXPECT_EQ(x, bTurned ? 8 - c.x : c.x);
            EXPECT_EQ(y, bTurned ? 9 - c.y : c.y);
        }
    }
}

// At spacing 48 the first cell covers pixels 8 to 55 around its centre 32: (55 - 8) / 48 = 0,
// while 56 gives 1. At spacing 36 it starts at 14. Row 0 is rank 9, so ranks fall as y grows. The
// captured rows pin division that truncates towards zero: -39 gives -47 / 48 = 0, still on the
// board, and -40 gives -48 / 48 = -1, off it.
INSTANTIATE_TEST_SUITE_P(View, HitTest,
    ::testing::Values(PixelCase{"TopLeftCellEnd48", 48, 55, 55, 1, 0, 9},
        PixelCase{"NextCellStarts48", 48, 56, 56, 1, 1, 8},
        PixelCase{"BottomRightCellEnd48", 48, 439, 487, 1, 8, 0},
        PixelCase{"RightOfBoard48", 48, 440, 300, 0, 0, 0},
        PixelCase{"BelowBoard48", 48, 300, 488, 0, 0, 0},
        PixelCase{"CentreOfPoint48", 48, 224, 272, 1, 4, 4},
        PixelCase{"LeftCellStart48", 48, 8, 8, 1, 0, 9},
        PixelCase{"CapturedLeftTruncatesToFileZero48", 48, -39, 100, 1, 0, 8},
        PixelCase{"CapturedLeftOutside48", 48, -40, 100, 0, 0, 0},
        PixelCase{"CapturedAboveTruncatesToRankNine48", 48, 100, -39, 1, 1, 9},
        PixelCase{"CapturedAboveOutside48", 48, 100, -40, 0, 0, 0},
        PixelCase{"TopLeftCellEnd36", 36, 49, 49, 1, 0, 9},
        PixelCase{"NextCellStarts36", 36, 50, 50, 1, 1, 8},
        PixelCase{"BottomRightCellEnd36", 36, 337, 373, 1, 8, 0},
        PixelCase{"RightOfBoard36", 36, 338, 200, 0, 0, 0},
        PixelCase{"BelowBoard36", 36, 200, 374, 0, 0, 0},
        PixelCase{"CapturedLeftTruncatesToFileZero36", 36, -21, 100, 1, 0, 7},
        PixelCase{"CapturedLeftOutside36", 36, -22, 100, 0, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ViewGeometry, PointsToPixelsAtBothSpacings)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    EXPECT_EQ(view.Geometry().m_nSpacingX, 48);
    EXPECT_EQ(QPoint(view.FileToX(0), view.RankToY(9)), QPoint(32, 32));
    // 32 + 8 * 48 = 416 and 32 + 9 * 48 = 464. A smaller spacing keeps the first point at 32, so
    // 36 gives 320 and 356.
    EXPECT_EQ(QPoint(view.FileToX(8), view.RankToY(0)), QPoint(416, 464));
    view.SetSpacing(36);
    EXPECT_EQ(QPoint(view.FileToX(8), view.RankToY(0)), QPoint(320, 356));
}

TEST(ViewInitialUpdate, CreatesClocksOnceRegistersThenRunsNewGame)
{
    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1024, 768); });
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    EXPECT_EQ(view.FarClock(), nullptr);
    // Runs inside OnInitialUpdate, so it sees the state at the moment of NewGame: a new game may
    // already need the clocks and the registered view.
    doc.m_onNewGame = [&] {
        ASSERT_NE(view.FarClock(), nullptr);
        EXPECT_EQ(doc.m_pView, &view);
        EXPECT_EQ(view.FarClock()->Text(), "00:00:00");
        EXPECT_EQ(view.NearClock()->Text(), "00:00:00");
    };
    view.OnInitialUpdate();
    EXPECT_EQ(doc.m_calls, (std::vector<std::string>{"SetView", "NewGame"}));
    EXPECT_EQ(view.FarClock()->geometry(), QRect(464, 128, 100, 30));
    EXPECT_EQ(view.NearClock()->geometry(), QRect(464, 368, 100, 30));
    EXPECT_EQ(view.FarClock()->m_nTimerID, ids::CLOCK_TIMER_ID);
    EXPECT_EQ(view.NearClock()->parentWidget(), &view);
}

TEST(ViewClocks, SwitchAndResetFollowTheSideToMove)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.SwitchClocks(1); // before the clocks exist: nothing
    view.OnInitialUpdate();
    view.SwitchClocks(1);
    EXPECT_EQ(view.NearClock()->m_bRunning, 1);
    EXPECT_EQ(view.FarClock()->m_bRunning, 0);
    view.SwitchClocks(0);
    EXPECT_EQ(view.NearClock()->m_bRunning, 0);
    EXPECT_EQ(view.FarClock()->m_bRunning, 1);
    // A count other than zero, so that the reset has something to clear.
    view.FarClock()->SetTime(1, 2, 3);
    view.ResetClocks();
    EXPECT_EQ(view.FarClock()->m_bRunning, 0);
    EXPECT_EQ(view.FarClock()->Text(), "00:00:00");
}

TEST(ViewCommands, MovePieceAsksTheDocument)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.OnMovePiece();
    EXPECT_EQ(doc.m_calls, (std::vector<std::string>{"EnterMove"}));
}

// The view follows the document's record from the moment it is made until it goes.
TEST(ViewRecord, ListensFromItsMakingUntilItGoes)
{
    CStandInDocument doc;
    {
        CChessView view(&doc, nullptr);
        EXPECT_EQ(doc.m_recordListeners, (std::vector<IRecordListener*>{&view}));
        doc.StartGame();
        EXPECT_EQ(view.Cursor().X(), 4) << "the new game's cursor on the near general";
    }
    // A listener left behind here would be a dangling pointer for the next StartGame.
    EXPECT_TRUE(doc.m_recordListeners.empty());
    doc.StartGame(); // nobody told
}
