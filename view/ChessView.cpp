#include "ChessView.h"

#include "BoardAccessible.h"
#include "Clock.h"
#include "ViewFrame.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/TranslateString.h"
#include "platform/WindowRect.h"
#include "platform/core/ResourceIds.h"
#include "resources/ResourcePaths.h"
#include "rules/ChessGame.h"
#include "rules/ChessPiece.h"
#include "rules/GameRecord.h"
#include "session/ViewDocument.h"

#include <QAccessible>
#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QRgb kKeyColour = qRgb(0, 255, 0);
constexpr QRgb kPaperColour = qRgb(255, 255, 255);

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

// The side in device pixels of a piece cell painted by `painter`: the key of its strip.
int CellFor(const QPainter& painter)
{
    return std::max(1, qRound(res::PIECE_CELL * TargetPixelRatio(painter)));
}

// The pixel under the pointer (positions may be fractional on scaled screens).
QPoint PixelOf(const QMouseEvent* pEvent)
{
    const QPointF position = pEvent->position();
    return {qFloor(position.x()), qFloor(position.y())};
}

// The pixels from `a` to `b`, both included, in whichever order they are given.
QRect Span(QPoint a, QPoint b)
{
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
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

CChessView::CChessView(IViewDocument* pDocument, const int* pbBeep, QWidget* pParent)
    : QWidget(pParent)
    , m_pDocument(pDocument)
    , m_pbBeep(pbBeep)
{
    // The background, erased before every paint, is the light window colour the pieces and the
    // black ink were drawn for, whatever colours the desktop's theme gives other windows.
    QPalette paper = palette();
    paper.setColor(QPalette::Base, kPaperColour);
    setPalette(paper);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // The board is the frame's one place for keys: it takes them whenever the frame is active.
    setFocusPolicy(Qt::StrongFocus);
    InstallBoardAccessibility();
    m_pNews = new CBoardNews(this);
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
        m_pFarClock->setGeometry(ClockRect(!m_bTurned));
        m_pFarClock->show();
        m_pNearClock = new CClock(ids::CLOCK_TIMER_ID, m_pbBeep, this);
        m_pNearClock->setGeometry(ClockRect(m_bTurned));
        m_pNearClock->show();
        m_pFarClock->SetRed(!m_bNearSideRed);
        m_pNearClock->SetRed(m_bNearSideRed);
    }

    // The clocks are not zeroed here: a game kept through New Game keeps its times, and the
    // document resets them whenever it clears the board, before any new game starts.
    m_pDocument->SetView(this);
    m_pDocument->NewGame();
    // Also when the frame is not shown yet: the board then has the keys once it is.
    setFocus(Qt::OtherFocusReason);

    const bool bBorderKnown = PlaceFrame();
    // Where the window manager cannot tell the border of a frame that was never shown, it is
    // known only once the frame is shown; until then the size above is that of the inside.
    QWidget* pFrame = window();
    if (pFrame != this && !bBorderKnown && !pFrame->isVisible() && !m_bPlaceWhenBorderKnown) {
        m_bPlaceWhenBorderKnown = true;
        pFrame->installEventFilter(this);
    }
}

bool CChessView::PlaceFrame()
{
    QWidget* pFrame = window();
    // The frame's window is made (still hidden) no earlier than this, after the New Game dialog
    // that comes first, so that the size of its border is known where the window system tells
    // it before the window is first shown.
    pFrame->winId();
    const QRect screen = GetScreenGeometry(pFrame);
    const QSize outer = FrameSize();
    // Centred on the screen the frame stands on, from that screen's own corner.
    const int nLeft = CentredEdge(
        screen.x() + screen.width() / 2, outer.width(), screen.x(), screen.x() + screen.width());
    const int nTop = CentredEdge(
        screen.y() + screen.height() / 2, outer.height(), screen.y(), screen.y() + screen.height());
    return MoveWindow(pFrame, QRect(QPoint(nLeft, nTop), outer));
}

