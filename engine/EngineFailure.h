#pragma once

#include <QtGlobal>

// Why the computer player can no longer play. Each is reported once; the game goes on
// without it.
enum class EngineFailure
{
    NotInstalled, // no engine program to start
    UnknownRules, // it does not offer the variant of variants.ini
    NotAnswering, // no answer within the wait of a command or of a search
    Stopped, // it crashed or exited on its own
    IllegalMove, // its move is not one of the legal moves it was given
    Unreadable // its move, or a line of its answer, cannot be read
};

// What the user is told for each failure, translated in the "EngineFailure" context.
constexpr const char* EngineFailureText(EngineFailure failure)
{
    switch (failure) {
    case EngineFailure::NotInstalled:
        return QT_TRANSLATE_NOOP("EngineFailure",
            "The computer player is not installed: install the package fairy-stockfish.");
    case EngineFailure::UnknownRules:
        return QT_TRANSLATE_NOOP("EngineFailure", "The computer player does not know these rules.");
    case EngineFailure::NotAnswering:
        return QT_TRANSLATE_NOOP("EngineFailure", "The computer player does not answer.");
    case EngineFailure::Stopped:
        return QT_TRANSLATE_NOOP("EngineFailure", "The computer player has stopped.");
    case EngineFailure::IllegalMove:
        return QT_TRANSLATE_NOOP(
            "EngineFailure", "The computer player offered a move the rules do not allow.");
    case EngineFailure::Unreadable:
        return QT_TRANSLATE_NOOP(
            "EngineFailure", "The computer player gave an answer that cannot be read.");
    }
    return "";
}

// Shown after any of them: the position, the clocks and the record stay as they are.
inline constexpr const char* kEngineGameGoesOnText
    = QT_TRANSLATE_NOOP("EngineFailure", "The game goes on between two players at this board.");
