#include "ChessView.h"

#include "BoardAccessible.h"
#include "Clock.h"
#include "ViewFrame.h"
#include "platform/Screen.h"
#include "platform/TranslateString.h"
#include "rules/ChessGame.h"
#include "rules/ChessPiece.h"
#include "rules/GameRecord.h"
#include "session/ViewDocument.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QRgb kPaperColour = qRgb(255, 255, 255);

// The pixel under the pointer (positions may be fractional on scaled screens).
QPoint PixelOf(const QMouseEvent* pEvent)
{
    const QPointF position = pEvent->position();
    return {qFloor(position.x()), qFloor(position.y())};
}

} // namespace

CChessView::CChessView(IViewDocument* pDocument, const int* pbBeep, QWidget* pParent)
    : QWidget(pParent)
    , m_pDocument(pDocument)
    , m_pbBeep(pbBeep)
    , m_cursor(*this, m_geometry)
    , m_drag(*this, *this, m_geometry)
    , m_feed(this)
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
    m_pDocument->AddRecordListener(this);
}

CChessView::~CChessView()
{
    m_pDocument->RemoveRecordListener(this);
}

void CChessView::OnInitialUpdate()
{
    update();

    const QSize screen = GetPrimaryScreenSize();
    const bool bSmallScreen = screen == QSize(640, 480) || screen == QSize(800, 600);
    SetSpacing(bSmallScreen ? 36 : 48);

    // Made once: later updates leave the clocks where the first one put them.
    m_clocks.Create(this, m_pbBeep, m_geometry, m_bNearSideRed);

    // The clocks are not zeroed here: a game kept through New Game keeps its times, and the
    // document resets them whenever it clears the board, before any new game starts.
    m_pDocument->SetView(this);
    m_pDocument->NewGame();
    // Also when the frame is not shown yet: the board then has the keys once it is.
    setFocus(Qt::OtherFocusReason);
}

void CChessView::SetSpacing(int nSpacing)
{
    m_nFixedSpacing = nSpacing;
    if (!m_geometry.m_bFitted)
        m_geometry.m_nSpacingX = m_geometry.m_nSpacingY = nSpacing;
}

CBoardGeometry CChessView::FrameGeometry() const
{
    CBoardGeometry board;
    board.m_nSpacingX = board.m_nSpacingY = m_nFixedSpacing;
    board.m_bTurned = m_geometry.m_bTurned;
    board.m_bFitted = m_aids.Aids().bFitBoardToWindow;
    return board;
}

void CChessView::ApplyGeometry()
{
    CBoardGeometry next = m_aids.Aids().bFitBoardToWindow
        ? CBoardGeometry::Fitted(size(), m_geometry.m_bTurned)
        : FrameGeometry();
    next.m_bFitted = m_aids.Aids().bFitBoardToWindow;
    const bool bMoved = next.m_nSpacingX != m_geometry.m_nSpacingX
        || next.m_nOriginX != m_geometry.m_nOriginX || next.m_nOriginY != m_geometry.m_nOriginY
        || next.m_nMargin != m_geometry.m_nMargin || next.m_bFitted != m_geometry.m_bFitted;
    if (!bMoved)
        return;
    m_geometry = next;
    update();
    m_clocks.Place(m_geometry);
}

void CChessView::resizeEvent(QResizeEvent* pEvent)
{
    if (m_aids.Aids().bFitBoardToWindow)
        ApplyGeometry();
    QWidget::resizeEvent(pEvent);
}

void CChessView::InvalidatePoint(int x, int y, int nSize)
{
    // The game asks for a piece's square; a fitted board's pieces have a size of their own.
    const int nScaled = m_geometry.m_bFitted
        ? nSize * m_geometry.m_nPieceSize / CChessPiece::GetImageSize()
        : nSize;
    update(m_geometry.PointSquare(x, y, nScaled));
}

void CChessView::SwitchClocks(int nNearSideToMove)
{
    m_clocks.Switch(nNearSideToMove);
}

void CChessView::ResetClocks()
{
    m_clocks.Reset();
}

ClockCounts CChessView::GetClockCounts() const
{
    const auto [nNear, nFar] = m_clocks.Counts();
    return {nNear, nFar};
}

void CChessView::SetClockCounts(const ClockCounts& counts)
{
    m_clocks.SetCounts(counts.nNearSeconds, counts.nFarSeconds);
}

void CChessView::OnMovesTakenBack(std::span<const NotatedMove> taken)
{
    m_feed.TellTakenBack(taken);
}

void CChessView::OnShownMoveChanged()
{
    UpdateAids();
    if (!m_pDocument->HasSelection())
        m_cursor.SetHolding(0);
    UpdateCursorDescription();
}

void CChessView::OnUpdate()
{
    update();
    UpdateAids();
    if (!m_pDocument->HasSelection())
        m_cursor.SetHolding(0);
    UpdateCursorDescription();
}