bool CChessView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The border arrives with no event of its own; any event of the frame after it shows it.
    QWidget* pFrame = window();
    // While the window manager wraps the frame, a border that does not yet enclose it can
    // appear for a moment; only one that does is the border.
    const QRect outer = pFrame->frameGeometry();
    if (m_bPlaceWhenBorderKnown && pWatched == pFrame && outer.contains(pFrame->geometry())
        && outer.size() != pFrame->geometry().size()) {
        m_bPlaceWhenBorderKnown = false;
        pFrame->removeEventFilter(this);
        // Not from inside whatever event this is (a paint, say): once it has been handled.
        QMetaObject::invokeMethod(
            this, [this] { PlaceFrame(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

QRect CChessView::ClockRect(bool bUpper) const
{
    return {9 * m_nSpacingX + kMargin, (bUpper ? 2 : 7) * m_nSpacingY + kMargin, kClockWidth,
        kClockHeight};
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
    UpdateAids();
    if (!m_pDocument->HasSelection())
        SetKeyHolding(0);
    UpdateCursorDescription();
}

void CChessView::OnRecordChanged()
{
    UpdateAids();
    const CChessGame* pGame = m_pDocument->GetGame();
    if (pGame && m_pDocument->GetRecord().GetMoves().empty()) {
        // A new game: its near side may be of the other colour than the last one's.
        m_bNearSideRed = pGame->m_bNearSideRed;
        if (m_pFarClock) {
            m_pFarClock->SetRed(!m_bNearSideRed);
            m_pNearClock->SetRed(m_bNearSideRed);
        }
        SetKeyHolding(0);
        MoveCursorTo(pGame->m_pNearGeneral->m_nX, pGame->m_pNearGeneral->m_nY, m_bCursorMoved);
    }
    if (!m_pDocument->HasSelection())
        SetKeyHolding(0);
    TellNewMoves();
    UpdateCursorDescription();
    if (m_onRecordChanged)
        m_onRecordChanged();
}

void CChessView::TellNewMoves()
{
    const std::vector<NotatedMove>& moves = m_pDocument->GetRecord().GetMoves();
    m_nToldMoves = std::min(m_nToldMoves, moves.size());
    for (; m_nToldMoves < moves.size(); ++m_nToldMoves) {
        const NotatedMove& move = moves[m_nToldMoves];
        m_pNews->Tell(
            DescribeMove(NotationInUsersScript(QString::fromStdString(move.Text(m_nNotation))),
                move.bRed, move.bCapturesGeneral));
    }
}

void CChessView::SetAids(const BoardAids& aids)
{
    const bool bTurn = aids.bFlipBoard != m_aids.bFlipBoard;
    m_aids = aids;
    if (bTurn) {
        m_bTurned = aids.bFlipBoard;
        update();
        if (m_pFarClock) {
            const QRect upper = m_pFarClock->geometry();
            m_pFarClock->setGeometry(m_pNearClock->geometry());
            m_pNearClock->setGeometry(upper);
        }
    }
    UpdateAids();
}

void CChessView::UpdateAids()
{
    const CChessGame* pGame = m_pDocument->GetGame();
    const AidMarks marks = ComputeAidMarks(m_aids, pGame, m_pDocument->GetRecord());
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            const auto i = static_cast<std::size_t>(AidMarkIndex(x, y));
            if (marks[i] != m_marks[i])
                InvalidatePoint(x, y, CChessPiece::GetImageSize());
        }
    }
    m_marks = marks;
    const int nWarning = AttackWarning(m_aids, pGame);
    if (nWarning != m_nWarning) {
        m_nWarning = nWarning;
        ShowMessageText();
    }
}

bool CChessView::IsTargetOfSelection(int x, int y) const
{
    const CChessGame* pGame = m_pDocument->GetGame();
    return pGame && pGame->m_pSelected && pGame->IsLegalMove(pGame->m_pSelected, x, y);
}

void CChessView::SetMessageText(std::string_view text)
{
    m_strDocumentText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    ShowMessageText();
}

void CChessView::ShowMessageText()
{
    auto* pFrame = dynamic_cast<IViewFrame*>(window());
    if (!pFrame)
        return;
    // The document's news goes before Warn of Attack's word, which shows again once it is gone.
    QString strText = m_strDocumentText;
    if (strText.isEmpty() && m_nWarning)
        strText = TranslateString(m_nWarning);
    pFrame->SetMessageText(strText);
}

void CChessView::OnMovePiece()
{
    m_pDocument->EnterMove();
}

int CChessView::PointFromPixel(int px, int py, int* x, int* y) const
{
    // Integer division truncates toward zero, so the file-0 and rank-9 cells reach one
    // spacing less a pixel further out; only a captured mouse reports such pixels.
    *x = ScreenFile((px + m_nSpacingX / 2 - kMargin) / m_nSpacingX);
    *y = ScreenRank((kMargin - m_nSpacingY / 2 - py) / m_nSpacingY + 9);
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
    {
        // The grid looks the same turned half a turn; drawn unturned it keeps every pixel.
        const int bTurned = std::exchange(m_bTurned, 0);
        DrawBoard(painter);
        m_bTurned = bTurned;
    }
    DrawPieces(painter);
    DrawAids(painter);
    if (IsCursorShown())
        DrawCursor(painter);
    painter.restore();
}

void CChessView::Line(QPainter& painter, int x0, int y0, int x1, int y1) const
{
    ThinLine(painter, {FileToX(x0), RankToY(y0)}, {FileToX(x1), RankToY(y1)});
}

void CChessView::ThinLine(QPainter& painter, QPoint from, QPoint to)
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

void CChessView::WideLine(QPainter& painter, QPoint from, QPoint to)
{
    // Two pixels wide: the row or column of the line and the one before it, both ends included.
    const QRect span = Span(from, to);
    painter.fillRect(QRect(span.topLeft() - QPoint(1, 1), span.bottomRight()), Qt::black);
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

    // The frame, its four corners whole, and the river banks.
    const std::array<QPoint, 5> frame{QPoint(FileToX(0), RankToY(0)),
        QPoint(FileToX(8), RankToY(0)), QPoint(FileToX(8), RankToY(9)),
        QPoint(FileToX(0), RankToY(9)), QPoint(FileToX(0), RankToY(0))};
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        WideLine(painter, frame[i], frame[i + 1]);
    WideLine(painter, {FileToX(0), RankToY(4)}, {FileToX(8), RankToY(4)});
    WideLine(painter, {FileToX(0), RankToY(5)}, {FileToX(8), RankToY(5)});
}

void CChessView::DrawMarker(QPainter& painter, int x, int y) const
{
    const int X = FileToX(x);
    const int Y = RankToY(y);
    const int a = m_nSpacingX / 16;
    const int c = m_nSpacingX / 4;
    const int b = m_nSpacingY / 16;
    const int d = m_nSpacingY / 4;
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

void CChessView::DrawAids(QPainter& painter) const
{
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            if (const std::uint8_t nMarks = m_marks[static_cast<std::size_t>(AidMarkIndex(x, y))])
                DrawAidMarks(painter, {FileToX(x), RankToY(y)}, nMarks);
        }
    }
}

QRect CChessView::CursorSquare() const
{
    // As wide as a point's cell, so that the ring clears a piece where the points stand apart.
    const int nSize = m_nSpacingX;
    return {FileToX(m_nCursorX) - nSize / 2, RankToY(m_nCursorY) - nSize / 2, nSize, nSize};
}

void CChessView::DrawCursor(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kCursorColour), kCursorWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen's middle runs inside the square by half the pen, so no pixel falls outside it.
    const QRectF ring = QRectF(CursorSquare()).adjusted(2, 2, -2, -2);
    painter.drawEllipse(ring);
    if (m_bKeyHolding)
        painter.drawEllipse(ring.adjusted(kHoldingGap, kHoldingGap, -kHoldingGap, -kHoldingGap));
    painter.restore();
}

