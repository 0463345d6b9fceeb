#pragma once

#include "rules/BoardView.h"
#include "rules/MoveText.h"

#include <optional>
#include <string_view>

// What the two clocks show, in seconds.
struct ClockCounts
{
    int nNearSeconds = 0;
    int nFarSeconds = 0;
    bool operator==(const ClockCounts&) const = default;
};

// What the document needs of the board view: the repaint of single squares (for the game),
// the clocks, the repaint of the whole board and a line of news in the frame's status bar. News
// of the game's record goes to the document's record listeners.
class IDocumentView : public IBoardView
{
public:
    // Nonzero: the near (lower) clock starts and the far one stops; zero: the reverse.
    virtual void SwitchClocks(int nNearSideToMove) = 0;
    // Both clocks stop and return to 00:00:00.
    virtual void ResetClocks() = 0;
    // What the clocks show now; both show `counts`, running or not as they were.
    virtual ClockCounts GetClockCounts() const = 0;
    virtual void SetClockCounts(const ClockCounts& counts) = 0;
    // Repaint the whole board from the document (an empty grid when no game runs).
    virtual void OnUpdate() = 0;
    // Shows `text` (UTF-8) in the frame's status bar in place of its idle prompt until the next
    // call; an empty text gives the idle prompt back.
    virtual void SetMessageText(std::string_view text) = 0;
    // The computer's suggestion for the side to move, in red's frame, marked on the board and
    // named in the status bar until the next call; none takes it away.
    virtual void ShowHint(const std::optional<MoveCoords>& redFrame) = 0;

protected:
    ~IDocumentView() = default;
};
