#pragma once

#include "rules/PieceList.h"

#include <cstddef>
#include <optional>

class CChessGame;
class CChessPiece;
class CGameRecord;
class IDocumentView;
class IRecordListener;

// What the board view needs of the document. Every operation does nothing (HasSelection
// answers 0, the piece walk yields none) while no game runs.
class IViewDocument
{
public:
    using POSITION = CPieceList::POSITION;

    // The view registers itself during its first update; the document hands it to each game.
    virtual void SetView(IDocumentView* pView) = 0;
    // The New Game dialog and, on OK, the start of a game or of the network set-up.
    virtual void NewGame() = 0;
    // A left-button press over board point (x, y).
    virtual void PickAt(int x, int y) = 0;
    // A left-button release over board point (x, y): the selected piece moves there if it may.
    virtual void DropAt(int x, int y) = 0;
    // Whether the game has a selected piece (for the drag cursor).
    virtual int HasSelection() const = 0;
    // The typed move: the Move Step dialog, then the move.
    virtual void EnterMove() = 0;
    // Walk of the game's pieces, head to tail: the first position (none without a game),
    // then the piece at `pos`, advancing `pos` (none after the last).
    virtual POSITION GetFirstPiecePosition() const = 0;
    virtual CChessPiece* GetNextPiece(POSITION& pos) const = 0;
    // The game as it stands, for the board's aids to read; null while no game runs.
    virtual const CChessGame* GetGame() const = 0;
    // The moves of the game now running, or of the last one (or the one opened) until the next
    // starts.
    virtual const CGameRecord& GetRecord() const = 0;
    // Looking back: the board shows the position after the first GetShownMove() moves of the
    // record, read-only, instead of the present one; none while it shows the present. While it
    // does, GetGame and the piece walk are of that position, and a press on the board of a game
    // in progress brings the present back (ShowPresent). A game in progress goes on meanwhile.
    virtual std::optional<std::size_t> GetShownMove() const = 0;
    // Shows the position after `nMoves` moves (at most the record's); the last move of a game in
    // progress is its present. Only the squares that differ are repainted.
    virtual void ShowMove(std::size_t nMoves) = 0;
    virtual void ShowPresent() = 0;
    // Listeners are told in the order they were added; a listener removes itself before it goes.
    virtual void AddRecordListener(IRecordListener* pListener) = 0;
    virtual void RemoveRecordListener(IRecordListener* pListener) = 0;

protected:
    ~IViewDocument() = default;
};
