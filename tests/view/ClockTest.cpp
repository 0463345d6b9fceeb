/*
 * Tests the game clock's counting, painting and beeping on time that the tests move by hand. The
 * fixture replaces the tick source with m_dwNow and the tone output with a list; a test moves
 * m_dwNow on and then calls OnTimer, as the timer would. Counts are read through Text(), and
 * colours from an image the clock is rendered into. The clock must be started for ticks to count,
 * and it works from elapsed milliseconds rather than from the number of ticks.
 */
#include "view/Clock.h"

#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/TickCount.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/ScopedSeam.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QtMath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A clock on scripted time, with the tones it sounds recorded.
class ClockTest : public ::testing::Test
{
protected:
    ClockTest() { m_clock.resize(100, 30); }

    // Lets `nMilliseconds` pass and delivers one tick of the clock's timer.
    void TickAfter(std::uint32_t nMilliseconds)
    {
        m_dwNow += nMilliseconds;
        m_clock.OnTimer(ids::CLOCK_TIMER_ID);
    }

    QRgb PixelAt(int x, int y)
    {
        // The grey ground shows up any pixel the clock fails to paint, as the tests expect black,
        // white or red. The mask leaves the alpha bits out of the comparison.
        QImage image(m_clock.size(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        m_clock.render(&image);
        return image.pixel(x, y) & RGB_MASK;
    }

    // Not zero, so a clock that counted from tick 0 instead of from its start would be 50 seconds
    // ahead.
    std::uint32_t m_dwNow = 50000;
    std::vector<std::pair<unsigned, unsigned>> m_tones;
    // Both seams come before m_clock, so they are in place when it is built and are undone only
    // after it is gone.
    CScopedSeam<SetTickSource> m_ticks{[this] { return m_dwNow; }};
    CScopedSeam<SetToneSink> m_toneSink{
        [this](unsigned f, unsigned d) { m_tones.emplace_back(f, d); }};
    // The clock holds a pointer to this option, so a test can switch the beep while the clock
    // lives.
    int m_bBeep = 0;
    CClock m_clock{ids::CLOCK_TIMER_ID, &m_bBeep};
};

struct CountCase
{
    const char* name;
    std::uint16_t h, m, s;
    std::uint32_t dwStart;
    std::vector<std::uint32_t> ticks; // milliseconds before each tick
    const char* expected;
};

class ClockCount : public ClockTest, public ::testing::WithParamInterface<CountCase>
{
};

} // namespace

TEST_P(ClockCount, AddsElapsedTimeWithFullCarries)
{
    const CountCase& c = GetParam();
    // Must be set before Start, which takes the current tick as the point to count from.
    m_dwNow = c.dwStart;
    m_clock.SetTime(c.h, c.m, c.s);
    m_clock.Start();
    for (const std::uint32_t nMilliseconds : c.ticks)
        TickAfter(nMilliseconds);
    EXPECT_EQ(m_clock.Text().toStdString(), c.expected);
}

// Parts of a second are carried, not dropped: 1999 gives 1 second and leaves 999, another 1999
// makes 2998, which gives 2 and leaves 998, and the last 2 complete the fourth. In the wrap row
// the count starts 1000 ms before the 32-bit limit; after 1500 ms it reads 500, and unsigned
// subtraction still yields 1500. The hours are not cut to two digits.
INSTANTIATE_TEST_SUITE_P(Clock, ClockCount,
    ::testing::Values(CountCase{"SecondIntoMinute", 0, 0, 59, 0, {1000}, "00:01:00"},
        CountCase{"SecondIntoHour", 0, 59, 59, 0, {1000}, "01:00:00"},
        CountCase{"UnderASecondAddsNothing", 0, 0, 0, 0, {999}, "00:00:00"},
        CountCase{"RemainderCarriedIntoNextTick", 0, 0, 0, 0, {999, 1}, "00:00:01"},
        CountCase{"RemaindersAddUp", 0, 0, 0, 0, {1999, 1999, 2}, "00:00:04"},
        CountCase{"SameTickIgnored", 0, 0, 7, 0, {0}, "00:00:07"},
        CountCase{"SeventyFiveSecondsCarryTwoMinutes", 0, 0, 50, 0, {75000}, "00:02:05"},
        CountCase{"LongGapCarriesHours", 0, 0, 0, 0, {3723000}, "01:02:03"},
        CountCase{"HundredHoursTakeThreeDigits", 99, 59, 59, 0, {1000}, "100:00:00"},
        CountCase{"TickCountWraps", 0, 0, 0, 0xFFFFFC18u, {1500, 500}, "00:00:02"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClockTest, FreshClockShowsZeroWithWhiteLamp)
{
    EXPECT_EQ(m_clock.Text(), "00:00:00");
    EXPECT_EQ(m_clock.m_bRunning, 0);
    EXPECT_EQ(PixelAt(6, 15), qRgb(255, 255, 255) & RGB_MASK);
}

TEST_F(ClockTest, PaintsFrameLampAndCountBelowAQuarterOfTheHeight)
{
    m_clock.Start();
    EXPECT_EQ(PixelAt(6, 15), qRgb(255, 0, 0) & RGB_MASK) << "lamp red while running";
    EXPECT_EQ(PixelAt(0, 0), qRgb(0, 0, 0) & RGB_MASK);
    EXPECT_EQ(PixelAt(99, 29), qRgb(0, 0, 0) & RGB_MASK);
    EXPECT_EQ(PixelAt(2, 15), qRgb(0, 0, 0) & RGB_MASK) << "lamp outline";
    EXPECT_EQ(PixelAt(1, 15), qRgb(255, 255, 255) & RGB_MASK);

    QImage image(m_clock.size(), QImage::Format_RGB32);
    m_clock.render(&image);
    // These start values lie outside the accepted ranges, so a clock that drew no text would fail.
    int nTopInk = 30;
    int nLeftInk = 100;
    int nRightInk = 0;
    for (int y = 1; y < 29; ++y) {
        // Starting at 12 skips the lamp, and stopping before 99 skips the frame, so only the
        // digits count as ink.
        for (int x = 12; x < 99; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                nTopInk = std::min(nTopInk, y);
                nLeftInk = std::min(nLeftInk, x);
                nRightInk = std::max(nRightInk, x);
            }
        }
    }
    EXPECT_GE(nTopInk, 7);
    EXPECT_LE(nTopInk, 12);
    // In a width of 100 the first and last ink columns of centred text add up to 99. The tolerance
    // of 4 on the sum allows the centre to be 2 pixels off.
    EXPECT_LE(std::abs((nLeftInk + nRightInk) - 99), 4) << "text centred";

    m_clock.Stop();
    EXPECT_EQ(PixelAt(6, 15), qRgb(255, 255, 255) & RGB_MASK) << "lamp white when stopped";
}

namespace {

class ClockScale : public ClockTest, public ::testing::WithParamInterface<qreal>
{
};

} // namespace

// At every scale the outline keeps all four sides, each device pixel of the clock's outer edge
// in ink, with the white face just inside.
TEST_P(ClockScale, OutlineIsWhole)
{
    const qreal r = GetParam();
    QImage image((QSizeF(m_clock.size()) * r).toSize(), QImage::Format_RGB32);
    // The clock goes on painting in its own 100 by 30 units while the image has r times as many
    // pixels each way, for example 150 by 45 at 1.5.
    image.setDevicePixelRatio(r);
    image.fill(Qt::gray);
    m_clock.render(&image);
    const int w = image.width();
    const int h = image.height();
    const QRgb black = qRgb(0, 0, 0) & RGB_MASK;
    const QRgb white = qRgb(255, 255, 255) & RGB_MASK;
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(image.pixel(x, 0) & RGB_MASK, black) << "top at " << x;
        ASSERT_EQ(image.pixel(x, h - 1) & RGB_MASK, black) << "bottom at " << x;
    }
    for (int y = 0; y < h; ++y) {
        ASSERT_EQ(image.pixel(0, y) & RGB_MASK, black) << "left at " << y;
        ASSERT_EQ(image.pixel(w - 1, y) & RGB_MASK, black) << "right at " << y;
    }
    // One and a half units in, rounded up, lies past the one-unit outline: pixel 2 at scale 1,
    // pixel 4 at 2.5. The left sample is taken 4 units down instead of at half height, where the
    // lamp's outline would be in its way.
    const int nInside = qCeil(1.5 * r);
    for (const QPoint face : {QPoint(w / 2, nInside), QPoint(w / 2, h - 1 - nInside),
             QPoint(w - 1 - nInside, h / 2), QPoint(nInside, 4 * r)})
        EXPECT_EQ(image.pixel(face) & RGB_MASK, white) << face.x() << "," << face.y();
}

// The scale is named in percent, such as x150, because GoogleTest allows no dot in a test name.
INSTANTIATE_TEST_SUITE_P(Scales, ClockScale, ::testing::Values(1.0, 1.5, 2.0, 2.5, 3.0),
    [](const auto& row) { return "x" + std::to_string(qRound(row.param * 100)); });

TEST_F(ClockTest, TimeWhileStoppedIsNotCounted)
{
    m_clock.Start();
    TickAfter(3000);
    m_clock.Stop();
    TickAfter(10000);
    EXPECT_EQ(m_clock.Text(), "00:00:03");
    // Start must take a fresh tick here; counting from the old one would add the 10 seconds of the
    // pause and show 00:00:14.
    m_clock.Start();
    TickAfter(1000);
    EXPECT_EQ(m_clock.Text(), "00:00:04");
    EXPECT_EQ(m_clock.m_bRunning, 1);
}

TEST_F(ClockTest, RestartKeepsTheCountAndTheTimeSinceTheLastTick)
{
    m_bBeep = 1;
    m_clock.Start();
    TickAfter(2000);
    const std::uint32_t dwCounted = m_clock.m_dwLastTick;
    m_dwNow += 500;
    // Starting a running clock must not move its last tick. 500 ms have passed since the count of
    // 2, so 499 more make 999 and add nothing, and 1 more completes the third second.
    m_clock.Start();
    EXPECT_EQ(m_clock.m_dwLastTick, dwCounted) << "the half second is not lost";
    EXPECT_EQ(m_clock.Text(), "00:00:02");
    TickAfter(499);
    EXPECT_EQ(m_clock.Text(), "00:00:02");
    TickAfter(1);
    EXPECT_EQ(m_clock.Text(), "00:00:03");
    EXPECT_EQ(m_tones.size(), 2u) << "each start beeps";
}

TEST_F(ClockTest, SetTimeOnARunningClockCountsOnFromIt)
{
    m_clock.Start();
    TickAfter(5000);
    // The 5 seconds already counted must not come back with the next tick, which adds just its own
    // second.
    m_clock.SetTime(0, 0, 0);
    EXPECT_EQ(m_clock.m_bRunning, 1);
    TickAfter(1000);
    EXPECT_EQ(m_clock.Text(), "00:00:01");
}

TEST_F(ClockTest, IgnoresOtherTimers)
{
    m_clock.Start();
    // The time is moved directly because TickAfter would deliver the clock's own timer ID.
    m_dwNow += 5000;
    m_clock.OnTimer(ids::CLOCK_TIMER_ID + 1);
    EXPECT_EQ(m_clock.Text(), "00:00:00");
}

TEST_F(ClockTest, BeepsAtStartOnlyWhileTheOptionIsOn)
{
    m_clock.Start();
    EXPECT_TRUE(m_tones.empty());
    m_bBeep = 1;
    // The clock is already running, and the start sounds all the same. Stop and SetTime add no
    // tone, so the list holds a single entry of 1000 and 100.
    m_clock.Start();
    m_clock.Stop();
    m_clock.SetTime(0, 0, 1);
    EXPECT_EQ(m_tones, (std::vector<std::pair<unsigned, unsigned>>{{1000, 100}}));
    m_bBeep = 0;
    m_clock.Start();
    EXPECT_EQ(m_tones.size(), 1u);
}

TEST_F(ClockTest, RepaintsWholeAtEveryChangeItShows)
{
    m_clock.show();
    // Qt sends no paint events to a widget that is not on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_clock));
    CPaintRecorder paints;
    m_clock.installEventFilter(&paints);
    // The order matters: the tick counts only between Start and Stop, and the last SetTime leaves
    // the 00:05:00 checked at the end.
    const std::vector<std::pair<const char*, std::function<void()>>> kChanges = {
        {"Start lights the lamp", [&] { m_clock.Start(); }},
        {"a counting tick", [&] { TickAfter(1000); }},
        {"SetTime", [&] { m_clock.SetTime(0, 5, 0); }},
        {"Stop puts the lamp out", [&] { m_clock.Stop(); }},
    };
    for (const auto& [name, change] : kChanges) {
        SCOPED_TRACE(name);
        // Paints still pending from the step before are let through first, so they are not
        // credited to this change.
        QApplication::processEvents();
        paints.m_painted = {};
        change();
        QApplication::processEvents();
        EXPECT_EQ(paints.m_painted, QRegion(m_clock.rect()));
    }
    EXPECT_EQ(m_clock.Text(), "00:05:00");
}
