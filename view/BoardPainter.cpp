#include "BoardPainter.h"

#include "platform/Picture.h"
#include "platform/TranslateString.h"
#include "resources/ResourcePaths.h"
#include "rules/ChessBoard.h"
#include "rules/ChessPiece.h"
#include "session/ViewDocument.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QRgb kKeyColour = qRgb(0, 255, 0);

// The strip with every pure-green pixel fully transparent; the other pixels unchanged.
QImage KeyedImage(const QImage& strip)
{
    QImage keyed = strip.convertToFormat(QImage::Format_ARGB32);
    // Counted in its own pixels: a picture read from an "@2x" file says it has two a point.
    keyed.setDevicePixelRatio(1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((pLine[x] & RGB_MASK) == (kKeyColour & RGB_MASK))
                pLine[x] = qRgba(0, 0, 0, 0);
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The keyed strip for a target of `nRatio` device pixels a pixel, each cell `nCell` device
// pixels square: the cells of `source` (keyed) scaled smoothly one by one, so that no cell
// bleeds into its neighbour and thin rings stay whole at fractional ratios.
QPixmap StripAt(const QImage& source, int nCell)
{
    const int nSourceCell = source.height();
    if (nSourceCell == nCell)
        return QPixmap::fromImage(source);
    QImage scaled(nCell * res::PIECE_COUNT, nCell, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < res::PIECE_COUNT; ++i) {
        const QImage cell = source.copy(i * nSourceCell, 0, nSourceCell, nSourceCell);
        painter.drawImage(i * nCell, 0,
            cell.scaled(nCell, nCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    return QPixmap::fromImage(scaled);
}

// Device pixels per pixel of what `painter` paints on. The engine's device is the real target
// also when the view is rendered into an image.
qreal TargetPixelRatio(const QPainter& painter)
{
    const QPaintEngine* pEngine = painter.paintEngine();
    const QPaintDevice* pTarget = pEngine ? pEngine->paintDevice() : painter.device();
    return pTarget->devicePixelRatioF();
}

// The side in device pixels of a piece cell of `nPieceSize` pixels painted by `painter`: the key
// of its strip.
int CellFor(const QPainter& painter, int nPieceSize)
{
    return std::max(1, qRound(nPieceSize * TargetPixelRatio(painter)));
}

// Strips made for sizes a resize has passed are let go once this many are kept.
constexpr std::size_t kStripsKept = 6;

constexpr QRgb kRedInk = qRgb(255, 0, 0);

// Red's numerals for its files, counted from red's right: index 0 is red's file 一.
constexpr std::array<const char*, 9> kRedNumerals{
    "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The river's words from red's left to its right; Traditional writes 漢 for 汉.
constexpr std::array<const char*, 2> kRiverWords{
    QT_TRANSLATE_NOOP("CBoardPainter", "楚河"), QT_TRANSLATE_NOOP("CBoardPainter", "汉界")};

// Writes `strText` centred in `box`, in a font whose characters fit its height.
void WriteInBox(QPainter& painter, const QRect& box, const QString& strText, QRgb colour, int nGap)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, box.height() - 3));
    if (nGap)
        font.setLetterSpacing(QFont::AbsoluteSpacing, nGap);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, strText);
}

// Whether the pieces carry Traditional characters: where the move list writes its moves in them,
// under the catalog of the language chosen at start-up.
bool WritesTraditional()
{
    const QString strHorse = QStringLiteral("马");
    return NotationInUsersScript(strHorse) != strHorse;
}

// The pixels from `a` to `b`, both included, in whichever order they are given.
QRect Span(QPoint a, QPoint b)
{
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

// Whether what is drawn inside `box` can show in `region`, the part of the view being repainted.
// Painting outside it costs as much as inside, the clip notwithstanding. At a fractional scale
// one device pixel holds parts of two neighbouring pixels: a pixel around the box is kept.
bool Meets(const QRegion& region, const QRect& box)
{
    return region.intersects(box.adjusted(-1, -1, 1, 1));
}

// The cursor ring: its colour, its width, and the gap between the two rings drawn while a
// piece is held by key, in pixels.
constexpr QRgb kCursorColour = qRgb(160, 0, 200);
constexpr int kCursorWidth = 2;
constexpr int kHoldingGap = 4;

// The soldiers' and cannons' starting points, which carry a marker.
constexpr std::array<std::array<int, 2>, 14> kMarkerPoints{{{0, 3}, {0, 6}, {1, 2}, {1, 7}, {2, 3},
    {2, 6}, {4, 3}, {4, 6}, {6, 3}, {6, 6}, {7, 2}, {7, 7}, {8, 3}, {8, 6}}};

} // namespace

void CBoardPainter::Line(QPainter& painter, const QRegion& region, const CBoardGeometry& g, int x0,
    int y0, int x1, int y1)
{
    const QPoint from(g.FileToX(x0), g.RankToY(y0));
    const QPoint to(g.FileToX(x1), g.RankToY(y1));
    const QPoint delta = to - from;
    if (delta.x() == 0 || delta.y() == 0 || std::abs(delta.x()) != std::abs(delta.y())) {
        if (Meets(region, Span(from, to)))
            ThinLine(painter, from, to);
        return;
    }
    // A diagonal is plotted through the clip pixel by pixel along all its length, so only its
    // stretches across the rectangles being repainted are drawn: pixel i is from + i * step,
    // the last one left out as always.
    const QPoint step(delta.x() > 0 ? 1 : -1, delta.y() > 0 ? 1 : -1);
    const int nLast = std::abs(delta.x()) - 1;
    // The pixels i with nFrom + i * nStep on [nLow, nHigh] of one axis.
    const auto across = [](int nFrom, int nStep, int nLow, int nHigh) {
        return nStep > 0 ? std::pair(nLow - nFrom, nHigh - nFrom)
                         : std::pair(nFrom - nHigh, nFrom - nLow);
    };
    for (const QRect& rect : region) {
        const QRect near = rect.adjusted(-1, -1, 1, 1);
        const auto [nFirstX, nLastX] = across(from.x(), step.x(), near.left(), near.right());
        const auto [nFirstY, nLastY] = across(from.y(), step.y(), near.top(), near.bottom());
        const int nFirst = std::max({0, nFirstX, nFirstY});
        const int nEnd = std::min({nLast, nLastX, nLastY});
        if (nFirst <= nEnd)
            ThinLine(painter, from + nFirst * step, from + (nEnd + 1) * step);
    }
}

void CBoardPainter::ThinLine(QPainter& painter, QPoint from, QPoint to)
{
    // Like the lines the board was designed with, a line leaves out its last pixel: that is
    // where the next segment of a poly-line starts, and a marker's arms end one pixel short.
    const QPoint step(
        (to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    if (step.isNull())
        return;
    const QPoint last = to - step;
    // The raster engine plots 1-pixel lines pixel by pixel but fills rectangles in whole
    // spans; a line along an axis is the 1-pixel rectangle between its end points.
    if (from.x() == to.x() || from.y() == to.y())
        painter.fillRect(Span(from, last), Qt::black);
    else
        painter.drawLine(from, last);
}

void CBoardPainter::WideLine(QPainter& painter, const QRegion& region, QPoint from, QPoint to)
{
    // Two pixels wide: the row or column of the line and the one before it, both ends included.
    const QRect span = Span(from, to);
    const QRect wide(span.topLeft() - QPoint(1, 1), span.bottomRight());
    if (Meets(region, wide))
        painter.fillRect(wide, Qt::black);
}

void CBoardPainter::DrawBoard(QPainter& painter, const QRegion& region, const CBoardGeometry& g)
{
    painter.setPen(QPen(Qt::black, 1));
    for (const int r : {1, 2, 3, 6, 7, 8})
        Line(painter, region, g, 0, r, 8, r);
    // The inner files stop at the river.
    for (int f = 1; f <= 7; ++f) {
        Line(painter, region, g, f, 9, f, 5);
        Line(painter, region, g, f, 4, f, 0);
    }
    Line(painter, region, g, 3, 0, 5, 2);
    Line(painter, region, g, 5, 0, 3, 2);
    Line(painter, region, g, 3, 7, 5, 9);
    Line(painter, region, g, 5, 7, 3, 9);
    for (const auto& [x, y] : kMarkerPoints)
        DrawMarker(painter, region, g, x, y);

    // The frame, its four corners whole, and the river banks.
    const std::array<QPoint, 5> frame{QPoint(g.FileToX(0), g.RankToY(0)),
        QPoint(g.FileToX(8), g.RankToY(0)), QPoint(g.FileToX(8), g.RankToY(9)),
        QPoint(g.FileToX(0), g.RankToY(9)), QPoint(g.FileToX(0), g.RankToY(0))};
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        WideLine(painter, region, frame[i], frame[i + 1]);
    WideLine(painter, region, {g.FileToX(0), g.RankToY(4)}, {g.FileToX(8), g.RankToY(4)});
    WideLine(painter, region, {g.FileToX(0), g.RankToY(5)}, {g.FileToX(8), g.RankToY(5)});
}

void CBoardPainter::DrawMarker(
    QPainter& painter, const QRegion& region, const CBoardGeometry& g, int x, int y)
{
    const int X = g.FileToX(x);
    const int Y = g.RankToY(y);
    const int a = g.m_nSpacingX / 16;
    const int c = g.m_nSpacingX / 4;
    const int b = g.m_nSpacingY / 16;
    const int d = g.m_nSpacingY / 4;
    if (!Meets(region, QRect(QPoint(X - c, Y - d), QPoint(X + c, Y + d))))
        return;
    // One pair of corners on each side of the point that has a neighbour on the board, each
    // a poly-line from the end of its upright arm through the corner to the end of the other.
    for (const int nSign : {-1, 1}) {
        if ((nSign < 0 && x == 0) || (nSign > 0 && x == 8))
            continue;
        for (const int nUpDown : {-1, 1}) {
            const QPoint corner(X + nSign * a, Y + nUpDown * b);
            ThinLine(painter, {X + nSign * a, Y + nUpDown * d}, corner);
            ThinLine(painter, corner, {X + nSign * c, Y + nUpDown * b});
        }
    }
}

void CBoardPainter::DrawAids(
    QPainter& painter, const QRegion& region, const CBoardGeometry& g, const AidMarks& marks)
{
    const int s = g.m_nPieceSize;
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            const std::uint8_t nMarks = marks[static_cast<std::size_t>(AidMarkIndex(x, y))];
            const QPoint centre(g.FileToX(x), g.RankToY(y));
            if (nMarks && Meets(region, QRect(centre - QPoint(s / 2, s / 2), QSize(s, s))))
                DrawAidMarks(painter, centre, nMarks, s);
        }
    }
}

void CBoardPainter::DrawCursor(QPainter& painter, const QRect& square, bool bHolding)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kCursorColour), kCursorWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen's middle runs inside the square by half the pen, so no pixel falls outside it.
    const QRectF ring = QRectF(square).adjusted(2, 2, -2, -2);
    painter.drawEllipse(ring);
    if (bHolding)
        painter.drawEllipse(ring.adjusted(kHoldingGap, kHoldingGap, -kHoldingGap, -kHoldingGap));
    painter.restore();
}

