/*
 * Checks how a byte stream is cut into messages that end in a dot, however the network splits it.
 * Each table row feeds its chunks through one CMoveFramer and compares all messages that come out.
 * The framer carries unfinished input from one Append to the next, and Reset clears that state
 * between connections. SkipStray changes how the next bytes are read, up to the first real
 * message.
 */
#include "session/MoveFramer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FramingCase
{
    const char* szName;
    std::vector<std::string> chunks;
    std::vector<std::string> messages;
};

// Drains the framer after each chunk, as one chunk may complete several messages or none.
// Unfinished input stays in the caller's framer for a later call.
std::vector<std::string> Frame(CMoveFramer& framer, const std::vector<std::string>& chunks)
{
    std::vector<std::string> messages;
    for (const std::string& strChunk : chunks) {
        framer.Append(strChunk);
        while (std::optional<std::string> strMessage = framer.Next())
            messages.push_back(*strMessage);
    }
    return messages;
}

TEST(MoveFramerTest, CutsAtEveryDotWhateverTheChunks)
{
    // The longest run kept without a dot: 64 bytes plus the dot come out whole. A 65th byte drops
    // the run through its dot, so "y" and "zz." vanish and "close." survives.
    const std::string strRun64(64, 'x');
    // Rows with a NUL byte give the length explicitly, because a string built from a plain literal
    // would stop at the NUL.
    const FramingCase cases[] = {
        {"OneMessage", {"r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"SplitInTwo", {"r(7,2)(", "4,2)."}, {"r(7,2)(4,2)."}},
        {"ByteByByte", {"c", "l", "o", "s", "e", "."}, {"close."}},
        {"TwoInOneChunk", {"r(7,2)(4,2).close."}, {"r(7,2)(4,2).", "close."}},
        {"EmptyAndUnterminated", {"..abc"}, {".", "."}},
        {"NulBytesKept", {std::string("a\0b.", 4)}, {std::string("a\0b.", 4)}},
        {"LongestRunKept", {strRun64, "."}, {strRun64 + "."}},
        {"LongerRunDroppedWhole", {strRun64, "y", "zz.", "close."}, {"close."}},
        {"FloodDroppedUpToItsDot", {std::string(100000, 'x'), "x.r(1,0)(2,2)."}, {"r(1,0)(2,2)."}},
    };
    for (const FramingCase& row : cases) {
        SCOPED_TRACE(row.szName);
        CMoveFramer framer;
        EXPECT_EQ(Frame(framer, row.chunks), row.messages);
    }
}

// The bytes after the side reply, in whatever pieces they come: stray ones go, up to the
// first message, and from there on every byte counts.
TEST(MoveFramerTest, SkipsStrayBytesUpToTheFirstMessage)
{
    // Possible beginnings must be remembered across chunks. In "xr", "r", "(7,2)(4,2)." the first
    // r turns out stray when another r follows, and the bracket confirms the second.
    const FramingCase cases[] = {
        {"NothingStray", {"r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"LineEndInOnePiece", {"\r\nr(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"LineEndThenMove", {"\r\n", "r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"LineEndByteByByte", {"\r", "\n", "r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"NulAndSpace", {std::string("\0 ", 2), "b(7,7)(4,7)."}, {"b(7,7)(4,7)."}},
        {"DotsAreStray", {"..", "r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"LettersAreStray", {"rrbb", "b(7,7)(4,7)."}, {"b(7,7)(4,7)."}},
        {"LetterAndBracketSplit", {"r", "(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"StrayLetterThenLetterAndBracketSplit", {"xr", "r", "(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        {"CapitalLetter", {"\n", "R(7,2)(4,2)."}, {"R(7,2)(4,2)."}},
        {"CloseText", {"\r\nclose."}, {"close."}},
        {"CloseTextByteByByte", {"c", "l", "o", "s", "e", "."}, {"close."}},
        {"CloseTextSplitAfterStray", {"\nclo", "se."}, {"close."}},
        {"NotQuiteCloseText", {"clos", "x", "close."}, {"close."}},
        {"FloodOfStray", {std::string(100000, 'x'), "r(7,2)(4,2)."}, {"r(7,2)(4,2)."}},
        // Once a message has begun, what looks stray is part of it.
        {"StrayAfterTheFirstMessageCounts", {"r(7,2)(4,2).", "\n."}, {"r(7,2)(4,2).", "\n."}},
    };
    for (const FramingCase& row : cases) {
        SCOPED_TRACE(row.szName);
        CMoveFramer framer;
        framer.Append("close."); // what came before is forgotten
        framer.SkipStray();
        EXPECT_EQ(Frame(framer, row.chunks), row.messages);
        // A new connection skips nothing.
        framer.Reset();
        // Were the framer still skipping, the line end and the dot would both be lost.
        EXPECT_EQ(Frame(framer, {"\n."}), std::vector<std::string>{"\n."});
    }
}

TEST(MoveFramerTest, ResetForgetsPartialAndPendingMessages)
{
    CMoveFramer framer;
    // Leaves one complete message unread and one half received; Reset must drop both, so the bytes
    // that follow stand alone.
    framer.Append("close.r(7,2)");
    framer.Reset();
    EXPECT_EQ(Frame(framer, {"(4,2)."}), std::vector<std::string>{"(4,2)."});
    // One byte over the limit, so the framer is discarding up to the next dot; without Reset it
    // would swallow "a." too.
    framer.Append(std::string(65, 'x'));
    framer.Reset(); // a discarded run ends with the connection
    EXPECT_EQ(Frame(framer, {"a."}), std::vector<std::string>{"a."});
}

} // namespace
