#include "platform/Tone.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

bool IsMapped(const std::string& strLibrary)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string strLine; std::getline(maps, strLine);) {
        if (strLine.find(strLibrary) != std::string::npos)
            return true;
    }
    return false;
}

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
