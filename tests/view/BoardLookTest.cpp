// The View items for the board's look, drawn offscreen at 1, 1.5 and 2 device pixels a pixel:
// Board Labels, Drag the Piece and Fit Board to Window; and that each of them off draws every
// pixel as the board without them.
#include "platform/Screen.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"
#include "view/Clock.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr qreal kScales[] = {1, 1.5, 2};

bool IsPaper(QRgb pixel)
{
    return (pixel & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK);
}

class BoardLook : public ::testing::Test
{
protected:
    BoardLook()
    {
        // The fixed board at spacing 48, with its clocks and a game.
        const CScopedSeam<SetScreenSizeSource> screen([] { return QSize(1280, 1024); });
        m_doc.m_onNewGame = [this] { m_doc.StartGame(); };
        m_view.OnInitialUpdate();
        m_view.resize(584, 500);
    }

    void TurnOn(int BoardAids::*pbItem, int bOn = 1)
    {
        BoardAids aids = m_view.GetAids();
        aids.*pbItem = bOn;
        m_view.SetAids(aids);
    }

    QImage Render(qreal dScale)
    {
        QImage image((QSizeF(m_view.size()) * dScale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dScale);
        image.fill(Qt::gray);
        m_view.render(&image);
        return image;
    }

    // The device pixels of `image` that differ from `other`, as the pixels of the view that
    // hold them.
    static std::vector<QPoint> Changed(const QImage& image, const QImage& other, qreal dScale)
    {
        std::vector<QPoint> changed;
        for (int j = 0; j < image.height(); ++j) {
            for (int i = 0; i < image.width(); ++i) {
                if (image.pixel(i, j) != other.pixel(i, j))
                    changed.emplace_back(qFloor(i / dScale), qFloor(j / dScale));
            }
        }
        return changed;
    }

    // The ink (pixels other than the paper) of the view's `box` in `image`, as a picture.
    static QImage Ink(const QImage& image, const QRect& box, qreal dScale)
    {
        const QRect device(
            (QRectF(box).topLeft() * dScale).toPoint(), (QSizeF(box.size()) * dScale).toSize());
        QImage ink(device.size(), QImage::Format_Mono);
        ink.fill(0);
        for (int j = 0; j < device.height(); ++j) {
            for (int i = 0; i < device.width(); ++i)
                ink.setPixel(i, j, IsPaper(image.pixel(device.x() + i, device.y() + j)) ? 0 : 1);
        }
        return ink;
    }

    // The rows (or columns) of `ink` that hold any.
    static int InkSpan(const QImage& ink, bool bRows)
    {
        int nFirst = -1;
        int nLast = -1;
        for (int j = 0; j < ink.height(); ++j) {
            for (int i = 0; i < ink.width(); ++i) {
                if (ink.pixelIndex(i, j)) {
                    const int n = bRows ? j : i;
                    nFirst = nFirst < 0 ? n : std::min(nFirst, n);
                    nLast = std::max(nLast, n);
                }
            }
        }
        return nFirst < 0 ? 0 : nLast - nFirst + 1;
    }

    static int InkCount(const QImage& ink)
    {
        int nCount = 0;
        for (int j = 0; j < ink.height(); ++j) {
            for (int i = 0; i < ink.width(); ++i)
                nCount += ink.pixelIndex(i, j);
        }
        return nCount;
    }

    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

} // namespace

TEST_F(BoardLook, LabelsAndRiverWordsAreDrawnOnlyInTheirBoxesNeverOnAPiecesSquare)
{
    for (const qreal dScale : kScales) {
        for (const int bFlip : {0, 1}) {
            SCOPED_TRACE("scale " + std::to_string(dScale) + (bFlip ? ", flipped" : ""));
            TurnOn(&BoardAids::bFlipBoard, bFlip);
            TurnOn(&BoardAids::bBoardLabels, 0);
            const QImage plain = Render(dScale);
            TurnOn(&BoardAids::bBoardLabels);
            const QImage labelled = Render(dScale);
            const CBoardGeometry& g = m_view.Geometry();
            QRegion boxes;
            for (int x = 0; x < 9; ++x) {
                for (const int nHome : {0, 9}) {
                    const QRect box = CBoardPainter::LabelBox(g, x, nHome);
                    EXPECT_GT(InkSpan(Ink(labelled, box, dScale), true), 0) << x << "," << nHome;
                    boxes += box;
                }
            }
            for (const QRect& river : CBoardPainter::RiverBoxes(g)) {
                EXPECT_GT(InkSpan(Ink(labelled, river, dScale), true), 0) << "a river word";
                boxes += river;
            }
            QRegion squares;
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 10; ++y)
                    squares += g.PointSquare(x, y, 36);
            }
            const std::vector<QPoint> changed = Changed(labelled, plain, dScale);
            ASSERT_FALSE(changed.empty());
            for (const QPoint& pixel : changed) {
                ASSERT_TRUE(boxes.contains(pixel)) << pixel.x() << "," << pixel.y();
                ASSERT_FALSE(squares.contains(pixel)) << pixel.x() << "," << pixel.y();
            }
        }
    }
}

