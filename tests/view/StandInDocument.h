/*
 * Stands in for the document so that a view can be driven without the application around it.
 * Selection, legality and moves come from the rules' own game, while a drop that succeeds goes on
 * to the record and then to the record listeners. The call log, the two hooks and the game itself
 * are public, so a test can set up a position and read back what the view asked for.
 */
#pragma once

#include "rules/ChessGame.h"
#include "rules/GameRecord.h"
#include "session/DocumentView.h"
#include "session/RecordListener.h"
#include "session/ViewDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The document as the view sees it, with a real game inside: picks select, drops make the
// move when the game allows it and write it into the record, and every call is recorded by
// name and point.
class CStandInDocument final : public IViewDocument
{
public:
    void SetView(IDocumentView* pView) override
    {
        m_calls.push_back("SetView");
        m_pView = pView;
        // A game started earlier takes the new view at once; StartGame covers the other order, a
        // view set before the game.
        if (m_pGame)
            m_pGame->m_pView = pView;
    }
    void NewGame() override
    {
        m_calls.push_back("NewGame");
        if (m_onNewGame)
            m_onNewGame();
    }
    void PickAt(int x, int y) override
    {
        Record("PickAt", x, y);
        if (m_pGame)
            m_pGame->SelectAt(x, y);
    }
    void DropAt(int x, int y) override
    {
        Record("DropAt", x, y);
        // The hook runs after the call is logged but before the game is looked at, so whatever it
        // changes in the game counts for this drop.
        if (m_onDropAt)
            m_onDropAt();
        if (!m_pGame || !m_pGame->m_pSelected)
            return;
        CChessPiece* pPiece = m_pGame->m_pSelected;
        if (!m_pGame->IsLegalMove(pPiece, x, y))
            return;
        // Notated while the piece still stands on its from-point; after MovePiece the position it
        // is read from would be gone.
        NotatedMove move = NotateMove(*m_pGame, pPiece, x, y);
        if (!m_pGame->MovePiece(pPiece, x, y))
            return;
        // Only a move the game accepted reaches the record, so a refused drop leaves the record
        // alone and the listeners untold.
        m_record.AddMove(std::move(move));
        TellRecordChanged();
    }
    int HasSelection() const override { return m_pGame && m_pGame->m_pSelected; }
    void EnterMove() override { m_calls.push_back("EnterMove"); }
    POSITION GetFirstPiecePosition() const override
    {
        return m_pGame ? m_pGame->m_pieces.GetHeadPosition() : nullptr;
    }
    CChessPiece* GetNextPiece(POSITION& pos) const override
    {
        return m_pGame ? m_pGame->m_pieces.GetNext(pos) : nullptr;
    }
    const CChessGame* GetGame() const override { return m_pGame.get(); }
    const CGameRecord& GetRecord() const override { return m_record; }
    std::optional<std::size_t> GetShownMove() const override { return m_shownMove; }
    void ShowMove(std::size_t nMoves) override
    {
        Record("ShowMove", static_cast<int>(nMoves), 0);
        m_shownMove = nMoves;
    }
    void ShowPresent() override
    {
        m_calls.push_back("ShowPresent");
        m_shownMove.reset();
    }
    void AddRecordListener(IRecordListener* pListener) override
    {
        m_recordListeners.push_back(pListener);
    }
    void RemoveRecordListener(IRecordListener* pListener) override
    {
        std::erase(m_recordListeners, pListener);
    }
    void TellRecordChanged()
    {
        // Walks a copy, because a listener may add or remove listeners while it is told, which
        // would invalidate iterators into the member.
        for (IRecordListener* pListener : std::vector(m_recordListeners))
            pListener->OnRecordChanged();
    }

    // A game in the starting position, red at the bottom unless `bNearSideRed` is 0.
    void StartGame(int bNearSideRed = 1)
    {
        m_pGame = std::make_unique<CChessGame>(bNearSideRed);
        m_pGame->m_pView = m_pView;
        m_record.Clear();
        TellRecordChanged();
    }
    // Needs a game: unlike the overrides, it does not check for one.
    CChessPiece* PieceAt(int x, int y) const { return m_pGame->m_pBoard->GetPiece(x, y); }

    std::unique_ptr<CChessGame> m_pGame;
    CGameRecord m_record;
    IDocumentView* m_pView = nullptr;
    std::vector<IRecordListener*> m_recordListeners;
    std::vector<std::string> m_calls;
    std::function<void()> m_onNewGame;
    std::function<void()> m_onDropAt;
    std::optional<std::size_t> m_shownMove;

private:
    void Record(const char* pszName, int x, int y)
    {
        // PickAt at file 4, rank 0 is logged as "PickAt(4,0)".
        m_calls.push_back(
            std::string(pszName) + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
};