void CChessView::LoadStrips(const QPainter& painter)
{
    const int nCell = CellFor(painter);
    if (m_strips.contains(nCell))
        return;
    if (m_keyedPieces.isNull()) {
        m_bmpPieces = LoadPicture(res::PIECES);
        if (!m_bmpPieces.isNull())
            m_keyedPieces = KeyedImage(m_bmpPieces);
    }
    // Each density is served from the pictures nearest to it in scale: from about one and a
    // half device pixels a pixel up the double-density ones, whose thin inner ring would
    // turn faint if shrunk further.
    const bool bDouble = nCell * nCell >= 2 * res::PIECE_CELL * res::PIECE_CELL;
    if (bDouble && m_keyedPieces2x.isNull()) {
        const QImage strip2x = LoadPicture(res::PIECES_2X);
        m_keyedPieces2x = strip2x.isNull() ? m_keyedPieces : KeyedImage(strip2x);
    }
    const QImage& source = bDouble ? m_keyedPieces2x : m_keyedPieces;
    QPixmap strip = source.isNull() ? QPixmap() : StripAt(source, nCell);
    strip.setDevicePixelRatio(qreal(nCell) / res::PIECE_CELL);
    m_strips.emplace(nCell, std::move(strip));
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
    return m_strips.at(CellFor(painter));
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
    switch (pEvent->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        OnCancelMode();
        break;
    default:
        break;
    }
    return QWidget::event(pEvent);
}

void CChessView::OnLButtonDown(QPoint point)
{
    m_bPressMoved = 0;
    int x = 0;
    int y = 0;
    if (!PointFromPixel(point.x(), point.y(), &x, &y))
        return;
    // The mouse takes over: the keys' cursor hides and starts from here next time.
    SetKeyHolding(0);
    MoveCursorTo(x, y, 0);
    m_bPressMoved = PressAt(x, y);
    m_bButtonDown = 1;
    UpdateAids();
    UpdateCursorDescription();
}

bool CChessView::PressAt(int x, int y)
{
    if (m_aids.bClickToMove && IsTargetOfSelection(x, y)) {
        m_pDocument->DropAt(x, y);
        return true;
    }
    m_pDocument->PickAt(x, y);
    return false;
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
    int x = 0;
    int y = 0;
    const bool bDrop
        = !std::exchange(m_bPressMoved, 0) && PointFromPixel(point.x(), point.y(), &x, &y);
    // The grab is given back after the drop: that waits for the window system's answer, and
    // the partner hears of the move first. A box the drop opens ends the drag itself.
    m_bButtonDown = 0;
    if (bDrop)
        m_pDocument->DropAt(x, y);
    EndDrag();
    if (!bDrop)
        return;
    UpdateAids();
    UpdateCursorDescription();
}