TEST_F(BoardLook, EachSideNumbersTheFilesFromItsOwnRightAlongItsOwnEdge)
{
    struct Case
    {
        const char* name;
        int bNearSideRed;
        int bFlip;
        const char* szTop; // the numbers along the screen's top edge, left to right
        const char* szBottom;
        bool bRedAtBottom;
    };
    const Case kCases[] = {
        {"red at the bottom", 1, 0, "123456789", "九八七六五四三二一", true},
        {"red at the bottom, flipped", 1, 1, "一二三四五六七八九", "987654321", false},
        {"black at the bottom (network)", 0, 0, "一二三四五六七八九", "987654321", false},
        {"black at the bottom, flipped", 0, 1, "123456789", "九八七六五四三二一", true},
    };
    for (const qreal dScale : kScales) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(dScale));
            m_doc.StartGame(c.bNearSideRed);
            m_view.OnRecordChanged(); // a new game: its near side's colour
            TurnOn(&BoardAids::bFlipBoard, c.bFlip);
            TurnOn(&BoardAids::bBoardLabels, 0);
            QImage expected = Render(dScale);
            TurnOn(&BoardAids::bBoardLabels);
            const QImage labelled = Render(dScale);
            // Each number written alone in its box, in the side's ink, over the board without
            // labels; the river's words as the board writes them.
            const CBoardGeometry& g = m_view.Geometry();
            const QString strTop = QString::fromUtf8(c.szTop);
            const QString strBottom = QString::fromUtf8(c.szBottom);
            QPainter painter(&expected);
            for (int nScreen = 0; nScreen < 9; ++nScreen) {
                const int x = g.ScreenFile(nScreen);
                for (const bool bTop : {true, false}) {
                    const int nRank = g.ScreenRank(bTop ? 9 : 0);
                    const QRect box = CBoardPainter::LabelBox(g, x, nRank);
                    QFont font = painter.font();
                    font.setPixelSize(box.height() - 3);
                    painter.setFont(font);
                    const bool bRed = bTop != c.bRedAtBottom;
                    painter.setPen(bRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
                    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                        (bTop ? strTop : strBottom).mid(nScreen, 1));
                }
            }
            painter.end();
            for (const QRect& river : CBoardPainter::RiverBoxes(g)) {
                const QRect device((QPointF(river.topLeft()) * dScale).toPoint(),
                    (QSizeF(river.size()) * dScale).toSize());
                QPainter copy(&expected);
                copy.drawImage(QRectF(river), labelled.copy(device));
            }
            ASSERT_EQ(labelled, expected);
        }
    }
}

TEST_F(BoardLook, TheDraggedPictureFollowsTheMouseAndItsPointShowsEmpty)
{
    CStandInDocument empty; // the same board without a game
    CChessView bare(&empty, nullptr);
    bare.resize(m_view.size());
    for (const qreal dScale : kScales) {
        SCOPED_TRACE("scale " + std::to_string(dScale));
        TurnOn(&BoardAids::bDragThePiece);
        const QImage before = Render(dScale);
        // The red cannon at (1, 2) picked up and carried to the river, between the files.
        const QPoint from(m_view.FileToX(1), m_view.RankToY(2));
        const QPoint carried(m_view.FileToX(3) + 24, m_view.RankToY(4) - 24);
        m_view.OnLButtonDown(from);
        m_view.OnMouseMove(carried);
        ASSERT_EQ(m_view.Drag().Picture(), carried);
        const QImage during = Render(dScale);
        QImage bareImage((QSizeF(bare.size()) * dScale).toSize(), QImage::Format_RGB32);
        bareImage.setDevicePixelRatio(dScale);
        bare.render(&bareImage);
        const int r = qFloor(17 * dScale);
        for (int dy = -r; dy < r; ++dy) {
            for (int dx = -r; dx < r; ++dx) {
                const QPoint at = (QPointF(from) * dScale).toPoint() + QPoint(dx, dy);
                const QPoint under = (QPointF(carried) * dScale).toPoint() + QPoint(dx, dy);
                ASSERT_EQ(during.pixel(at), bareImage.pixel(at)) << "the origin is empty";
                // The disc's inside covers whatever lies under it.
                if (dx * dx + dy * dy < (r - 4) * (r - 4)) {
                    ASSERT_EQ(during.pixel(under), before.pixel(at)) << dx << "," << dy;
                }
            }
        }
        // A refused drop: the piece is back where it was and nothing else changed.
        m_view.OnLButtonUp({m_view.FileToX(2), m_view.RankToY(3)});
        EXPECT_FALSE(m_view.Drag().Picture());
        EXPECT_EQ(Render(dScale), before);
        m_doc.PickAt(4, 4); // an empty point lets go of the piece
    }
    // A drop the rules allow moves the piece as the board without the picture does.
    m_view.OnLButtonDown({m_view.FileToX(1), m_view.RankToY(2)});
    m_view.OnMouseMove(QPoint(100, 100));
    m_view.OnLButtonUp({m_view.FileToX(4), m_view.RankToY(2)});
    EXPECT_EQ(m_doc.PieceAt(4, 2)->GetImageIndex(), 12);
    EXPECT_FALSE(m_doc.PieceAt(1, 2));
    EXPECT_FALSE(m_view.Drag().Picture());
}