void CBoardPainter::LoadStrips(const QPainter& painter, int nPieceSize)
{
    const int nCell = CellFor(painter, nPieceSize);
    const std::pair key(nCell, nPieceSize);
    if (m_strips.contains(key))
        return;
    if (m_strips.size() >= kStripsKept)
        m_strips.clear();
    const bool bTraditional = WritesTraditional();
    if (m_keyedPieces.isNull()) {
        m_bmpPieces = LoadPicture(bTraditional ? res::PIECES_TRADITIONAL : res::PIECES);
        if (!m_bmpPieces.isNull())
            m_keyedPieces = KeyedImage(m_bmpPieces);
    }
    // Each density is served from the pictures nearest to it in scale: from about one and a
    // half device pixels a pixel up the double-density ones, whose thin inner ring would
    // turn faint if shrunk further.
    const bool bDouble = nCell * nCell >= 2 * res::PIECE_CELL * res::PIECE_CELL;
    if (bDouble && m_keyedPieces2x.isNull()) {
        const QImage strip2x
            = LoadPicture(bTraditional ? res::PIECES_TRADITIONAL_2X : res::PIECES_2X);
        m_keyedPieces2x = strip2x.isNull() ? m_keyedPieces : KeyedImage(strip2x);
    }
    const QImage& source = bDouble ? m_keyedPieces2x : m_keyedPieces;
    QPixmap strip = source.isNull() ? QPixmap() : StripAt(source, nCell);
    strip.setDevicePixelRatio(qreal(nCell) / nPieceSize);
    m_strips.emplace(key, std::move(strip));
}

