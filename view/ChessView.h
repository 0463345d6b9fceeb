#pragma once

#include "rules/Notation.h"
#include "session/DocumentView.h"
#include "session/RecordListener.h"
#include "view/BoardAids.h"
#include "view/BoardCursor.h"
#include "view/BoardDrag.h"
#include "view/BoardGeometry.h"
#include "view/BoardPainter.h"
#include "view/Clock.h"
#include "view/ClockPair.h"
#include "view/PlayingAids.h"
#include "view/ScreenReaderFeed.h"

#include <QRegion>
#include <QWidget>
#include <optional>

class CBoardNews;
class IViewDocument;
class QPainter;

// The board view: shows the document's game with its painter where its geometry puts the
// board, turns left-button presses and releases into the document's picks and drops, and holds
// the two clocks to the right of the board.
//
// The board also plays by keyboard: the arrow keys move a cursor from point to point, Space or
// Enter picks up the piece under it as a press there does and the next one drops it at the
// cursor as a release there does; Esc puts it down as a release off the board does. The cursor
// ring shows only while the board has the keyboard and the cursor has been moved by key.
class CChessView : public QWidget, public IDocumentView, public IRecordListener
{
public:
    // `pDocument` (not owned) outlives the view, which listens to its record from here on;
    // `pbBeep` (not owned) is the application's Beep option, handed to the clocks. Spacing 48, no
    // clocks yet. The pictures load when first needed: the piece strip at the first paint, the drag
    // cursor at the first drag.
    CChessView(IViewDocument* pDocument, const int* pbBeep, QWidget* pParent = nullptr);
    ~CChessView() override;

    // The document was (re)initialised: repaint all, choose the spacing from the primary
    // screen (36 on exactly 640 x 480 or 800 x 600, else 48), create the clocks the first
    // time, register with the document, then run the document's NewGame. The frame sizes
    // itself to the board after this.
    void OnInitialUpdate();

    // Repaints the `nSize` x `nSize` square centred on point (x, y).
    void InvalidatePoint(int x, int y, int nSize) override;
    // Nonzero: the near clock starts, then the far one stops; zero: the reverse.
    void SwitchClocks(int nNearSideToMove) override;
    // Both clocks stop and show 00:00:00, far clock first.
    void ResetClocks() override;
    ClockCounts GetClockCounts() const override;
    void SetClockCounts(const ClockCounts& counts) override;
    // Repaints the whole view.
    void OnUpdate() override;
    // Hands `text` to the frame the view sits in (nothing when it sits in none).
    void SetMessageText(std::string_view text) override;
    // Marks the suggested move's two points and names it in the status bar, in the move list's
    // notation, and tells assistive technology; none takes it away.
    void ShowHint(const std::optional<MoveCoords>& redFrame) override;
    // The status bar's words for the suggested move, or empty.
    QString HintText() const;
    // The aids' marks follow the record and a new move is told to assistive technology. A new
    // game puts the cursor on the near side's general.
    void OnRecordChanged() override;
    // Moves taken back are told to assistive technology.
    void OnMovesTakenBack(std::span<const NotatedMove> taken) override;
    // Looking back shows no aids' marks: they are for the game in progress.
    void OnShownMoveChanged() override;

    // The notation in which moves are told to assistive technology (the move list's).
    void SetMoveNotation(MoveNotation notation) { m_feed.SetMoveNotation(notation); }

    // Turns the playing aids on and off. Only the squares whose marks change are repainted;
    // turning the board repaints all of it and lets the clocks change places, so that each
    // side's clock stays level with its own half.
    void SetAids(const BoardAids& aids);
    const BoardAids& GetAids() const { return m_aids.Aids(); }
    // The aids' marks on each point now, and Warn of Attack's word.
    const CPlayingAids& PlayingAids() const { return m_aids; }

    // The Move Piece command: the document's typed move.
    void OnMovePiece();

