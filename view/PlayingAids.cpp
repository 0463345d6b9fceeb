/*
 * Recomputes the marks and the warning from the aids and the game, compares them with the stored
 * ones and passes on only the differences.
 */
#include "PlayingAids.h"

#include "rules/ChessBoard.h"

bool CPlayingAids::Update(const CChessGame* pGame, const CGameRecord& record,
    const std::function<void(int x, int y)>& invalidate)
{
    const AidMarks marks = ComputeAidMarks(m_aids, pGame, record);
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            const auto i = static_cast<std::size_t>(AidMarkIndex(x, y));
            if (marks[i] != m_marks[i])
                invalidate(x, y);
        }
    }
    // Stored only after the loop, so during `invalidate` Marks() still returns the old marks.
    m_marks = marks;
    const int nWarning = AttackWarning(m_aids, pGame);
    if (nWarning == m_nWarning)
        return false;
    m_nWarning = nWarning;
    return true;
}
