#include "platform/WindowRect.h"

#include <QMargins>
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
