#pragma once

#include "rules/BoardView.h"

// What the document needs of the board view: the repaint of single squares (for the game),
// the clocks, the repaint of the whole board, and news of the game's record.
class IDocumentView : public IBoardView
{
public:
    // Nonzero: the near (lower) clock starts and the far one stops; zero: the reverse.
    virtual void SwitchClocks(int nNearSideToMove) = 0;
    // Both clocks stop and return to 00:00:00.
    virtual void ResetClocks() = 0;
    // Repaint the whole board from the document (an empty grid when no game runs).
    virtual void OnUpdate() = 0;
    // The document's record of the game gained a move or was cleared for a new game.
    virtual void OnRecordChanged() = 0;

protected:
    ~IDocumentView() = default;
};
