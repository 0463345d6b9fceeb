#include "resources/ResourcePaths.h"
#include "tests/support/PaintRecorder.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QTranslator>
#include <QtMath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

// A view of the stand-in document rendered into images.
class ViewDraw : public ::testing::Test
{
protected:
    ViewDraw() { m_view.resize(584, 500); }

    void SetSpacing(int nSpacing) { m_view.SetSpacing(nSpacing); }

    // The view as drawn on a device with `nScale` device pixels a pixel.
    QImage Render(qreal nScale = 1)
    {
        QImage image((QSizeF(m_view.size()) * nScale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(nScale);
        image.fill(Qt::gray);
        m_view.render(&image);
        return image;
    }

    // Every piece's cell of `strip` appears on its point in `withPieces`, except where the
    // strip has its green key: there `board` (the same paint without pieces) shows through.
    void ExpectPiecesOver(
        const QImage& board, const QImage& withPieces, const QImage& strip, int nScale)
    {
        const int s = 36 * nScale;
        ASSERT_EQ(strip.size(), QSize(14 * s, s));
        int nKeyPixels = 0;
        for (int nPiece = 0; nPiece < m_doc.m_pGame->m_pieces.GetCount(); ++nPiece) {
            const CChessPiece* pPiece = m_doc.m_pGame->m_pieces.GetAt(nPiece);
            const int dx = (m_view.FileToX(pPiece->m_nX) - 18) * nScale;
            const int dy = (m_view.RankToY(pPiece->m_nY) - 18) * nScale;
            const int sx = s * pPiece->GetImageIndex();
            for (int j = 0; j < s; ++j) {
                for (int i = 0; i < s; ++i) {
                    const QRgb source = strip.pixel(sx + i, j) & RGB_MASK;
                    const bool bKey = source == (qRgb(0, 255, 0) & RGB_MASK);
                    nKeyPixels += bKey;
                    const QRgb expected = bKey ? board.pixel(dx + i, dy + j) : source;
                    if ((withPieces.pixel(dx + i, dy + j) & RGB_MASK) != (expected & RGB_MASK)) {
                        ADD_FAILURE() << "piece " << nPiece << " pixel " << i << "," << j;
                        return;
                    }
                }
            }
        }
        EXPECT_GT(nKeyPixels, 32 * 4 * 20 * nScale * nScale) << "every cell has keyed corners";
    }

    bool IsBlack(const QImage& image, int x, int y) const
    {
        return (image.pixel(x, y) & RGB_MASK) == 0;
    }
    // The light background the board keeps whatever the theme.
    static bool IsBackground(const QImage& image, int x, int y)
    {
        return (image.pixel(x, y) & RGB_MASK) == (qRgb(255, 255, 255) & RGB_MASK);
    }

    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

struct PixelExpectation
{
    const char* what;
    int x, y;
    bool bBlack;
};

void ExpectPixels(const QImage& image, std::initializer_list<PixelExpectation> pixels)
{
    for (const PixelExpectation& p : pixels) {
        SCOPED_TRACE(
            std::string(p.what) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ((image.pixel(p.x, p.y) & RGB_MASK) == 0, p.bBlack);
    }
}

} // namespace

TEST_F(ViewDraw, GridAtSpacing48)
{
    const QImage image = Render();
    ExpectPixels(image,
        {
            {"rank 8", 100, 80, true},
            {"rank 1", 400, 416, true},
            {"between lines", 100, 100, false},
            {"file 1 above the river", 80, 200, true},
            {"file 1 in the river", 80, 248, false},
            {"file 7 in the river", 368, 248, false},
            {"file 7 below the river", 368, 300, true},
            {"file 0 across the river", 32, 248, true},
            {"file 8 across the river", 416, 248, true},
            {"bottom frame", 300, 464, true},
            {"top frame", 300, 32, true},
            {"river bank rank 4", 200, 272, true},
            {"river bank rank 5", 200, 224, true},
            {"near palace diagonal up", 200, 440, true},
            {"near palace diagonal down", 248, 440, true},
            {"far palace diagonal down", 200, 56, true},
            {"far palace diagonal up", 248, 56, true},
            {"no diagonal outside the palace", 296, 440, false},
            {"no diagonal outside the far palace", 152, 56, false},
            // Marker at (1, 2), centre (80, 368): corners 3 px off the centre, arms to 12 px.
            {"marker upper left", 77, 360, true},
            {"marker upper left arm", 70, 365, true},
            {"marker lower right", 83, 376, true},
            {"marker lower right arm", 90, 371, true},
            {"marker leaves the centre's corner clear", 78, 366, false},
            // Edge files: one pair of corners only.
            {"marker (0,3) right pair", 35, 310, true},
            {"marker (0,3) no left pair", 29, 310, false},
            {"marker (8,6) left pair", 413, 166, true},
            {"marker (8,6) no right pair", 419, 166, false},
            {"beyond the board", 450, 300, false},
        });
    EXPECT_TRUE(IsBackground(image, 100, 100)) << "the window colour behind the board";
}

TEST_F(ViewDraw, GridAtSpacing36)
{
    SetSpacing(36);
    const QImage image = Render();
    ExpectPixels(image,
        {
            {"rank 8", 100, 68, true},
            {"file 1 above the river", 68, 150, true},
            {"file 1 in the river", 68, 194, false},
            {"file 0 across the river", 32, 194, true},
            {"bottom frame", 300, 356, true},
            {"right frame", 320, 300, true},
            {"near palace diagonal", 158, 338, true},
            // Marker at (1, 2), centre (68, 284): corners 2 px off, arms to 9 px.
            {"marker upper left", 66, 278, true},
            {"marker upper left arm", 60, 282, true},
            {"marker (0,3) no left pair", 29, 244, false},
        });
}

TEST_F(ViewDraw, MarkerArmsLeaveOutTheirLastPixelAndTheFrameHasFourWholeCorners)
{
    for (const int nSpacing : {48, 36}) {
        SCOPED_TRACE(nSpacing);
        SetSpacing(nSpacing);
        const QImage image = Render();
        const int a = nSpacing / 16;
        const int c = nSpacing / 4;
        const int d = nSpacing / 4;
        // Marker at (1, 2): each corner's arms run from d to a and from a to c less one pixel.
        const int X = m_view.FileToX(1);
        const int Y = m_view.RankToY(2);
        for (const int sx : {-1, 1}) {
            for (const int sy : {-1, 1}) {
                SCOPED_TRACE(std::to_string(sx) + "," + std::to_string(sy));
                ExpectPixels(image,
                    {
                        {"upright arm's end", X + sx * a, Y + sy * d, true},
                        {"beyond the upright arm", X + sx * a, Y + sy * (d + 1), false},
                        {"corner", X + sx * a, Y + sy * a, true},
                        {"last pixel of the arm", X + sx * (c - 1), Y + sy * a, true},
                        {"left out", X + sx * c, Y + sy * a, false},
                    });
            }
        }
        // The 2-pixel frame covers its line and the row or column outside it, corners too.
        const int L = m_view.FileToX(0);
        const int R = m_view.FileToX(8);
        const int T = m_view.RankToY(9);
        const int B = m_view.RankToY(0);
        for (const auto& [x, y] : {std::pair{L, T}, {R, T}, {L, B}, {R, B}}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            for (const int dx : {-1, 0}) {
                for (const int dy : {-1, 0})
                    EXPECT_TRUE(IsBlack(image, x + dx, y + dy)) << dx << "," << dy;
            }
            EXPECT_FALSE(IsBlack(image, x + (x == L ? -2 : 1), y + (y == T ? -2 : 1)));
        }
    }
}

TEST_F(ViewDraw, ADarkThemeLeavesTheBoardAndTheClocksLight)
{
    const QPalette previous = QApplication::palette();
    QPalette dark = previous;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(30, 30, 30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    // Before the view exists and while it does, as a theme that changes at run time.
    QApplication::setPalette(dark);
    CStandInDocument doc;
    CChessView view(&doc, nullptr);
    view.resize(584, 500);
    view.OnInitialUpdate();
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    doc.StartGame();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    const QImage clock = view.NearClock()->grab().toImage();
    QApplication::setPalette(previous);

    EXPECT_TRUE(IsBackground(image, 100, 100)) << "between the lines";
    EXPECT_TRUE(IsBackground(image, 14, 446)) << "the corner of a piece's cell";
    EXPECT_TRUE(IsBackground(image, 500, 300)) << "beside the board";
    EXPECT_TRUE(IsBlack(image, 100, 80)) << "a line";
    // The clock: white inside, black count and frame.
    EXPECT_EQ(clock.pixel(50, 4) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);
    EXPECT_EQ(clock.pixel(0, 0) & RGB_MASK, 0u);
    int nInk = 0;
    for (int y = 7; y < 29; ++y) {
        for (int x = 20; x < 90; ++x)
            nInk += qGray(clock.pixel(x, y)) < 100;
    }
    EXPECT_GT(nInk, 20) << "the count in dark ink";
}

namespace {

// Scales at which pieces must stay clean.
class ViewScale : public ViewDraw, public ::testing::WithParamInterface<qreal>
{
};

// How much ink of `colour` pixel `rgb` carries: 0 for white, 255 for the pure colour.
int InkOf(QRgb rgb, bool bRed)
{
    return 255 - (bRed ? qGreen(rgb) : qGray(rgb));
}

} // namespace

TEST_P(ViewScale, EveryRingIsAnUnbrokenCircle)
{
    const qreal r = GetParam();
    m_doc.StartGame();
    const QImage image = Render(r);
    // Screens of one and a half device pixels a pixel and more get the double-density
    // pictures, which carry a thin inner ring as well.
    const bool bInnerRing = r >= 1.5;
    for (int nPiece = 0; nPiece < m_doc.m_pGame->m_pieces.GetCount(); ++nPiece) {
        const CChessPiece* pPiece = m_doc.m_pGame->m_pieces.GetAt(nPiece);
        const bool bRed = pPiece->GetImageIndex() >= 7;
        const QPointF centre(m_view.FileToX(pPiece->m_nX) * r, m_view.RankToY(pPiece->m_nY) * r);
        // The strongest ink along a ray between two radii (in pixels of the view).
        auto inkBetween = [&](qreal nAngle, qreal nFrom, qreal nTo) {
            int nMost = 0;
            for (qreal q = nFrom * r; q <= nTo * r; q += 0.25) {
                const QPointF p = centre + q * QPointF(qCos(nAngle), qSin(nAngle));
                nMost = std::max(nMost, InkOf(image.pixel(qFloor(p.x()), qFloor(p.y())), bRed));
            }
            return nMost;
        };
        for (int nStep = 0; nStep < 360; ++nStep) {
            const qreal nAngle = nStep * M_PI / 180;
            if (inkBetween(nAngle, 15.75, 17.5) < 160) {
                ADD_FAILURE() << "piece " << nPiece << ": outer ring broken at " << nStep << " deg";
                break;
            }
            if (bInnerRing && inkBetween(nAngle, 14.0, 15.25) < 64) {
                ADD_FAILURE() << "piece " << nPiece << ": inner ring broken at " << nStep << " deg";
                break;
            }
        }
    }
    // The key shows the board, and no pure green is left anywhere.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == (qRgb(0, 255, 0) & RGB_MASK)) {
                ADD_FAILURE() << "green at " << x << "," << y;
                return;
            }
        }
    }
    EXPECT_TRUE(IsBackground(image, qRound(14.5 * r), qRound(446.5 * r)));
}

INSTANTIATE_TEST_SUITE_P(Scales, ViewScale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0),
    [](const auto& row) { return "x" + std::to_string(qRound(row.param * 100)); });

