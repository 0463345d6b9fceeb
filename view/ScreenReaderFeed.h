#pragma once

#include "rules/Notation.h"

#include <QString>
#include <cstddef>
#include <span>

class CBoardNews;
class CGameRecord;
class QWidget;

// What the board tells assistive technology as the game goes on: each move the record gains,
// written as the move list writes it, through the board's news, and the description of the
// cursor's point whenever it changes.
class CScreenReaderFeed
{
public:
    // The news becomes a Qt child of `pBoard`, which outlives the feed.
    explicit CScreenReaderFeed(QWidget* pBoard);

    // The notation in which moves are told (the move list's).
    void SetMoveNotation(MoveNotation notation) { m_nNotation = notation; }
    MoveNotation Notation() const { return m_nNotation; }
    // Tells the moves `record` has gained since it was last looked at; a record that has
    // shrunk (a new game) is told from where it now ends.
    void TellNewMoves(const CGameRecord& record);
    // Tells that `taken` (in the order they were played) left the record, the last one first.
    void TellTakenBack(std::span<const NotatedMove> taken);
    // Tells that the board's description is now `strDescription`, unless it was so already.
    void TellCursorDescription(QString strDescription);
    // Tells `strText`, news that is no move (the computer's suggestion).
    void Tell(const QString& strText);

    CBoardNews* News() const { return m_pNews; }

private:
    QWidget* m_pBoard;
    CBoardNews* m_pNews; // owned as a Qt child of the board
    MoveNotation m_nNotation = MoveNotation::Chinese;
    std::size_t m_nToldMoves = 0; // the record's moves told
    QString m_strCursorDescription; // as assistive technology was last told it
};
