#pragma once

#include "view/BoardGeometry.h"

#include <QRect>

class QWidget;

// The keyboard's point on the board (the game's frame), whether a key has moved it since the
// last press of the mouse, and whether Space or Enter holds the selection until the next one.
// Its ring shows only while the board has the keyboard and a key has moved the cursor; every
// change repaints the squares the ring leaves and enters.
class CBoardCursor
{
public:
    // `board` and `geometry` (not owned) outlive the cursor.
    CBoardCursor(QWidget& board, const CBoardGeometry& geometry);

    int X() const { return m_nX; }
    int Y() const { return m_nY; }
    int IsMoved() const { return m_bMoved; }
    int IsHolding() const { return m_bHolding; }
    // Whether the ring is drawn now.
    bool IsShown() const;
    // The square the ring is drawn in, centred on the cursor's point.
    QRect Square() const;

    // The cursor goes to (x, y) and is shown or not.
    void MoveTo(int x, int y, int bMoved);
    // One point in a screen direction, moved by key; it stops at the edges.
    void Step(int nRight, int nUp);
    void SetHolding(int bHolding);
    // The board gained or lost the keyboard: the ring of a moved cursor appears or goes.
    void OnFocusChanged();

private:
    QWidget& m_board;
    const CBoardGeometry& m_geometry;
    int m_nX = 4;
    int m_nY = 0;
    int m_bMoved = 0;
    int m_bHolding = 0;
};