TEST_F(ViewDraw, PiecesAreTheirCellsWithTheKeyShowingTheBoard)
{
    const QImage board = Render();
    m_doc.StartGame();
    ASSERT_EQ(m_view.Pieces(), QImage(res::PIECES));
    ExpectPiecesOver(board, Render(), QImage(res::PIECES), 1);
    // The red chariot at (0, 0) starts at (14, 446): its corner is the background.
    const QImage withPieces = Render();
    EXPECT_TRUE(IsBackground(withPieces, 14, 446));
    EXPECT_FALSE(IsBackground(withPieces, 32, 464));
}

TEST_F(ViewDraw, DoubleDensityScreensGetTheDoubleDensityStrip)
{
    const QImage board = Render(2);
    m_doc.StartGame();
    ExpectPiecesOver(board, Render(2), QImage(res::PIECES_2X), 2);
}

TEST_F(ViewDraw, StripStaysAsLoadedAfterManyPaints)
{
    m_doc.StartGame();
    for (int i = 0; i < 20; ++i)
        Render();
    EXPECT_EQ(m_view.Pieces(), QImage(res::PIECES));
}

TEST_F(ViewDraw, WithoutAGameOnlyTheGridIsDrawn)
{
    const QImage image = Render();
    EXPECT_TRUE(IsBackground(image, 22, 454)) << "no piece at (0, 0)";
}