void CChessView::OnRecordChanged()
{
    UpdateAids();
    const CChessGame* pGame = m_pDocument->GetGame();
    // A new game, or one continued from a position: its near side may be of the other colour
    // than the last one's.
    if (pGame && pGame->m_bNearSideRed != m_bNearSideRed) {
        m_bNearSideRed = pGame->m_bNearSideRed;
        m_clocks.SetNearSideRed(m_bNearSideRed);
    }
    if (pGame && m_pDocument->GetRecord().GetMoves().empty()) {
        m_cursor.SetHolding(0);
        m_cursor.MoveTo(
            pGame->m_pNearGeneral->m_nX, pGame->m_pNearGeneral->m_nY, m_cursor.IsMoved());
    }
    if (!m_pDocument->HasSelection())
        m_cursor.SetHolding(0);
    m_feed.TellNewMoves(m_pDocument->GetRecord());
    UpdateCursorDescription();
}

void CChessView::SetAids(const BoardAids& aids)
{
    const BoardAids before = m_aids.Aids();
    const bool bTurn = aids.bFlipBoard != before.bFlipBoard;
    m_aids.SetAids(aids);
    if (bTurn) {
        m_geometry.m_bTurned = aids.bFlipBoard;
        update();
        m_clocks.SwapPlaces();
    }
    if (aids.bFitBoardToWindow != before.bFitBoardToWindow)
        ApplyGeometry();
    if (aids.bBoardLabels != before.bBoardLabels)
        update();
    if (!aids.bDragThePiece)
        m_drag.MovePicture(std::nullopt);
    UpdateAids();
}

void CChessView::UpdateAids()
{
    const CChessGame* pGame = m_pDocument->GetShownMove() ? nullptr : m_pDocument->GetGame();
    const bool bWarningChanged = m_aids.Update(pGame, m_pDocument->GetRecord(),
        [this](int x, int y) { InvalidatePoint(x, y, CChessPiece::GetImageSize()); });
    if (bWarningChanged)
        ShowMessageText();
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

void CChessView::ShowHint(const std::optional<MoveCoords>& redFrame)
{
    m_hint.reset();
    const CChessGame* pGame = m_pDocument->GetGame();
    if (redFrame && pGame) {
        const MoveCoords own = pGame->m_bNearSideRed ? *redFrame : MirrorMove(*redFrame);
        const CChessPiece* pPiece = CChessBoard::IsOnBoard(own.nFromX, own.nFromY)
            ? pGame->m_pBoard->GetPiece(own.nFromX, own.nFromY)
            : nullptr;
        if (pPiece && pGame->IsLegalMove(pPiece, own.nToX, own.nToY))
            m_hint = NotateMove(*pGame, pPiece, own.nToX, own.nToY);
    }
    m_aids.SetHint(m_hint ? redFrame : std::nullopt);
    UpdateAids();
    ShowMessageText();
    if (m_hint)
        m_feed.Tell(HintText());
}

QString CChessView::HintText() const
{
    if (!m_hint)
        return {};
    const QString strMove = QString::fromStdString(m_hint->Text(m_feed.Notation()));
    return QCoreApplication::translate("CChessView", "Hint: %1")
        .arg(m_feed.Notation() == MoveNotation::Chinese ? NotationInUsersScript(strMove) : strMove);
}

void CChessView::ShowMessageText()
{
    auto* pFrame = dynamic_cast<IViewFrame*>(window());
    if (!pFrame)
        return;
    // The document's news goes before the suggested move and Warn of Attack's word, which show
    // again once it is gone.
    QString strText = m_strDocumentText;
    if (strText.isEmpty())
        strText = HintText();
    if (strText.isEmpty() && m_aids.Warning())
        strText = TranslateString(m_aids.Warning());
    pFrame->SetMessageText(strText);
}

void CChessView::OnMovePiece()
{
    m_pDocument->EnterMove();
}

void CChessView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    OnDraw(painter, pEvent->region());
}

void CChessView::OnDraw(QPainter& painter, const QRegion& region)
{
    m_painter.LoadStrips(painter, m_geometry.m_nPieceSize);
    painter.save();
    // The grid looks the same turned half a turn; drawn unturned it keeps every pixel.
    CBoardPainter::DrawBoard(painter, region, m_geometry.Unturned());
    if (m_aids.Aids().bBoardLabels)
        CBoardPainter::DrawLabels(painter, region, m_geometry, m_bNearSideRed);
    const CChessGame* pGame = m_pDocument->GetGame();
    const CChessPiece* pLifted = m_drag.Picture() && pGame ? pGame->m_pSelected : nullptr;
    m_painter.DrawPieces(painter, region, m_geometry, *m_pDocument, pLifted);
    CBoardPainter::DrawAids(painter, region, m_geometry, m_aids.Marks());
    if (IsCursorShown())
        CBoardPainter::DrawCursor(painter, CursorSquare(), m_cursor.IsHolding());
    if (pLifted)
        m_painter.DrawPieceAt(painter, region, m_geometry, *pLifted, *m_drag.Picture());
    painter.restore();
}

