#include "ChessView.h"

#include "Clock.h"
#include "ViewFrame.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/core/ResourceIds.h"
#include "resources/ResourcePaths.h"
#include "rules/ChessPiece.h"
#include "session/ViewDocument.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <array>

namespace {

constexpr QRgb kKeyColour = qRgb(0, 255, 0);

// The strip with every pure-green pixel fully transparent; the other pixels unchanged.
QPixmap KeyedPixmap(const QImage& strip, qreal nDevicePixelRatio)
{
    if (strip.isNull())
        return {};
    QImage keyed = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((pLine[x] & RGB_MASK) == (kKeyColour & RGB_MASK))
                pLine[x] = qRgba(0, 0, 0, 0);
        }
    }
    QPixmap pixmap = QPixmap::fromImage(keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    pixmap.setDevicePixelRatio(nDevicePixelRatio);
    return pixmap;
}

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

// Device pixels per pixel of what `painter` paints on. The engine's device is the real target
// also when the view is rendered into an image.
qreal TargetPixelRatio(const QPainter& painter)
{
    const QPaintEngine* pEngine = painter.paintEngine();
    const QPaintDevice* pTarget = pEngine ? pEngine->paintDevice() : painter.device();
    return pTarget->devicePixelRatioF();
}

// The pixel under the pointer (positions may be fractional on scaled screens).
QPoint PixelOf(const QMouseEvent* pEvent)
{
    const QPointF position = pEvent->position();
    return {qFloor(position.x()), qFloor(position.y())};
}

// The soldiers' and cannons' starting points, which carry a marker.
constexpr std::array<std::array<int, 2>, 14> kMarkerPoints{{{0, 3}, {0, 6}, {1, 2}, {1, 7}, {2, 3},
    {2, 6}, {4, 3}, {4, 6}, {6, 3}, {6, 6}, {7, 2}, {7, 7}, {8, 3}, {8, 6}}};

} // namespace

