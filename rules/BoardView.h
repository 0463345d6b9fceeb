#pragma once

// What the rules engine needs of the window that shows the board: repainting the square
// around one board point after a piece moved.
class IBoardView
{
public:
    // Marks for repainting, with background erase, the `nSize` x `nSize` pixel square centred
    // on board point (x, y).
    virtual void InvalidatePoint(int x, int y, int nSize) = 0;

protected:
    ~IBoardView() = default;
};
