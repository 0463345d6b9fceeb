#pragma once

#include "view/BoardGeometry.h"

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <optional>

class CChessPiece;
class IBoardView;
class QWidget;

// The left button held on the board and the drag it makes: the mouse is grabbed at the first
// move with a piece in hand and shows the drag cursor, or under Drag the Piece a hand and the
// picture of the piece, which follows the pointer while its own point shows it no more.
class CBoardDrag
{
public:
    // `board`, `points` (the same board's repaints by point) and `geometry` (not owned)
    // outlive the drag.
    CBoardDrag(QWidget& board, IBoardView& points, const CBoardGeometry& geometry);

    // The press on a point of the board; the first move after it with a piece in hand begins
    // the drag.
    void Press() { m_bButtonDown = 1; }
    // The release: no move from here on drags, though the grab stays until End.
    void Release() { m_bButtonDown = 0; }
    // The pointer moved with the button held and `selected` in hand; `picture` is the pixel
    // its picture goes to under Drag the Piece, none without it.
    void Follow(const CChessPiece& selected, std::optional<QPoint> picture);
    // The button counts as released: the mouse and the cursor are given back, and a piece's
    // picture that followed the mouse goes back to its point.
    void End();
    // The picture goes to `point` (none: it is gone), repainting the squares it leaves and
    // enters.
    void MovePicture(std::optional<QPoint> point);

    // Where the picture of the piece in hand is centred (none when no picture follows the
    // mouse), and the square it is drawn in.
    const std::optional<QPoint>& Picture() const { return m_picture; }
    QRect PictureSquare() const;

    int m_bButtonDown = 0;
    int m_bDragging = 0;
    QCursor m_hOldCursor;

private:
    QWidget& m_board;
    IBoardView& m_points;
    const CBoardGeometry& m_geometry;
    std::optional<QCursor> m_dragCursor; // made at the first drag
    std::optional<QPoint> m_picture;
    int m_nFromX = 0; // the point of the piece whose picture follows the mouse
    int m_nFromY = 0;
};