CChessView::CChessView(IViewDocument* pDocument, const int* pbBeep, QWidget* pParent)
    : QWidget(pParent)
    , m_pDocument(pDocument)
    , m_pbBeep(pbBeep)
{
    // The background is the system window colour, erased before every paint.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

CChessView::~CChessView() = default;

void CChessView::OnInitialUpdate()
{
    update();

    const QSize screen = GetPrimaryScreenSize();
    const bool bSmallScreen = screen == QSize(640, 480) || screen == QSize(800, 600);
    m_nSpacingX = m_nSpacingY = bSmallScreen ? 36 : 48;

    // Made once: later updates leave the clocks where the first one put them.
    if (!m_pFarClock) {
        m_pFarClock = new CClock(ids::CLOCK_TIMER_ID, m_pbBeep, this);
        m_pFarClock->setGeometry(FileToX(9), RankToY(7), kClockWidth, kClockHeight);
        m_pFarClock->show();
        m_pNearClock = new CClock(ids::CLOCK_TIMER_ID, m_pbBeep, this);
        m_pNearClock->setGeometry(FileToX(9), RankToY(2), kClockWidth, kClockHeight);
        m_pNearClock->show();
    }

    m_pDocument->SetView(this);
    m_pFarClock->SetTime(0, 0, 0);
    m_pNearClock->SetTime(0, 0, 0);
    m_pDocument->NewGame();

    const bool bBorderKnown = PlaceFrame();
    // Under a window manager the border of a frame that was never shown is known only once it
    // is; until then the size above is that of the inside.
    QWidget* pFrame = window();
    if (pFrame != this && !bBorderKnown && !pFrame->isVisible() && !m_bPlaceWhenBorderKnown) {
        m_bPlaceWhenBorderKnown = true;
        pFrame->installEventFilter(this);
    }
}

bool CChessView::PlaceFrame()
{
    QWidget* pFrame = window();
    const QSize screen = GetPrimaryScreenSize();
    const QSize outer = FrameSize();
    // resize() sets the inside of a top-level window; move() places its outer frame.
    const QSize decoration = pFrame->frameGeometry().size() - pFrame->geometry().size();
    pFrame->move(0, 0);
    pFrame->resize(outer - decoration);
    pFrame->move(CentredEdge(screen.width() / 2, outer.width(), screen.width()),
        CentredEdge(screen.height() / 2, outer.height(), screen.height()));
    return !decoration.isNull();
}

bool CChessView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The border arrives with no event of its own; any event of the frame after it shows it.
    QWidget* pFrame = window();
    if (m_bPlaceWhenBorderKnown && pWatched == pFrame
        && pFrame->frameGeometry().size() != pFrame->geometry().size()) {
        m_bPlaceWhenBorderKnown = false;
        pFrame->removeEventFilter(this);
        // Not from inside whatever event this is (a paint, say): once it has been handled.
        QMetaObject::invokeMethod(
            this, [this] { PlaceFrame(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

QSize CChessView::FrameSize() const
{
    return {9 * m_nSpacingX + 152, 10 * m_nSpacingY + 152};
}

void CChessView::InvalidatePoint(int x, int y, int nSize)
{
    update(FileToX(x) - nSize / 2, RankToY(y) - nSize / 2, nSize, nSize);
}

void CChessView::SwitchClocks(int nNearSideToMove)
{
    if (!m_pFarClock)
        return;
    if (nNearSideToMove) {
        m_pNearClock->Start();
        m_pFarClock->Stop();
    } else {
        m_pFarClock->Start();
        m_pNearClock->Stop();
    }
}

void CChessView::ResetClocks()
{
    if (!m_pFarClock)
        return;
    m_pFarClock->Stop();
    m_pFarClock->SetTime(0, 0, 0);
    m_pNearClock->Stop();
    m_pNearClock->SetTime(0, 0, 0);
}

void CChessView::OnUpdate()
{
    update();
}

void CChessView::SetMessageText(std::string_view text)
{
    if (auto* pFrame = dynamic_cast<IViewFrame*>(window()))
        pFrame->SetMessageText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void CChessView::OnMovePiece()
{
    m_pDocument->EnterMove();
}

int CChessView::PointFromPixel(int px, int py, int* x, int* y) const
{
    // Integer division truncates toward zero, so the file-0 and rank-9 cells reach one
    // spacing less a pixel further out; only a captured mouse reports such pixels.
    *x = (px + m_nSpacingX / 2 - kMargin) / m_nSpacingX;
    *y = (kMargin - m_nSpacingY / 2 - py) / m_nSpacingY + 9;
    return *x >= 0 && *x <= 8 && *y >= 0 && *y <= 9;
}

void CChessView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void CChessView::OnDraw(QPainter& painter)
{
    LoadStrips(painter);
    painter.save();
    DrawBoard(painter);
    DrawPieces(painter);
    painter.restore();
}

void CChessView::Line(QPainter& painter, int x0, int y0, int x1, int y1) const
{
    ThinLine(painter, {FileToX(x0), RankToY(y0)}, {FileToX(x1), RankToY(y1)});
}

void CChessView::ThinLine(QPainter& painter, QPoint from, QPoint to)
{
    // The raster engine plots 1-pixel lines pixel by pixel but fills rectangles in whole
    // spans; a line along an axis is the 1-pixel rectangle between its end points.
    if (from.x() == to.x() || from.y() == to.y())
        painter.fillRect(QRect(from, to).normalized(), Qt::black);
    else
        painter.drawLine(from, to);
}

void CChessView::DrawBoard(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 1));
    for (const int r : {1, 2, 3, 6, 7, 8})
        Line(painter, 0, r, 8, r);
    // The inner files stop at the river.
    for (int f = 1; f <= 7; ++f) {
        Line(painter, f, 9, f, 5);
        Line(painter, f, 4, f, 0);
    }
    Line(painter, 3, 0, 5, 2);
    Line(painter, 5, 0, 3, 2);
    Line(painter, 3, 7, 5, 9);
    Line(painter, 5, 7, 3, 9);
    for (const auto& [x, y] : kMarkerPoints)
        DrawMarker(painter, x, y);

    painter.setPen(QPen(Qt::black, 2));
    const std::array<QPoint, 5> frame{QPoint(FileToX(0), RankToY(0)),
        QPoint(FileToX(8), RankToY(0)), QPoint(FileToX(8), RankToY(9)),
        QPoint(FileToX(0), RankToY(9)), QPoint(FileToX(0), RankToY(0))};
    painter.drawPolyline(frame.data(), static_cast<int>(frame.size()));
    painter.drawLine(FileToX(0), RankToY(4), FileToX(8), RankToY(4));
    painter.drawLine(FileToX(0), RankToY(5), FileToX(8), RankToY(5));
}

void CChessView::DrawMarker(QPainter& painter, int x, int y) const
{
    const int X = FileToX(x);
    const int Y = RankToY(y);
    const int a = m_nSpacingX / 16;
    const int c = m_nSpacingX / 4;
    const int b = m_nSpacingY / 16;
    const int d = m_nSpacingY / 4;
    // One pair of corners on each side of the point that has a neighbour on the board.
    for (const int nSign : {-1, 1}) {
        if ((nSign < 0 && x == 0) || (nSign > 0 && x == 8))
            continue;
        const std::array<QPoint, 3> upper{QPoint(X + nSign * a, Y - d),
            QPoint(X + nSign * a, Y - b), QPoint(X + nSign * c, Y - b)};
        const std::array<QPoint, 3> lower{QPoint(X + nSign * a, Y + d),
            QPoint(X + nSign * a, Y + b), QPoint(X + nSign * c, Y + b)};
        painter.drawPolyline(upper.data(), 3);
        painter.drawPolyline(lower.data(), 3);
    }
}

void CChessView::LoadStrips(const QPainter& painter)
{
    if (!m_pixPieces) {
        m_bmpPieces = LoadPicture(res::PIECES);
        m_pixPieces = KeyedPixmap(m_bmpPieces, 1);
    }
    if (!m_pixPieces2x && TargetPixelRatio(painter) > 1)
        m_pixPieces2x = KeyedPixmap(LoadPicture(res::PIECES_2X), 2);
}

void CChessView::DrawPieces(QPainter& painter) const
{
    constexpr int s = CChessPiece::GetImageSize();
    const QPixmap& strip = StripFor(painter);
    IViewDocument::POSITION pos = m_pDocument->GetFirstPiecePosition();
    while (pos) {
        const CChessPiece* pPiece = m_pDocument->GetNextPiece(pos);
        if (!pPiece)
            continue;
        DrawTransparent(painter, FileToX(pPiece->m_nX) - s / 2, RankToY(pPiece->m_nY) - s / 2, s, s,
            strip, s * pPiece->GetImageIndex(), 0);
    }
}

const QPixmap& CChessView::StripFor(const QPainter& painter) const
{
    const bool bHighDensity
        = TargetPixelRatio(painter) > 1 && m_pixPieces2x && !m_pixPieces2x->isNull();
    return bHighDensity ? *m_pixPieces2x : *m_pixPieces;
}

void CChessView::DrawTransparent(
    QPainter& painter, int dx, int dy, int w, int h, const QPixmap& strip, int sx, int sy)
{
    // The strip's key was made transparent once at load, so one alpha-blended copy draws the
    // piece whole and the loaded strip is never touched.
    const qreal r = strip.devicePixelRatio();
    painter.drawPixmap(QRectF(dx, dy, w, h), strip, QRectF(sx * r, sy * r, w * r, h * r));
}

void CChessView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonDown(PixelOf(pEvent));
}

void CChessView::mouseMoveEvent(QMouseEvent*)
{
    OnMouseMove();
}

void CChessView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonUp(PixelOf(pEvent));
}

bool CChessView::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::WindowBlocked)
        OnCancelMode();
    return QWidget::event(pEvent);
}

