#include "BoardDrag.h"

#include "platform/Picture.h"
#include "resources/ResourcePaths.h"
#include "rules/BoardView.h"
#include "rules/ChessPiece.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace {

// The hot spot is the image's top-left corner: the ring hangs below and right of the pointer.
QCursor DragCursor()
{
    // Where the window system inverts the pixels under a monochrome cursor, the ring stays
    // visible on black and on white; elsewhere it is drawn opaque black.
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb" || platform == "windows") {
        const QBitmap bitmap = QBitmap::fromImage(LoadPicture(res::CURSOR_BITMAP));
        const QBitmap mask = QBitmap::fromImage(LoadPicture(res::CURSOR_MASK));
        if (!bitmap.isNull() && !mask.isNull())
            return QCursor(bitmap, mask, 0, 0);
    }
    const QPixmap ring = QPixmap::fromImage(LoadPicture(res::CURSOR_PIXMAP));
    return ring.isNull() ? QCursor(Qt::ClosedHandCursor) : QCursor(ring, 0, 0);
}

} // namespace

CBoardDrag::CBoardDrag(QWidget& board, IBoardView& points, const CBoardGeometry& geometry)
    : m_board(board)
    , m_points(points)
    , m_geometry(geometry)
{
}

void CBoardDrag::Follow(const CChessPiece& selected, std::optional<QPoint> picture)
{
    if (!m_bButtonDown)
        return;
    if (!m_bDragging) {
        m_board.grabMouse();
        m_bDragging = 1;
        m_hOldCursor = m_board.cursor();
        if (picture) {
            // The picture shows where the piece goes; a hand holds it.
            m_board.setCursor(Qt::ClosedHandCursor);
            m_nFromX = selected.m_nX;
            m_nFromY = selected.m_nY;
            m_points.InvalidatePoint(m_nFromX, m_nFromY, CChessPiece::GetImageSize());
            MovePicture(picture);
        } else {
            if (!m_dragCursor)
                m_dragCursor = DragCursor();
            m_board.setCursor(*m_dragCursor);
        }
    } else if (picture && m_picture) {
        // A drag that began without the picture goes on without it.
        MovePicture(picture);
    }
}

QRect CBoardDrag::PictureSquare() const
{
    if (!m_picture)
        return {};
    const int s = m_geometry.m_nPieceSize;
    // A pixel more around it: at a fractional scale its edge shares device pixels with them.
    return QRect(*m_picture - QPoint(s / 2, s / 2), QSize(s, s)).adjusted(-1, -1, 1, 1);
}

void CBoardDrag::MovePicture(std::optional<QPoint> point)
{
    if (point == m_picture)
        return;
    const bool bEnds = m_picture && !point;
    m_board.update(PictureSquare());
    m_picture = point;
    m_board.update(PictureSquare());
    // The piece shows on its own point again, unless the drop moves it (the game repaints
    // both its points then).
    if (bEnds)
        m_points.InvalidatePoint(m_nFromX, m_nFromY, CChessPiece::GetImageSize());
}

void CBoardDrag::End()
{
    MovePicture(std::nullopt);
    m_bButtonDown = 0;
    if (m_bDragging) {
        m_board.releaseMouse();
        m_board.setCursor(m_hOldCursor);
        m_bDragging = 0;
    }
}
