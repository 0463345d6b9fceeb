#include "platform/Tone.h"
#include "tests/support/ProcessMaps.h"

#include <gtest/gtest.h>

namespace {

// The audio libraries come with the first tone, not with the program; the tone then plays
// (silently where there is no audio output) without a fault.
TEST(ToneModule, AudioLibrariesLoadAtTheFirstTone)
{
    EXPECT_FALSE(IsMapped("libQt6Multimedia"));
    Beep(1000, 100);
    EXPECT_TRUE(IsMapped("libchess_tone"));
    EXPECT_TRUE(IsMapped("libQt6Multimedia"));
    Beep(1000, 100); // cuts off the first
}

} // namespace