namespace {

// A shown view, so that repaint requests turn into paint events.
class ViewRepaint : public ViewDraw
{
protected:
    ViewRepaint()
    {
        m_view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_view.OnInitialUpdate();
        m_doc.StartGame();
        QApplication::processEvents();
        m_view.installEventFilter(&m_recorder);
    }

    QRegion PaintedNow()
    {
        QApplication::processEvents();
        const QRegion painted = m_recorder.m_painted;
        m_recorder.m_painted = {};
        return painted;
    }

    CPaintRecorder m_recorder;
};

} // namespace

TEST_F(ViewRepaint, InvalidatePointMarksTheSquareAroundThePoint)
{
    m_view.InvalidatePoint(4, 0, 36);
    EXPECT_EQ(PaintedNow(), QRegion(206, 446, 36, 36));
}

TEST_F(ViewRepaint, AMoveRepaintsOnlyItsTwoSquaresAndSelectingNothing)
{
    m_doc.PickAt(1, 0); // red horse
    EXPECT_TRUE(PaintedNow().isEmpty());
    m_doc.DropAt(2, 2);
    ASSERT_EQ(m_doc.PieceAt(2, 2)->GetImageIndex(), 10);
    EXPECT_EQ(PaintedNow(), QRegion(62, 446, 36, 36) + QRegion(110, 350, 36, 36));
}

