/*
 * Turns moves, take-backs and cursor changes into news texts or events for assistive technology. A
 * count of the moves already told links the calls, and TellNewMoves alone changes it. It has to
 * run after a take-back before the record grows again, or the replacing moves go untold.
 */
#include "ScreenReaderFeed.h"

#include "BoardAccessible.h"
#include "platform/TranslateString.h"
#include "rules/GameRecord.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>

CScreenReaderFeed::CScreenReaderFeed(QWidget* pBoard)
    : m_pBoard(pBoard)
    , m_pNews(new CBoardNews(pBoard))
{
}

void CScreenReaderFeed::TellNewMoves(const CGameRecord& record)
{
    const std::vector<NotatedMove>& moves = record.GetMoves();
    // With 10 told and 8 left, the count falls to 8, and the next move, at index 8, is told.
    m_nToldMoves = std::min(m_nToldMoves, moves.size());
    for (; m_nToldMoves < moves.size(); ++m_nToldMoves) {
        const NotatedMove& move = moves[m_nToldMoves];
        m_pNews->Tell(
            DescribeMove(NotationInUsersScript(QString::fromStdString(move.Text(m_nNotation))),
                move.bRed, move.bCapturesGeneral));
    }
}

void CScreenReaderFeed::TellTakenBack(std::span<const NotatedMove> taken)
{
    QStringList moves;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        moves << NotationInUsersScript(QString::fromStdString(it->Text(m_nNotation)));
    if (!moves.isEmpty())
        m_pNews->Tell(DescribeTakeBack(moves.join(u' ')));
}

void CScreenReaderFeed::TellCursorDescription(QString strDescription)
{
    if (strDescription == m_strCursorDescription)
        return;
    m_strCursorDescription = std::move(strDescription);
    // The event carries no text, only the object and the kind of change.
    QAccessibleEvent event(m_pBoard, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void CScreenReaderFeed::Tell(const QString& strText)
{
    m_pNews->Tell(strText);
}
