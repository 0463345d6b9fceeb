// The frame sizes itself around the board the view chose for the screen and centres itself on
// the screen it stands on, each time the view's initial update has run.
#include "platform/Screen.h"
#include "platform/WindowRect.h"
#include "shell/MainFrame.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"
#include "view/Clock.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// As the application does at every New Game: the view's update, then the frame placed.
void Update(CMainFrame& frame, CChessView& view)
{
    view.OnInitialUpdate();
    frame.PlaceForBoard(view.Geometry());
}

} // namespace

namespace {

struct ScreenCase
{
    const char* name;
    QSize screen;
    int nSpacing;
    QRect frame; // outer frame after centring
};

class FramePlacement : public ::testing::TestWithParam<ScreenCase>
{
};

} // namespace

TEST_P(FramePlacement, ChoosesSpacingSizesAndCentresTheFrame)
{
    const ScreenCase& c = GetParam();
    const CScopedSeam<SetScreenSizeSource> screen([&c] { return c.screen; });
    CStandInDocument doc;
    CMainFrame frame;
    frame.move(300, 200);
    CChessView view(&doc, nullptr, &frame);
    Update(frame, view);
    EXPECT_EQ(view.Geometry().m_nSpacingX, c.nSpacing);
    EXPECT_EQ(view.Geometry().m_nSpacingY, c.nSpacing);
    EXPECT_EQ(frame.frameGeometry(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Frame, FramePlacement,
    ::testing::Values(
        // Taller than the screen: the top stays at 0 and the bottom passes the screen's end.
        ScreenCase{"Vga", {640, 480}, 36, {82, 0, 476, 512}},
        ScreenCase{"Svga", {800, 600}, 36, {162, 44, 476, 512}},
        ScreenCase{"Xga", {1024, 768}, 48, {220, 68, 584, 632}},
        ScreenCase{"WideButShort", {800, 480}, 48, {108, 0, 584, 632}},
        ScreenCase{"NarrowerThanTheFrame", {500, 900}, 48, {0, 134, 584, 632}},
        ScreenCase{"FullHd", {1920, 1080}, 48, {668, 224, 584, 632}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FramePlacement, CentresOnTheScreenTheFrameIsOnFromThatScreensCorner)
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
        CMainFrame frame;
        CChessView view(&doc, nullptr, &frame);
        Update(frame, view);
        EXPECT_EQ(frame.frameGeometry(), c.frame);
    }
}

TEST(FramePlacement, TheBorderTheWindowManagerTellsIsPartOfTheFrameSize)
{
    // Told before the frame is first shown, as a window manager does when asked.
    const CScopedSeam<SetWindowBorderSource> border(
        [](QWidget*) { return std::optional<QMargins>(QMargins(1, 20, 1, 5)); });
    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1024, 768); });
    CStandInDocument doc;
    CMainFrame frame;
    CChessView view(&doc, nullptr, &frame);
    Update(frame, view);
    EXPECT_EQ(frame.geometry(), QRect(221, 88, 582, 607)) << "the inside, within 220, 68, 584, 632";
}

TEST(FramePlacement, LaterUpdateResizesTheFrameButKeepsTheClocksAndTheirTimes)
{
    CStandInDocument doc;
    CMainFrame frame;
    CChessView view(&doc, nullptr, &frame);
    {
        const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(800, 600); });
        Update(frame, view);
    }
    CClock* pFarClock = view.FarClock();
    view.SwitchClocks(0);
    pFarClock->SetTime(0, 3, 0);

    const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1280, 1024); });
    Update(frame, view);
    EXPECT_EQ(view.FarClock(), pFarClock);
    EXPECT_EQ(view.FarClock()->geometry(), QRect(356, 104, 100, 30));
    EXPECT_EQ(view.NearClock()->geometry(), QRect(356, 284, 100, 30));
    EXPECT_EQ(frame.frameGeometry(), QRect(348, 196, 584, 632));
    EXPECT_EQ(pFarClock->Text(), "00:03:00") << "a game kept through New Game keeps its times";
    EXPECT_EQ(pFarClock->m_bRunning, 1);
}

TEST(FramePlacement, AFittedBoardsFrameNeverOpensLargerThanTheScreen)
{
    struct Case
    {
        const char* name;
        QSize screen;
        QRect frame;
    };
    // 1920 x 1080 at 2x, and 1366 x 768 at 1.5x: shorter than the fixed frame.
    const Case kCases[] = {
        {"960 x 540", {960, 540}, {188, 0, 584, 540}},
        {"910 x 512", {910, 512}, {163, 0, 584, 512}},
        {"large enough", {1920, 1080}, {668, 224, 584, 632}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CScopedSeam<SetScreenSizeSource> screen([&c] { return c.screen; });
        CStandInDocument doc;
        CMainFrame frame;
        CChessView view(&doc, nullptr, &frame);
        frame.setCentralWidget(&view);
        BoardAids aids;
        aids.bFitBoardToWindow = 1;
        view.SetAids(aids);
        view.OnInitialUpdate();
        frame.PlaceForBoard(view.FrameGeometry());
        EXPECT_EQ(frame.frameGeometry(), c.frame);
        frame.takeCentralWidget();
    }
}