TEST_F(ViewRepaint, ClockTicksDoNotRepaintTheBoard)
{
    m_view.SwitchClocks(1);
    m_view.NearClock()->SetTime(0, 0, 5);
    m_view.FarClock()->Stop();
    EXPECT_TRUE(PaintedNow().isEmpty());
}

TEST_F(ViewRepaint, DocumentUpdateRepaintsEverything)
{
    m_view.OnUpdate();
    // The clocks paint all of their own pixels, so the board under them is left alone.
    EXPECT_EQ(PaintedNow(),
        QRegion(m_view.rect()) - m_view.FarClock()->geometry() - m_view.NearClock()->geometry());
}

namespace {

// A paint device that draws nothing and counts the slanting lines painted on it.
class CLineCounter final : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    int Slanting() const { return m_engine.m_nSlanting; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 584;
        case PdmHeight:
            return 500;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class CEngine final : public QPaintEngine
    {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawEllipse(const QRectF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawLines(const QLineF* pLines, int nCount) override
        {
            for (int i = 0; i < nCount; ++i)
                m_nSlanting += pLines[i].dx() != 0 && pLines[i].dy() != 0;
        }
        void drawLines(const QLine* pLines, int nCount) override
        {
            for (int i = 0; i < nCount; ++i)
                m_nSlanting += pLines[i].dx() != 0 && pLines[i].dy() != 0;
        }
        Type type() const override { return User; }
        int m_nSlanting = 0;
    };
    mutable CEngine m_engine;
};

struct RepaintCase
{
    const char* name;
    QRegion region;
    int nDiagonals; // stretches of the palaces' diagonals drawn for that region
};

void PrintTo(const RepaintCase& c, std::ostream* os)
{
    *os << c.name;
}

class PartialRepaint : public ViewDraw, public ::testing::WithParamInterface<RepaintCase>
{
};

} // namespace

// A repaint draws in its rectangles what a whole paint draws there, the palace diagonals only in
// their stretches across them.
TEST_P(PartialRepaint, DrawsInItsRectanglesWhatAWholePaintDrawsThere)
{
    const RepaintCase& c = GetParam();
    m_doc.StartGame();
    m_doc.SetView(&m_view);
    m_view.SetAids({1, 1, 1, 0, 1});
    m_doc.PickAt(1, 2);
    m_doc.DropAt(4, 2); // the cannon's move, its ends bracketed, the marker at (1, 2) bare
    CLineCounter counter;
    {
        QPainter painter(&counter);
        m_view.OnDraw(painter, c.region);
    }
    EXPECT_EQ(counter.Slanting(), c.nDiagonals);

    const QImage whole = Render();
    QImage part(m_view.size(), QImage::Format_RGB32);
    part.fill(Qt::gray);
    {
        QPainter painter(&part);
        painter.setClipRegion(c.region);
        painter.fillRect(m_view.rect(), Qt::white);
        m_view.OnDraw(painter, c.region);
    }
    for (const QRect& rect : c.region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
        }
    }
}