void CChessView::keyPressEvent(QKeyEvent* pEvent)
{
    // Keys with Ctrl, Alt or Shift are the frame's (its menus and accelerators).
    bool bTaken = false;
    if (!(pEvent->modifiers() & ~Qt::KeypadModifier)) {
        switch (pEvent->key()) {
        case Qt::Key_Left:
            bTaken = OnArrowKey(-1, 0);
            break;
        case Qt::Key_Right:
            bTaken = OnArrowKey(1, 0);
            break;
        case Qt::Key_Up:
            bTaken = OnArrowKey(0, 1);
            break;
        case Qt::Key_Down:
            bTaken = OnArrowKey(0, -1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A key held down picks up and drops by turns: only its first press counts.
            bTaken = pEvent->isAutoRepeat() || OnPickKey();
            break;
        case Qt::Key_Escape:
            bTaken = OnPutDownKey();
            break;
        default:
            break;
        }
    }
    if (!bTaken)
        QWidget::keyPressEvent(pEvent);
}

bool CChessView::OnArrowKey(int nRight, int nUp)
{
    // Screen directions: on a turned board the game's files and ranks run the other way.
    const int nFile = std::clamp(ScreenFile(m_nCursorX) + nRight, 0, CChessBoard::kFiles - 1);
    const int nRank = std::clamp(ScreenRank(m_nCursorY) + nUp, 0, CChessBoard::kRanks - 1);
    MoveCursorTo(ScreenFile(nFile), ScreenRank(nRank), 1);
    UpdateCursorDescription();
    return true;
}

bool CChessView::OnPickKey()
{
    MoveCursorTo(m_nCursorX, m_nCursorY, 1);
    if (m_bKeyHolding) {
        // The second key is the release: the hold ends before the drop, which may end the game.
        SetKeyHolding(0);
        m_pDocument->DropAt(m_nCursorX, m_nCursorY);
    } else {
        // A key's press is no mouse press: the mouse's next release is not the key's drop.
        m_bPressMoved = 0;
        const bool bDropped = PressAt(m_nCursorX, m_nCursorY);
        SetKeyHolding(!bDropped && m_pDocument->HasSelection());
    }
    UpdateAids();
    UpdateCursorDescription();
    return true;
}

bool CChessView::OnPutDownKey()
{
    if (!m_bKeyHolding)
        return false;
    SetKeyHolding(0);
    UpdateCursorDescription();
    return true;
}

void CChessView::MoveCursorTo(int x, int y, int bMoved)
{
    if (x == m_nCursorX && y == m_nCursorY && bMoved == m_bCursorMoved)
        return;
    if (IsCursorShown())
        update(CursorSquare());
    m_nCursorX = x;
    m_nCursorY = y;
    m_bCursorMoved = bMoved;
    if (IsCursorShown())
        update(CursorSquare());
}

void CChessView::SetKeyHolding(int bHolding)
{
    if (bHolding == m_bKeyHolding)
        return;
    m_bKeyHolding = bHolding;
    if (IsCursorShown())
        update(CursorSquare());
}

QString CChessView::CursorDescription() const
{
    const QString strPoint
        = DescribePoint(m_pDocument->GetGame(), m_bNearSideRed, m_nCursorX, m_nCursorY);
    const CChessGame* pGame = m_pDocument->GetGame();
    if (m_bKeyHolding && pGame && pGame->m_pSelected)
        return DescribeHolding(strPoint, *pGame->m_pSelected);
    return strPoint;
}

void CChessView::UpdateCursorDescription()
{
    QString strDescription = CursorDescription();
    if (strDescription == m_strCursorDescription)
        return;
    m_strCursorDescription = std::move(strDescription);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void CChessView::focusInEvent(QFocusEvent* pEvent)
{
    if (m_bCursorMoved)
        update(CursorSquare());
    QWidget::focusInEvent(pEvent);
}

void CChessView::focusOutEvent(QFocusEvent* pEvent)
{
    if (m_bCursorMoved)
        update(CursorSquare());
    QWidget::focusOutEvent(pEvent);
}

void CChessView::OnCancelMode()
{
    // The release of this drag may never reach the view. A grab kept past this point would
    // send the next click anywhere in the window (a menu, a modal window's button) to the
    // board, as a pick and a drop.
    EndDrag();
}

void CChessView::EndDrag()
{
    m_bButtonDown = 0;
    if (m_bDragging) {
        releaseMouse();
        setCursor(m_hOldCursor);
        m_bDragging = 0;
    }
}
