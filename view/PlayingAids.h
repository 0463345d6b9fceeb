#pragma once

#include "view/BoardAids.h"

#include <functional>

class CChessGame;
class CGameRecord;

// The playing aids turned on and what they mark on the board now: the marks of every point and
// the string id of Warn of Attack's word (0: none), which the frame's status bar shows.
class CPlayingAids
{
public:
    const BoardAids& Aids() const { return m_aids; }
    void SetAids(const BoardAids& aids) { m_aids = aids; }
    const AidMarks& Marks() const { return m_marks; }
    int Warning() const { return m_nWarning; }

    // The marks and the warning as `pGame` and its `record` now call for; `invalidate(x, y)`
    // runs for every point whose marks change. Returns whether the warning changed.
    bool Update(const CChessGame* pGame, const CGameRecord& record,
        const std::function<void(int x, int y)>& invalidate);

private:
    BoardAids m_aids;
    AidMarks m_marks{};
    int m_nWarning = 0;
};