void CChessView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonDown(PixelOf(pEvent));
}

void CChessView::mouseMoveEvent(QMouseEvent* pEvent)
{
    OnMouseMove(PixelOf(pEvent));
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
    if (!PointFromPixel(point.x(), point.y(), &x, &y)) {
        if (m_aids.Aids().bClickToMove && m_pDocument->HasSelection()) {
            PutDown();
            UpdateAids();
            UpdateCursorDescription();
        }
        return;
    }
    // The mouse takes over: the keys' cursor hides and starts from here next time.
    m_cursor.SetHolding(0);
    m_cursor.MoveTo(x, y, 0);
    m_bPressMoved = PressAt(x, y);
    m_drag.Press();
    UpdateAids();
    UpdateCursorDescription();
}

bool CChessView::PressAt(int x, int y)
{
    if (m_aids.Aids().bClickToMove && IsTargetOfSelection(x, y)) {
        m_pDocument->DropAt(x, y);
        return true;
    }
    // A press on a piece of the other side keeps the piece in hand, for the drag's release to
    // take it there; with Click to Move such a press puts it down, as one anywhere else does.
    const CChessGame* pGame = m_pDocument->GetGame();
    const CChessPiece* pPressed = pGame ? pGame->m_pBoard->GetPiece(x, y) : nullptr;
    if (m_aids.Aids().bClickToMove && pGame && pGame->m_pSelected && pPressed
        && pPressed->m_nSide != pGame->m_pSelected->m_nSide) {
        PutDown();
        return false;
    }
    m_pDocument->PickAt(x, y);
    return false;
}

void CChessView::PutDown()
{
    // The document lets go of the piece in hand at a press on a point without a piece; the
    // board always has one.
    const CChessGame* pGame = m_pDocument->GetGame();
    if (!pGame)
        return;
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            if (!pGame->m_pBoard->GetPiece(x, y)) {
                m_pDocument->PickAt(x, y);
                return;
            }
        }
    }
}

void CChessView::OnMouseMove(std::optional<QPoint> point)
{
    if (!m_drag.m_bButtonDown || !m_pDocument->HasSelection())
        return;
    m_drag.Follow(
        *m_pDocument->GetGame()->m_pSelected, m_aids.Aids().bDragThePiece ? point : std::nullopt);
}

void CChessView::OnLButtonUp(QPoint point)
{
    int x = 0;
    int y = 0;
    const bool bDrop
        = !std::exchange(m_bPressMoved, 0) && PointFromPixel(point.x(), point.y(), &x, &y);
    // The grab is given back after the drop: that waits for the window system's answer, and
    // the partner hears of the move first. A box the drop opens ends the drag itself.
    m_drag.Release();
    if (bDrop)
        m_pDocument->DropAt(x, y);
    m_drag.End();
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
    m_cursor.Step(nRight, nUp);
    UpdateCursorDescription();
    return true;
}

bool CChessView::OnPickKey()
{
    const int x = m_cursor.X();
    const int y = m_cursor.Y();
    m_cursor.MoveTo(x, y, 1);
    if (m_cursor.IsHolding()) {
        // The second key is the release: the hold ends before the drop, which may end the game.
        m_cursor.SetHolding(0);
        m_pDocument->DropAt(x, y);
    } else {
        // A key's press is no mouse press: the mouse's next release is not the key's drop.
        m_bPressMoved = 0;
        const bool bDropped = PressAt(x, y);
        m_cursor.SetHolding(!bDropped && m_pDocument->HasSelection());
    }
    UpdateAids();
    UpdateCursorDescription();
    return true;
}

bool CChessView::OnPutDownKey()
{
    if (!m_cursor.IsHolding())
        return false;
    m_cursor.SetHolding(0);
    UpdateCursorDescription();
    return true;
}

QString CChessView::CursorDescription() const
{
    const CChessGame* pGame = m_pDocument->GetGame();
    const QString strPoint = DescribePoint(pGame, m_bNearSideRed, m_cursor.X(), m_cursor.Y());
    if (m_cursor.IsHolding() && pGame && pGame->m_pSelected)
        return DescribeHolding(strPoint, *pGame->m_pSelected);
    return strPoint;
}

void CChessView::UpdateCursorDescription()
{
    m_feed.TellCursorDescription(CursorDescription());
}

void CChessView::focusInEvent(QFocusEvent* pEvent)
{
    m_cursor.OnFocusChanged();
    QWidget::focusInEvent(pEvent);
}

void CChessView::focusOutEvent(QFocusEvent* pEvent)
{
    m_cursor.OnFocusChanged();
    QWidget::focusOutEvent(pEvent);
}

void CChessView::OnCancelMode()
{
    // The release of this drag may never reach the view. A grab kept past this point would
    // send the next click anywhere in the window (a menu, a modal window's button) to the
    // board, as a pick and a drop.
    m_drag.End();
}
