#pragma once

#include "rules/BoardView.h"

#include <array>
#include <vector>

// Records every repaint request, {x, y, size}, in order. Room for a few requests is made up
// front so that recording allocates nothing.
class CFakeBoardView final : public IBoardView
{
public:
    CFakeBoardView() { m_invalidated.reserve(16); }
    void InvalidatePoint(int x, int y, int nSize) override
    {
        m_invalidated.push_back({x, y, nSize});
    }

    std::vector<std::array<int, 3>> m_invalidated;
};