void CChessView::OnLButtonDown(QPoint point)
{
    int x = 0;
    int y = 0;
    if (!PointFromPixel(point.x(), point.y(), &x, &y))
        return;
    m_pDocument->PickAt(x, y);
    m_bButtonDown = 1;
}

void CChessView::OnMouseMove()
{
    if (!m_bButtonDown || !m_pDocument->HasSelection())
        return;
    if (!m_bDragging) {
        grabMouse();
        m_bDragging = 1;
        m_hOldCursor = cursor();
        if (!m_dragCursor)
            m_dragCursor = DragCursor();
        setCursor(*m_dragCursor);
    }
}

void CChessView::OnLButtonUp(QPoint point)
{
    m_bButtonDown = 0;
    if (m_bDragging) {
        releaseMouse();
        setCursor(m_hOldCursor);
        m_bDragging = 0;
    }
    int x = 0;
    int y = 0;
    if (!PointFromPixel(point.x(), point.y(), &x, &y))
        return;
    m_pDocument->DropAt(x, y);
}

void CChessView::OnCancelMode()
{
    // A grab kept past this point would send every click meant for the modal window to the
    // blocked view, where it is dropped: the dialog could not be used with the mouse.
    if (!m_bDragging)
        return;
    releaseMouse();
    setCursor(m_hOldCursor);
}