    // Where the board stands: as CBoardGeometry says, at the spacing of the last initial update,
    // or scaled to the view's room under Fit Board to Window.
    const CBoardGeometry& Geometry() const { return m_geometry; }
    // The board the frame sizes itself for: at the spacing of the last initial update, marked
    // fitted under Fit Board to Window.
    CBoardGeometry FrameGeometry() const;
    void SetSpacing(int nSpacing);
    int FileToX(int x) const { return m_geometry.FileToX(x); }
    int RankToY(int y) const { return m_geometry.RankToY(y); }
    int PointFromPixel(int px, int py, int* x, int* y) const
    {
        return m_geometry.PointFromPixel(px, py, x, y);
    }

    // Draws the board (grid, markers, pieces) with `painter` where `region` needs repainting;
    // the background has been erased there and the painter clips to it. Loads the strip its
    // target needs: the pieces in Traditional characters where the move list writes them so.
    void OnDraw(QPainter& painter, const QRegion& region);
    void OnLButtonDown(QPoint point);
    // `point`, the pointer's pixel, moves the picture of the piece in hand under Drag the Piece.
    void OnMouseMove(std::optional<QPoint> point = std::nullopt);
    void OnLButtonUp(QPoint point);
    // The keys of the board: the cursor one point in a screen direction (it stops at the
    // edges), Space or Enter, and Esc. Each returns whether the key was the board's.
    bool OnArrowKey(int nRight, int nUp);
    bool OnPickKey();
    bool OnPutDownKey();
    // What assistive technology reads for the cursor's point.
    QString CursorDescription() const;
    // The keyboard's cursor: whether its ring is drawn now, and the square it is drawn in.
    const CBoardCursor& Cursor() const { return m_cursor; }
    CBoardCursor& Cursor() { return m_cursor; }
    bool IsCursorShown() const { return m_cursor.IsShown(); }
    QRect CursorSquare() const { return m_cursor.Square(); }
    // The news of the moves for assistive technology.
    CBoardNews* News() const { return m_feed.News(); }
    // The piece strip as loaded at the first paint, never altered.
    const QImage& Pieces() const { return m_painter.Pieces(); }

    // The clocks (null until the first initial update).
    CClock* FarClock() const { return m_clocks.Far(); }
    CClock* NearClock() const { return m_clocks.Near(); }

    // The window was lost to the user (hidden, minimised, deactivated, or blocked by a modal
    // window): a drag ends as a release outside the board does, with no drop.
    void OnCancelMode();

    // The left button's drag and, under Drag the Piece, the picture that follows the mouse.
    const CBoardDrag& Drag() const { return m_drag; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    // The second press of a double-click is not a press for the board.
    void mouseDoubleClickEvent(QMouseEvent*) override { }
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The geometry for the view's size now: fitted to it or at the fixed spacing; repaints all
    // and moves the clocks when that changes.
    void ApplyGeometry();

    // The marks and the warning as the document's game now calls for; repaints the squares
    // whose marks changed, and the status text when the warning did.
    void UpdateAids();
    // The frame's status text: the document's, else the suggested move, else Warn of Attack's
    // word, else none.
    void ShowMessageText();
    // Click to Move: whether a press on (x, y) drops the piece picked up there.
    bool IsTargetOfSelection(int x, int y) const;
    // The press of the mouse or of Space or Enter on point (x, y); true when it dropped the
    // piece picked up (Click to Move).
    bool PressAt(int x, int y);
    // Click to Move: the piece picked up is put down.
    void PutDown();
    // Tells assistive technology when the cursor's description has changed.
    void UpdateCursorDescription();

    IViewDocument* m_pDocument;
    const int* m_pbBeep;
    int m_bPressMoved = 0; // this press moved the piece picked up; its release drops nothing
    QString m_strDocumentText; // the document's line for the status bar
    std::optional<NotatedMove> m_hint; // the suggested move, notated on its position
    int m_bNearSideRed = 1; // of the last game, for the cursor's description without a game
    CBoardGeometry m_geometry;
    int m_nFixedSpacing = 48; // chosen at the last initial update
    CBoardPainter m_painter;
    CBoardCursor m_cursor;
    CBoardDrag m_drag;
    CScreenReaderFeed m_feed;
    CPlayingAids m_aids;
    CClockPair m_clocks;
};
