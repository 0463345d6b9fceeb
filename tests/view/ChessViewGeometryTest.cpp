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
        int x = -99;
        int y = -99;
        EXPECT_EQ(view.PointFromPixel(c.px, c.py, &x, &y), c.bOnBoard);
        if (c.bOnBoard) {
            EXPECT_EQ(x, bTurned ? 8 - c.x : c.x);
            EXPECT_EQ(y, bTurned ? 9 - c.y : c.y);
        }
    }
}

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
    EXPECT_EQ(QPoint(view.FileToX(8), view.RankToY(0)), QPoint(416, 464));
    view.SetSpacing(36);
    EXPECT_EQ(QPoint(view.FileToX(8), view.RankToY(0)), QPoint(320, 356));
}

namespace {

struct ScreenCase
{
    const char* name;
    QSize screen;
    int nSpacing;
    QRect frame; // outer frame after centring
};

class InitialUpdate : public ::testing::TestWithParam<ScreenCase>
{
};

} // namespace

TEST_P(InitialUpdate, ChoosesSpacingSizesAndCentresTheFrame)
{
    const ScreenCase& c = GetParam();
    const CScopedSeam<SetScreenSizeSource> screen([&c] { return c.screen; });
    CStandInDocument doc;
    QWidget frame;
    frame.move(300, 200);
    CChessView view(&doc, nullptr, &frame);
    view.OnInitialUpdate();
    EXPECT_EQ(view.Geometry().m_nSpacingX, c.nSpacing);
    EXPECT_EQ(view.Geometry().m_nSpacingY, c.nSpacing);
    EXPECT_EQ(frame.frameGeometry(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(View, InitialUpdate,
    ::testing::Values(
        // Taller than the screen: the top stays at 0 and the bottom passes the screen's end.
        ScreenCase{"Vga", {640, 480}, 36, {82, 0, 476, 512}},
        ScreenCase{"Svga", {800, 600}, 36, {162, 44, 476, 512}},
        ScreenCase{"Xga", {1024, 768}, 48, {220, 68, 584, 632}},
        ScreenCase{"WideButShort", {800, 480}, 48, {108, 0, 584, 632}},
        ScreenCase{"NarrowerThanTheFrame", {500, 900}, 48, {0, 134, 584, 632}},
        ScreenCase{"FullHd", {1920, 1080}, 48, {668, 224, 584, 632}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ViewInitialUpdate, CentresOnTheScreenTheFrameIsOnFromThatScreensCorner)
{
    struct Case
    {
        const char* name;
        QRect screen;
        QRect frame;
    };
    const Case kCases[] = {
        {"right of the primary", {1280, 200, 1024, 768}, {1500, 268, 584, 632}},
        // Taller than a screen left of the primary: the top stays on that screen's top edge.
        {"left of the primary, too short", {-640, 100, 640, 480}, {-558, 100, 476, 512}},
        {"above, too narrow", {0, -900, 500, 900}, {0, -766, 584, 632}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CScopedSeam<SetScreenSizeSource> screenSize([&c] { return c.screen.size(); });
        const CScopedSeam<SetScreenGeometrySource> screen([&c] { return c.screen; });
        CStandInDocument doc;
        QWidget frame;
        CChessView view(&doc, nullptr, &frame);
        view.OnInitialUpdate();
        EXPECT_EQ(frame.frameGeometry(), c.frame);
    }
}

TEST(ViewInitialUpdate, TheBorderTheWindowManagerTellsIsPartOfTheFrameSize)
{
    // Told before the frame is first shown, as a window manager does when asked.
    const CScopedSeam<SetWindowBorderSource> border(
        [](QWidget*) { return std::optional<QMargins>(QMargins(1, 20, 1, 5)); });
    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1024, 768); });
    CStandInDocument doc;
    QWidget frame;
    CChessView view(&doc, nullptr, &frame);
    view.OnInitialUpdate();
    EXPECT_EQ(frame.geometry(), QRect(221, 88, 582, 607)) << "the inside, within 220, 68, 584, 632";
}

TEST(ViewInitialUpdate, CreatesClocksOnceRegistersThenRunsNewGame)
{
    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1024, 768); });
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    EXPECT_EQ(view.m_pFarClock, nullptr);
    doc.m_onNewGame = [&] {
        ASSERT_NE(view.m_pFarClock, nullptr);
        EXPECT_EQ(doc.m_pView, &view);
        EXPECT_EQ(view.m_pFarClock->Text(), "00:00:00");
        EXPECT_EQ(view.m_pNearClock->Text(), "00:00:00");
    };
    view.OnInitialUpdate();
    EXPECT_EQ(doc.m_calls, (std::vector<std::string>{"SetView", "NewGame"}));
    EXPECT_EQ(view.m_pFarClock->geometry(), QRect(464, 128, 100, 30));
    EXPECT_EQ(view.m_pNearClock->geometry(), QRect(464, 368, 100, 30));
    EXPECT_EQ(view.m_pFarClock->m_nTimerID, ids::CLOCK_TIMER_ID);
    EXPECT_EQ(view.m_pNearClock->parentWidget(), &view);
}

TEST(ViewInitialUpdate, LaterUpdateResizesTheFrameButKeepsTheClocksAndTheirTimes)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    {
        const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(800, 600); });
        view.OnInitialUpdate();
    }
    CClock* pFarClock = view.m_pFarClock;
    view.SwitchClocks(0);
    pFarClock->SetTime(0, 3, 0);

    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1280, 1024); });
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_pFarClock, pFarClock);
    EXPECT_EQ(view.m_pFarClock->geometry(), QRect(356, 104, 100, 30));
    EXPECT_EQ(view.m_pNearClock->geometry(), QRect(356, 284, 100, 30));
    EXPECT_EQ(view.frameGeometry(), QRect(348, 196, 584, 632));
    EXPECT_EQ(pFarClock->Text(), "00:03:00") << "a game kept through New Game keeps its times";
    EXPECT_EQ(pFarClock->m_bRunning, 1);
}

TEST(ViewClocks, SwitchAndResetFollowTheSideToMove)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.SwitchClocks(1); // before the clocks exist: nothing
    view.OnInitialUpdate();
    view.SwitchClocks(1);
    EXPECT_EQ(view.m_pNearClock->m_bRunning, 1);
    EXPECT_EQ(view.m_pFarClock->m_bRunning, 0);
    view.SwitchClocks(0);
    EXPECT_EQ(view.m_pNearClock->m_bRunning, 0);
    EXPECT_EQ(view.m_pFarClock->m_bRunning, 1);
    view.m_pFarClock->SetTime(1, 2, 3);
    view.ResetClocks();
    EXPECT_EQ(view.m_pFarClock->m_bRunning, 0);
    EXPECT_EQ(view.m_pFarClock->Text(), "00:00:00");
}

TEST(ViewCommands, MovePieceAsksTheDocument)
{
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.OnMovePiece();
    EXPECT_EQ(doc.m_calls, (std::vector<std::string>{"EnterMove"}));
}
