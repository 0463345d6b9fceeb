#pragma once

#include "view/BoardAids.h"
#include "view/BoardGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <array>
#include <map>
#include <utility>

class CChessPiece;
class IViewDocument;
class QPainter;

// Draws the board where a paint needs it: the grid with its markers, the pieces from the piece
// strip, the aids' marks and the keyboard's cursor ring, each left out where it lies wholly
// outside the region being repainted. It keeps the piece pictures, loaded when first painted.
class CBoardPainter
{
public:
    // Makes the keyed strip for `painter`'s target once for each density: its cells as many
    // device pixels across as the target gives a piece, so that a paint copies without scaling.
    // Loads the strip its target needs: the pieces in Traditional characters where the move
    // list writes them so. `nPieceSize` is a piece's side in pixels of the view.
    void LoadStrips(const QPainter& painter, int nPieceSize = 36);

    // The grid, the markers, the frame and the river banks.
    static void DrawBoard(QPainter& painter, const QRegion& region, const CBoardGeometry& g);
    // The pieces of `document`'s game but `pLifted`, the piece in the mouse's hand (LoadStrips
    // has run for `painter` and g.m_nPieceSize).
    void DrawPieces(QPainter& painter, const QRegion& region, const CBoardGeometry& g,
        const IViewDocument& document, const CChessPiece* pLifted = nullptr) const;
    // The picture of `piece` centred on pixel `centre` (Drag the Piece).
    void DrawPieceAt(QPainter& painter, const QRegion& region, const CBoardGeometry& g,
        const CChessPiece& piece, QPoint centre) const;
    static void DrawAids(
        QPainter& painter, const QRegion& region, const CBoardGeometry& g, const AidMarks& marks);
    // Board Labels: each file's number along the edge of each side, in that side's numerals
    // and colour as the notation counts them from its own right (red 九 to 一, black 1 to 9,
    // left to right with red at the bottom), and the river's words; all between the pieces'
    // squares and the view's edge or the other bank, never on a square.
    static void DrawLabels(
        QPainter& painter, const QRegion& region, const CBoardGeometry& g, int bNearSideRed);
    // Where Board Labels writes: the box of file x's number on the edge of rank `nHomeRank`
    // (0 or 9), and the box of each of the river's two words, the left one first.
    static QRect LabelBox(const CBoardGeometry& g, int x, int nHomeRank);
    static std::array<QRect, 2> RiverBoxes(const CBoardGeometry& g);
    // The ring in `square`, a second one inside it while a piece is held by key.
    static void DrawCursor(QPainter& painter, const QRect& square, bool bHolding);

    // The piece strip as loaded at the first paint, never altered.
    const QImage& Pieces() const { return m_bmpPieces; }

private:
    static void DrawMarker(
        QPainter& painter, const QRegion& region, const CBoardGeometry& g, int x, int y);
    // The keyed strip that suits `painter`'s target and pieces of `nPieceSize` (LoadStrips has
    // made it).
    const QPixmap& StripFor(const QPainter& painter, int nPieceSize) const;
    // Copies the w x h cell at (sx, sy) of `strip` to (dx, dy), leaving the destination as it
    // was where the strip has its pure-green key; the piece arrives in one copy. Positions are
    // in pixels of the view, whatever the strip's device pixel ratio.
    static void DrawTransparent(
        QPainter& painter, int dx, int dy, int w, int h, const QPixmap& strip, int sx, int sy);
    // A 1-pixel black line between the centres of points (x0, y0) and (x1, y1), left out where
    // it lies wholly outside `region`.
    static void Line(QPainter& painter, const QRegion& region, const CBoardGeometry& g, int x0,
        int y0, int x1, int y1);
    // A 1-pixel black line from `from` up to the pixel before `to`.
    static void ThinLine(QPainter& painter, QPoint from, QPoint to);
    // A 2-pixel black line along an axis from `from` to `to`, both included, where it meets
    // `region`.
    static void WideLine(QPainter& painter, const QRegion& region, QPoint from, QPoint to);

    QImage m_bmpPieces;
    // The strips with their key made transparent, as loaded (one and two device pixels a pixel)
    // and made for each density painted on so far, by cell size in device pixels. Empty until
    // the first paint (the board is not on the first screen: the New Game dialog comes first).
    QImage m_keyedPieces;
    QImage m_keyedPieces2x;
    std::map<std::pair<int, int>, QPixmap> m_strips; // by device cell and piece size
};