// At spacing 48 red's palace spans (176, 368) to (272, 464), black's (176, 32) to (272, 128).
INSTANTIATE_TEST_SUITE_P(Repaints, PartialRepaint,
    ::testing::Values(RepaintCase{"WholeView", QRegion(0, 0, 584, 500), 4},
        RepaintCase{
            "AMoveOutsideThePalaces", QRegion(62, 446, 36, 36) + QRegion(110, 350, 36, 36), 0},
        RepaintCase{"RedPalaceCentre", QRegion(206, 398, 36, 36), 2},
        RepaintCase{"BlackPalaceCorner", QRegion(254, 110, 36, 36), 1},
        RepaintCase{"BothPalaceCentres", QRegion(206, 62, 36, 36) + QRegion(206, 398, 36, 36), 4},
        RepaintCase{"FirstPixelOfADiagonal", QRegion(176, 464, 1, 1), 1},
        RepaintCase{"LastPixelOfADiagonal", QRegion(271, 369, 1, 1), 1},
        RepaintCase{"InsideThePalaceOffItsDiagonals", QRegion(206, 350, 36, 36), 0},
        RepaintCase{"JustBesideThePalace", QRegion(274, 369, 30, 30), 0},
        // The marker at (1, 2) has its arms' ends 11 pixels off its centre (80, 368).
        RepaintCase{"AMarkersArmEnd", QRegion(89, 370, 3, 3), 0},
        // The cannon at (4, 2): its cell from (206, 350) to (241, 385), bracketed.
        RepaintCase{"ABracketsCorner", QRegion(204, 348, 3, 3), 0},
        RepaintCase{"APiecesRing", QRegion(241, 366, 3, 4), 0}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

// The catalog's word for the notation's characters, as Traditional Chinese writes them.
class CTraditionalNotation final : public QTranslator
{
public:
    QString translate(const char* szContext, const char* szSource, const char*, int) const override
    {
        if (qstrcmp(szContext, "Notation") != 0)
            return {};
        const QString strSource = QString::fromUtf8(szSource);
        for (const auto& [simplified, traditional] : {std::pair{"帅", "帥"}, {"将", "將"},
                 {"马", "馬"}, {"车", "車"}, {"进", "進"}, {"后", "後"}}) {
            if (strSource == QString::fromUtf8(simplified))
                return QString::fromUtf8(traditional);
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct ScriptCase
{
    const char* name;
    bool bTraditional;
    int nScale;
    const char* strip;
};

class ViewScript : public ViewDraw, public ::testing::WithParamInterface<ScriptCase>
{
};

} // namespace

// The pieces carry the characters of the script the move list writes: Traditional ones under a
// Traditional catalog, at every density.
TEST_P(ViewScript, PiecesAreDrawnFromTheStripOfTheScript)
{
    const ScriptCase& c = GetParam();
    // Taken out again as it goes.
    CTraditionalNotation traditional;
    if (c.bTraditional) {
        ASSERT_TRUE(QCoreApplication::installTranslator(&traditional));
    }
    const QImage board = Render(c.nScale);
    m_doc.StartGame();
    ExpectPiecesOver(board, Render(c.nScale), QImage(c.strip), c.nScale);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ViewScript,
    ::testing::Values(ScriptCase{"Simplified", false, 1, res::PIECES},
        ScriptCase{"SimplifiedDouble", false, 2, res::PIECES_2X},
        ScriptCase{"Traditional", true, 1, res::PIECES_TRADITIONAL},
        ScriptCase{"TraditionalDouble", true, 2, res::PIECES_TRADITIONAL_2X}),
    [](const auto& row) { return std::string(row.param.name); });
