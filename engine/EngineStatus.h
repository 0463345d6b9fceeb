#pragma once

#include <QtGlobal>

// The status bar's words while the computer thinks about its move, translated in the
// "EngineStatus" context: before its first report of a depth, then with the depth it has
// reached (%1).
inline constexpr const char* kEngineThinkingText
    = QT_TRANSLATE_NOOP("EngineStatus", "The computer is thinking…");
inline constexpr const char* kEngineThinkingDepthText
    = QT_TRANSLATE_NOOP("EngineStatus", "The computer is thinking… (depth %1)");
