#pragma once

#include <QtGlobal>
#include <array>

// The computer player's strengths, weakest first. Each is the engine's Skill Level and the
// time it thinks per move. No level goes below Skill Level 0: under about -4 the engine
// prefers worse moves and stops taking a general that stands free.
struct EngineLevel
{
    const char* szName; // translated in the "EngineLevel" context
    int nSkillLevel; // 0..20
    int nMoveTimeMs;
};

inline constexpr std::array<EngineLevel, 6> kEngineLevels = {{
    {QT_TRANSLATE_NOOP("EngineLevel", "Beginner"), 0, 100},
    {QT_TRANSLATE_NOOP("EngineLevel", "Casual"), 4, 200},
    {QT_TRANSLATE_NOOP("EngineLevel", "Amateur"), 8, 400},
    {QT_TRANSLATE_NOOP("EngineLevel", "Club Player"), 12, 700},
    {QT_TRANSLATE_NOOP("EngineLevel", "Expert"), 16, 1200},
    {QT_TRANSLATE_NOOP("EngineLevel", "Master"), 20, 2000},
}};

// The time a hint is thought over, whatever the level.
inline constexpr int kHintMoveTimeMs = 300;