TEST_F(BoardLook, TheDraggedPictureKeepsTheLastMovesBracketsOnItsPoint)
{
    TurnOn(&BoardAids::bHighlightLastMove);
    TurnOn(&BoardAids::bDragThePiece);
    // The red cannon moves to (4, 2), then is picked up again and carried off.
    m_doc.PickAt(1, 2);
    m_doc.DropAt(4, 2);
    m_view.OnRecordChanged();
    m_doc.PickAt(1, 9);
    m_doc.DropAt(2, 7);
    m_view.OnRecordChanged();
    const QImage before = Render(1);
    m_view.OnLButtonDown({m_view.FileToX(4), m_view.RankToY(2)});
    m_view.OnMouseMove(QPoint(m_view.FileToX(6), m_view.RankToY(4) - 24));
    const QImage during = Render(1);
    // The black horse's points keep their brackets; the cannon's point shows empty.
    const QPoint corner(m_view.FileToX(2) - 18, m_view.RankToY(7) - 18);
    EXPECT_EQ(during.pixel(corner), before.pixel(corner));
    EXPECT_EQ(during.pixelColor(corner), QColor::fromRgb(kLastMoveColour));
    EXPECT_TRUE(IsPaper(during.pixel(m_view.FileToX(4) + 6, m_view.RankToY(2) - 6)));
}

TEST_F(BoardLook, ADragRepaintsOnlyTheSquaresThePictureLeavesAndEnters)
{
    TurnOn(&BoardAids::bDragThePiece);
    m_view.show();
    QApplication::processEvents();
    CPaintRecorder recorder;
    m_view.installEventFilter(&recorder);
    m_view.OnLButtonDown({m_view.FileToX(1), m_view.RankToY(2)});
    m_view.OnMouseMove(QPoint(90, 300));
    QApplication::processEvents();
    const QRegion origin = m_view.Geometry().PointSquare(1, 2, 36);
    EXPECT_TRUE(recorder.m_painted.contains(origin.boundingRect().center()));
    recorder.m_painted = {};
    m_view.OnMouseMove(QPoint(120, 250));
    QApplication::processEvents();
    const QRect left = QRect(90 - 18, 300 - 18, 36, 36).adjusted(-1, -1, 1, 1);
    const QRect entered = QRect(120 - 18, 250 - 18, 36, 36).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(recorder.m_painted, QRegion(left) + entered);
    recorder.m_painted = {};
    m_view.OnLButtonUp({m_view.FileToX(1), m_view.RankToY(2)}); // back on its own point
    QApplication::processEvents();
    EXPECT_EQ(recorder.m_painted, QRegion(entered) + origin);
    m_view.removeEventFilter(&recorder);
}

