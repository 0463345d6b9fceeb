#pragma once

#include "rules/BoardView.h"

#include <array>
#include <vector>

// A fake of the board view interface `TView` (IBoardView, or one that extends it) that records
// every repaint request, {x, y, size}, in order. Room for a few requests is made up front so
// that recording allocates nothing.
template <class TView> class CRecordingBoard : public TView
{
public:
    CRecordingBoard() { m_invalidated.reserve(16); }
    void InvalidatePoint(int x, int y, int nSize) override
    {
        m_invalidated.push_back({x, y, nSize});
    }

    std::vector<std::array<int, 3>> m_invalidated;
};

// The view as the game sees it.
using CRecordingBoardView = CRecordingBoard<IBoardView>;