void CBoardPainter::DrawPieces(QPainter& painter, const QRegion& region, const CBoardGeometry& g,
    const IViewDocument& document, const CChessPiece* pLifted) const
{
    const int s = g.m_nPieceSize;
    const QPixmap& strip = StripFor(painter, s);
    IViewDocument::POSITION pos = document.GetFirstPiecePosition();
    while (pos) {
        const CChessPiece* pPiece = document.GetNextPiece(pos);
        if (!pPiece || pPiece == pLifted)
            continue;
        const QRect cell(g.FileToX(pPiece->m_nX) - s / 2, g.RankToY(pPiece->m_nY) - s / 2, s, s);
        if (Meets(region, cell))
            DrawTransparent(
                painter, cell.x(), cell.y(), s, s, strip, s * pPiece->GetImageIndex(), 0);
    }
}

void CBoardPainter::DrawPieceAt(QPainter& painter, const QRegion& region, const CBoardGeometry& g,
    const CChessPiece& piece, QPoint centre) const
{
    const int s = g.m_nPieceSize;
    const QRect cell(centre - QPoint(s / 2, s / 2), QSize(s, s));
    if (Meets(region, cell))
        DrawTransparent(
            painter, cell.x(), cell.y(), s, s, StripFor(painter, s), s * piece.GetImageIndex(), 0);
}

