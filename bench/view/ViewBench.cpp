// Painting the board with 32 pieces at spacing 48 into an image, next to a floor: the same
// grid lines and 32 ready-made piece pixmaps drawn bare with QPainter; the repaint of one
// move with every playing aid off and with all of them on; a drag step with Drag the Piece off
// and on beside its floor; and a resize step with Fit Board to Window.
#include "resources/ResourcePaths.h"
#include "tests/support/PaintRecorder.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr QSize kViewSize(584, 500);

// Board lines and marker corners as one list of segments, at spacing 48.
std::vector<QLine> ThinLines(const CChessView& view)
{
    auto p = [&](int x, int y) { return QPoint(view.FileToX(x), view.RankToY(y)); };
    std::vector<QLine> lines;
    for (const int r : {1, 2, 3, 6, 7, 8})
        lines.emplace_back(p(0, r), p(8, r));
    for (int f = 1; f <= 7; ++f) {
        lines.emplace_back(p(f, 9), p(f, 5));
        lines.emplace_back(p(f, 4), p(f, 0));
    }
    lines.emplace_back(p(3, 0), p(5, 2));
    lines.emplace_back(p(5, 0), p(3, 2));
    lines.emplace_back(p(3, 7), p(5, 9));
    lines.emplace_back(p(5, 7), p(3, 9));
    const int markers[][2] = {{0, 3}, {0, 6}, {1, 2}, {1, 7}, {2, 3}, {2, 6}, {4, 3}, {4, 6},
        {6, 3}, {6, 6}, {7, 2}, {7, 7}, {8, 3}, {8, 6}};
    for (const auto& m : markers) {
        const QPoint c = p(m[0], m[1]);
        for (const int sx : {-1, 1}) {
            if ((sx < 0 && m[0] == 0) || (sx > 0 && m[0] == 8))
                continue;
            for (const int sy : {-1, 1}) {
                const QPoint corner = c + QPoint(sx * 3, sy * 3);
                lines.emplace_back(corner, corner + QPoint(0, sy * 9));
                lines.emplace_back(corner, corner + QPoint(sx * 9, 0));
            }
        }
    }
    return lines;
}

struct CBoardFixture
{
    CBoardFixture()
    {
        m_doc.StartGame();
        m_view.resize(kViewSize);
    }
    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
    QImage m_image{kViewSize, QImage::Format_ARGB32_Premultiplied};
    QColor m_background = m_view.palette().color(QPalette::Base);
};

// The view's own drawing on an erased image, clipped to `clip` like a paint event.
void PaintView(CBoardFixture& f, const QRegion& clip)
{
    QPainter painter(&f.m_image);
    painter.setClipRegion(clip);
    painter.fillRect(clip.boundingRect(), f.m_background);
    f.m_view.OnDraw(painter, clip);
}