TEST_F(BoardLook, TheFittedBoardScalesToTheViewAndItsPixelsMapToItsPoints)
{
    struct Case
    {
        QSize view;
        int nSpacing;
        QPoint origin;
        QRect nearClock; // with the board not turned
    };
    const Case kCases[] = {
        // The fixed board's room: the fixed spacing, two pixels in.
        {{584, 500}, 48, {2, 2}, {466, 370, 100, 30}},
        {{1200, 1000}, 96, {20, 4}, {20 + 864 + 64, 4 + 7 * 96 + 64, 200, 60}},
        // Narrow and tall: as wide as the view, centred top to bottom.
        {{400, 900}, 33, {1, 279}, {1 + 297 + 22, 279 + 7 * 33 + 22, 68, 20}},
    };
    m_view.show(); // a hidden widget hears of its resizes only once shown
    TurnOn(&BoardAids::bFitBoardToWindow);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.view.width()) + "x" + std::to_string(c.view.height()));
        m_view.resize(c.view);
        const CBoardGeometry& g = m_view.Geometry();
        ASSERT_EQ(g.m_nSpacingX, c.nSpacing);
        EXPECT_EQ(QPoint(g.m_nOriginX, g.m_nOriginY), c.origin);
        EXPECT_EQ(m_view.NearClock()->geometry(), c.nearClock);
        const int s = c.nSpacing;
        const int nMargin = s * 2 / 3;
        // Every point's cell, edges included and excluded as on the fixed board.
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 10; ++y) {
                const QPoint centre(
                    c.origin.x() + nMargin + x * s, c.origin.y() + nMargin + (9 - y) * s);
                ASSERT_EQ(QPoint(m_view.FileToX(x), m_view.RankToY(y)), centre);
                for (const QPoint& d :
                    {QPoint(0, 0), QPoint(-s / 2, -s / 2), QPoint(s - s / 2 - 1, s - s / 2 - 1)}) {
                    int px = -1;
                    int py = -1;
                    ASSERT_TRUE(
                        m_view.PointFromPixel(centre.x() + d.x(), centre.y() + d.y(), &px, &py));
                    ASSERT_EQ(QPoint(px, py), QPoint(x, y)) << d.x() << "," << d.y();
                }
            }
        }
        int px = 0;
        int py = 0;
        EXPECT_FALSE(
            m_view.PointFromPixel(m_view.FileToX(8) + s - s / 2, m_view.RankToY(0), &px, &py));
        EXPECT_FALSE(
            m_view.PointFromPixel(m_view.FileToX(4), m_view.RankToY(0) + s - s / 2, &px, &py));

        for (const qreal dScale : kScales) {
            SCOPED_TRACE("scale " + std::to_string(dScale));
            const QImage image = Render(dScale);
            // The device pixel at the middle of the view's pixel.
            const auto pixel = [&](int x, int y) {
                return image.pixel(qFloor((x + 0.5) * dScale), qFloor((y + 0.5) * dScale));
            };
            // Rank 1's line between files 0 and 1: black on its own row only.
            const int nLineX = m_view.FileToX(0) + s / 2;
            EXPECT_EQ(pixel(nLineX, m_view.RankToY(1)) & RGB_MASK, 0u);
            EXPECT_TRUE(IsPaper(pixel(nLineX, m_view.RankToY(1) - 2)));
            EXPECT_TRUE(IsPaper(pixel(nLineX, m_view.RankToY(1) + 2)));
            if (dScale != 1.5) {
                // On whole device pixels: as many device rows as the scale.
                const int nRow = qRound(m_view.RankToY(1) * dScale);
                const int nColumn = qRound(nLineX * dScale);
                for (int j = -2; j <= qRound(dScale) + 1; ++j)
                    EXPECT_EQ((image.pixel(nColumn, nRow + j) & RGB_MASK) == 0,
                        j >= 0 && j < qRound(dScale))
                        << j;
            }
            // The red general's picture as large as the pieces of this spacing: its ring at
            // the edge of a square of three quarters of a spacing, paper beyond it.
            const int nPiece = s * 3 / 4;
            const int nRow = m_view.RankToY(0) - nPiece / 4;
            EXPECT_FALSE(IsPaper(pixel(m_view.FileToX(4) + nPiece / 2 - 2, m_view.RankToY(0))));
            EXPECT_TRUE(IsPaper(pixel(m_view.FileToX(4) - nPiece / 2 - 2, nRow)));
        }
    }
    // Off: the fixed board again, where it stood.
    m_view.resize(584, 500);
    TurnOn(&BoardAids::bFitBoardToWindow, 0);
    const CBoardGeometry& g = m_view.Geometry();
    EXPECT_EQ(g.m_nSpacingX, 48);
    EXPECT_EQ(QPoint(g.m_nOriginX, g.m_nOriginY), QPoint(0, 0));
    EXPECT_EQ(g.m_nPieceSize, 36);
}

TEST_F(BoardLook, EachItemTurnedOnAndOffAgainLeavesEveryPixel)
{
    m_view.show();
    m_doc.PickAt(1, 2);
    for (const auto pbItem :
        {&BoardAids::bBoardLabels, &BoardAids::bDragThePiece, &BoardAids::bFitBoardToWindow}) {
        for (const qreal dScale : kScales) {
            const QImage before = Render(dScale);
            TurnOn(pbItem);
            m_view.resize(700, 600);
            m_view.resize(584, 500);
            TurnOn(pbItem, 0);
            EXPECT_EQ(Render(dScale), before) << dScale;
        }
    }
}