const QPixmap& CBoardPainter::StripFor(const QPainter& painter, int nPieceSize) const
{
    return m_strips.at({CellFor(painter, nPieceSize), nPieceSize});
}

QRect CBoardPainter::LabelBox(const CBoardGeometry& g, int x, int nHomeRank)
{
    // Outward from the edge of the home rank: down when it is the lower one on the screen.
    const int nY = g.RankToY(nHomeRank);
    const bool bLower = nY > g.RankToY(9 - nHomeRank);
    const int nClear = g.m_nPieceSize - g.m_nPieceSize / 2; // a square's far side, exclusive
    const int nTop = bLower ? nY + nClear : nY - g.m_nMargin;
    const int nHeight = g.m_nMargin - (bLower ? nClear : g.m_nPieceSize / 2);
    return {g.FileToX(x) - g.m_nSpacingX / 2, nTop, g.m_nSpacingX, std::max(0, nHeight)};
}

std::array<QRect, 2> CBoardPainter::RiverBoxes(const CBoardGeometry& g)
{
    // Between the squares of the ranks on the two banks, from the screen's file 1 to 3 and 5
    // to 7.
    const CBoardGeometry screen = g.Unturned();
    const int nTop = screen.RankToY(5) + g.m_nPieceSize - g.m_nPieceSize / 2;
    const int nBottom = screen.RankToY(4) - g.m_nPieceSize / 2;
    const int nHeight = std::max(0, nBottom - nTop);
    return {QRect(screen.FileToX(1), nTop, 2 * g.m_nSpacingX, nHeight),
        QRect(screen.FileToX(5), nTop, 2 * g.m_nSpacingX, nHeight)};
}

void CBoardPainter::DrawLabels(
    QPainter& painter, const QRegion& region, const CBoardGeometry& g, int bNearSideRed)
{
    // Too small a box holds no readable character.
    constexpr int nLeast = 7;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int nRedHome = bNearSideRed ? 0 : 9;
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        // The file in red's frame, counted from red's left.
        const int nRedFile = bNearSideRed ? x : 8 - x;
        const QRect red = LabelBox(g, x, nRedHome);
        if (red.height() >= nLeast && Meets(region, red))
            WriteInBox(painter, red,
                QString::fromUtf8(kRedNumerals[static_cast<std::size_t>(8 - nRedFile)]), kRedInk,
                0);
        const QRect black = LabelBox(g, x, 9 - nRedHome);
        if (black.height() >= nLeast && Meets(region, black))
            WriteInBox(painter, black, QString::number(nRedFile + 1), qRgb(0, 0, 0), 0);
    }
    const std::array<QRect, 2> river = RiverBoxes(g);
    for (std::size_t i = 0; i < river.size(); ++i) {
        if (river[i].height() >= nLeast && Meets(region, river[i]))
            WriteInBox(painter, river[i],
                QCoreApplication::translate("CBoardPainter", kRiverWords[i]), qRgb(0, 0, 0),
                river[i].height() / 2);
    }
    painter.restore();
}

void CBoardPainter::DrawTransparent(
    QPainter& painter, int dx, int dy, int w, int h, const QPixmap& strip, int sx, int sy)
{
    // The strip's key was made transparent once at load, so one alpha-blended copy draws the
    // piece whole and the loaded strip is never touched.
    const qreal r = strip.devicePixelRatio();
    painter.drawPixmap(QRectF(dx, dy, w, h), strip, QRectF(sx * r, sy * r, w * r, h * r));
}