void BM_ViewRepaint(benchmark::State& state)
{
    CBoardFixture f;
    const QRegion all(f.m_view.rect());
    for (auto _ : state) {
        PaintView(f, all);
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}
BENCHMARK(BM_ViewRepaint)->Unit(benchmark::kMicrosecond);

// The same through QWidget::render, with the widget machinery's own overhead.
void BM_ViewRender(benchmark::State& state)
{
    CBoardFixture f;
    for (auto _ : state) {
        f.m_view.render(&f.m_image);
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}
BENCHMARK(BM_ViewRender)->Unit(benchmark::kMicrosecond);

// What a move repaints: the 36 x 36 squares of its two points.
void BM_ViewRepaintAfterMove(benchmark::State& state)
{
    CBoardFixture f;
    const QRegion squares = QRegion(62, 446, 36, 36) + QRegion(110, 350, 36, 36);
    for (auto _ : state) {
        PaintView(f, squares);
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}
BENCHMARK(BM_ViewRepaintAfterMove)->Unit(benchmark::kMicrosecond);

// The red cannon's move from (1, 2) to (4, 2) made with the mouse on the shown view with
// `aids` on: the region the release has the view repaint (the move's squares and whatever
// marks it changed; the press's own repaint of the piece in hand comes before).
QRegion PlayMoveAndRecordRepaint(CBoardFixture& f, const BoardAids& aids)
{
    f.m_doc.SetView(&f.m_view);
    f.m_view.SetAids(aids);
    f.m_view.show();
    QApplication::processEvents();
    CPaintRecorder recorder;
    f.m_view.installEventFilter(&recorder);
    f.m_view.OnLButtonDown({f.m_view.FileToX(1), f.m_view.RankToY(2)});
    QApplication::processEvents();
    recorder.m_painted = {};
    f.m_view.OnLButtonUp({f.m_view.FileToX(4), f.m_view.RankToY(2)});
    QApplication::processEvents();
    f.m_view.removeEventFilter(&recorder);
    f.m_view.hide();
    return recorder.m_painted;
}

void RepaintMove(benchmark::State& state, const BoardAids& aids)
{
    CBoardFixture f;
    const QRegion region = PlayMoveAndRecordRepaint(f, aids);
    for (auto _ : state) {
        PaintView(f, region);
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
    int nArea = 0;
    for (const QRect& rect : region)
        nArea += rect.width() * rect.height();
    state.counters["squares"] = nArea / (36.0 * 36.0);
}

void BM_MoveRepaintAidsOff(benchmark::State& state)
{
    RepaintMove(state, {});
}
BENCHMARK(BM_MoveRepaintAidsOff)->Unit(benchmark::kMicrosecond);

void BM_MoveRepaintAllAidsOn(benchmark::State& state)
{
    RepaintMove(state, {1, 1, 1, 1, 1});
}
BENCHMARK(BM_MoveRepaintAllAidsOn)->Unit(benchmark::kMicrosecond);

// One step of a drag: the mouse moves by a few pixels, and the view repaints what that asks
// for. Without Drag the Piece nothing is repainted; with it the squares the picture leaves and
// enters.
void DragStep(benchmark::State& state, int bPicture)
{
    CBoardFixture f;
    BoardAids aids;
    aids.bDragThePiece = bPicture;
    f.m_view.SetAids(aids);
    f.m_view.OnLButtonDown({f.m_view.FileToX(1), f.m_view.RankToY(2)});
    int nStep = 0;
    for (auto _ : state) {
        const QRect left = f.m_view.Drag().PictureSquare();
        f.m_view.OnMouseMove(QPoint(100 + nStep % 200, 300 - nStep % 100));
        ++nStep;
        const QRegion region = QRegion(left) + f.m_view.Drag().PictureSquare();
        if (!region.isEmpty())
            PaintView(f, region);
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}

void BM_DragStepPictureOff(benchmark::State& state)
{
    DragStep(state, 0);
}
BENCHMARK(BM_DragStepPictureOff)->Unit(benchmark::kMicrosecond);

void BM_DragStepPictureOn(benchmark::State& state)
{
    DragStep(state, 1);
}
BENCHMARK(BM_DragStepPictureOn)->Unit(benchmark::kMicrosecond);

// The floor of a drag step: the two squares erased and one ready-made piece drawn.
void BM_DragStepFloor(benchmark::State& state)
{
    CBoardFixture f;
    const QImage strip(res::PIECES);
    const QImage cell = strip.copy(36 * 12, 0, 36, 36);
    QPixmap pixmap = QPixmap::fromImage(cell);
    pixmap.setMask(QBitmap::fromImage(cell.createMaskFromColor(qRgb(0, 255, 0), Qt::MaskOutColor)));
    int nStep = 0;
    for (auto _ : state) {
        const QPoint at(100 + nStep % 200, 300 - nStep % 100);
        ++nStep;
        QPainter painter(&f.m_image);
        painter.fillRect(QRect(at - QPoint(21, 21), QSize(42, 42)), f.m_background);
        painter.drawPixmap(at - QPoint(18, 18), pixmap);
        painter.end();
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}
BENCHMARK(BM_DragStepFloor)->Unit(benchmark::kMicrosecond);

// One step of resizing the frame with Fit Board to Window at `state.range(0)` tenths of a
// device pixel a pixel: the view takes a new size, fits the board to it and repaints it all.
void BM_FitResizeStep(benchmark::State& state)
{
    CBoardFixture f;
    const qreal dScale = qreal(state.range(0)) / 10;
    BoardAids aids;
    aids.bFitBoardToWindow = 1;
    f.m_view.SetAids(aids);
    f.m_view.show();
    QImage image((QSizeF(1100, 900) * dScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dScale);
    int nStep = 0;
    for (auto _ : state) {
        // A frame dragged larger a few pixels at a time, as a window manager reports it.
        f.m_view.resize(900 + 7 * (nStep % 25), 720 + 7 * (nStep % 25));
        ++nStep;
        QPainter painter(&image);
        const QRegion all(f.m_view.rect());
        painter.fillRect(f.m_view.rect(), f.m_background);
        f.m_view.OnDraw(painter, all);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FitResizeStep)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_FloorRepaint(benchmark::State& state)
{
    CBoardFixture f;
    const std::vector<QLine> thin = ThinLines(f.m_view);
    const QPoint c00(32, 464), c80(416, 464), c89(416, 32), c09(32, 32);
    const QPoint frame[] = {c00, c80, c89, c09, c00};
    const QLine banks[]
        = {{QPoint(32, 272), QPoint(416, 272)}, {QPoint(32, 224), QPoint(416, 224)}};
    std::vector<std::pair<QPoint, QPixmap>> pieces;
    const QImage strip(res::PIECES);
    IViewDocument::POSITION pos = f.m_doc.GetFirstPiecePosition();
    while (pos) {
        const CChessPiece* pPiece = f.m_doc.GetNextPiece(pos);
        const QImage cell = strip.copy(36 * pPiece->GetImageIndex(), 0, 36, 36);
        QPixmap pixmap = QPixmap::fromImage(cell);
        pixmap.setMask(
            QBitmap::fromImage(cell.createMaskFromColor(qRgb(0, 255, 0), Qt::MaskOutColor)));
        // Premultiplied alpha is the raster engine's fastest format to blend from.
        pieces.emplace_back(
            QPoint(f.m_view.FileToX(pPiece->m_nX) - 18, f.m_view.RankToY(pPiece->m_nY) - 18),
            QPixmap::fromImage(
                pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }
    for (auto _ : state) {
        QPainter painter(&f.m_image);
        painter.fillRect(f.m_image.rect(), f.m_background);
        // Lines along an axis as 1-pixel rectangles (whole spans), the diagonals as lines.
        painter.setPen(QPen(Qt::black, 1));
        for (const QLine& line : thin) {
            if (line.dx() == 0 || line.dy() == 0)
                painter.fillRect(QRect(line.p1(), line.p2()).normalized(), Qt::black);
            else
                painter.drawLine(line);
        }
        painter.setPen(QPen(Qt::black, 2));
        painter.drawPolyline(frame, 5);
        painter.drawLines(banks, 2);
        for (const auto& [at, pixmap] : pieces)
            painter.drawPixmap(at, pixmap);
        painter.end();
        benchmark::DoNotOptimize(f.m_image.constBits());
    }
}
BENCHMARK(BM_FloorRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
