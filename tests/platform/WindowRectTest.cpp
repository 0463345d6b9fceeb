#include "platform/WindowRect.h"

#include "tests/support/EventLoop.h"
#include "tests/support/ScopedSeam.h"

#include <QCoreApplication>
#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ExtentsCase
{
    const char* name;
    std::vector<std::uint32_t> values; // as the property holds them
    std::optional<QMargins> border; // left, top, right, bottom
};

class FrameExtents : public ::testing::TestWithParam<ExtentsCase>
{
};

} // namespace

TEST_P(FrameExtents, DecodeToTheBorder)
{
    const ExtentsCase& c = GetParam();
    EXPECT_EQ(DecodeFrameExtents(c.values), c.border);
}

INSTANTIATE_TEST_SUITE_P(WindowBorder, FrameExtents,
    ::testing::Values(
        // Left, right, top, bottom, each different, so that any two sides swapped show.
        ExtentsCase{"EverySideItsOwn", {1, 2, 3, 4}, QMargins(1, 3, 2, 4)},
        ExtentsCase{"TitleBarOnTop", {4, 4, 28, 4}, QMargins(4, 28, 4, 4)},
        ExtentsCase{"NoBorder", {0, 0, 0, 0}, QMargins()},
        ExtentsCase{"WidestAScreenHolds", {32767, 0, 0, 0}, QMargins(32767, 0, 0, 0)},
        ExtentsCase{"WiderThanAnyScreen", {0, 0, 32768, 0}, std::nullopt},
        ExtentsCase{"NegativeWhenSigned", {0xFFFFFFFFu, 0, 0, 0}, std::nullopt},
        ExtentsCase{"ThreeNumbers", {1, 2, 3}, std::nullopt},
        ExtentsCase{"FiveNumbers", {1, 2, 3, 4, 5}, std::nullopt},
        ExtentsCase{"Empty", {}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Where the border is told only once the window is shown (as the offscreen platform does), a
// window placed before is placed again when it is: its rectangle, border and all, is the one
// meant for it. The window is placed again at once where the owner asks right after showing,
// else once the border shows in the window's events.
TEST(WindowPlacer, PlacesAgainOnceTheBorderIsTold)
{
    const QRect meant(200, 150, 300, 240);
    for (const bool bAskAfterShowing : {false, true}) {
        SCOPED_TRACE(bAskAfterShowing);
        QWidget window;
        int nPlaced = 0;
        auto* pPlacer = new CWindowPlacer(&window, [&] {
            ++nPlaced;
            return MoveWindow(&window, meant);
        });
        pPlacer->Place();
        ASSERT_EQ(window.frameGeometry(), meant) << "no border known yet: the inside takes all";
        window.show();
        if (bAskAfterShowing) {
            pPlacer->PlaceIfBorderTold();
            ASSERT_NE(window.frameGeometry().size(), window.geometry().size());
            EXPECT_EQ(window.frameGeometry(), meant);
        }
        EXPECT_TRUE(ProcessEventsUntil([&] { return window.frameGeometry() == meant; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frameGeometry(), meant);
        // Once placed with its border, events of the window place it no more.
        const int nPlacedWithBorder = nPlaced;
        window.resize(window.size() + QSize(10, 10));
        QCoreApplication::processEvents();
        EXPECT_EQ(nPlaced, nPlacedWithBorder);
    }
}

// A window whose border is known from the start is placed once, and stays where it was put.
TEST(WindowPlacer, AKnownBorderIsPlacedOnce)
{
    const CScopedSeam<SetWindowBorderSource> border(
        [](QWidget*) { return std::optional<QMargins>(QMargins(1, 20, 1, 5)); });
    QWidget window;
    int nPlaced = 0;
    CWindowPlacer placer(&window, [&] {
        ++nPlaced;
        return MoveWindow(&window, QRect(100, 100, 300, 240));
    });
    placer.Place();
    EXPECT_EQ(window.geometry(), QRect(101, 120, 298, 215));
    window.show();
    placer.PlaceIfBorderTold();
    QCoreApplication::processEvents();
    EXPECT_EQ(nPlaced, 1);
}
