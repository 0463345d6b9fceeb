#pragma once

#include "rules/Notation.h"
#include "session/DocumentView.h"
#include "session/RecordListener.h"
#include "view/BoardAids.h"
#include "view/Clock.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

class CBoardNews;
class IViewDocument;
class QPainter;

// The board view: draws the grid and the pieces of the document's game, maps board points
// to pixels and back, turns left-button presses and releases into the document's picks and
// drops, and holds the two clocks to the right of the board. Point (x, y), file x 0..8 from
// the left and rank y 0..9 from the bottom, is centred on (FileToX(x), RankToY(y)); with the
// board turned (Flip Board) file 0 is on the right and rank 0 at the top.
//
// The board also plays by keyboard: the arrow keys move a cursor from point to point, Space or
// Enter picks up the piece under it as a press there does and the next one drops it at the
// cursor as a release there does; Esc puts it down as a release off the board does. The cursor
// ring shows only while the board has the keyboard and the cursor has been moved by key.
class CChessView : public QWidget, public IDocumentView, public IRecordListener
{
public:
    // `pDocument` (not owned) outlives the view; `pbBeep` (not owned) is the application's
    // Beep option, handed to the clocks. Spacing 48, no clocks yet. The pictures load when
    // first needed: the piece strip at the first paint, the drag cursor at the first drag.
    CChessView(IViewDocument* pDocument, const int* pbBeep, QWidget* pParent = nullptr);
    ~CChessView() override;

    // The document was (re)initialised: repaint all, choose the spacing from the primary
    // screen (36 on exactly 640 x 480 or 800 x 600, else 48), create the clocks the first
    // time, register with the document, run the document's NewGame, then size the top-level
    // window to the board and centre it on the screen it stands on.
    void OnInitialUpdate();

    // Repaints the `nSize` x `nSize` square centred on point (x, y).
    void InvalidatePoint(int x, int y, int nSize) override;
    // Nonzero: the near clock starts, then the far one stops; zero: the reverse.
    void SwitchClocks(int nNearSideToMove) override;
    // Both clocks stop and show 00:00:00, far clock first.
    void ResetClocks() override;
    // Repaints the whole view.
    void OnUpdate() override;
    // Hands `text` to the frame the view sits in (nothing when it sits in none).
    void SetMessageText(std::string_view text) override;
    // The aids' marks follow the record, a new move is told to assistive technology, then
    // m_onRecordChanged runs. A new game puts the cursor on the near side's general.
    void OnRecordChanged() override;

    // The notation in which moves are told to assistive technology (the move list's).
    void SetMoveNotation(MoveNotation notation) { m_nNotation = notation; }

    // Turns the playing aids on and off. Only the squares whose marks change are repainted;
    // turning the board repaints all of it and lets the clocks change places, so that each
    // side's clock stays level with its own half.
    void SetAids(const BoardAids& aids);
    const BoardAids& GetAids() const { return m_aids; }

    // The Move Piece command: the document's typed move.
    void OnMovePiece();

    int FileToX(int x) const { return ScreenFile(x) * m_nSpacingX + kMargin; }
    int RankToY(int y) const { return (9 - ScreenRank(y)) * m_nSpacingY + kMargin; }
    // The board point whose cell holds pixel (px, py): 1 and the point in *x, *y, or 0 when
    // the pixel lies outside the board (*x, *y then hold what was computed).
    int PointFromPixel(int px, int py, int* x, int* y) const;

    // Draws the board (grid, markers, pieces) with `painter` where `region` needs repainting;
    // the background has been erased there and the painter clips to it. Loads the strip its
    // target needs: the pieces in Traditional characters where the move list writes them so.
    void OnDraw(QPainter& painter, const QRegion& region);
    void OnLButtonDown(QPoint point);
    void OnMouseMove();
    void OnLButtonUp(QPoint point);
    // The keys of the board: the cursor one point in a screen direction (it stops at the
    // edges), Space or Enter, and Esc. Each returns whether the key was the board's.
    bool OnArrowKey(int nRight, int nUp);
    bool OnPickKey();
    bool OnPutDownKey();
    // What assistive technology reads for the cursor's point.
    QString CursorDescription() const;
    // Whether the cursor ring is drawn now.
    bool IsCursorShown() const { return m_bCursorMoved && hasFocus(); }
    // The square the ring is drawn in, centred on the cursor's point.
    QRect CursorSquare() const;

    // The window was lost to the user (hidden, minimised, deactivated, or blocked by a modal
    // window): a drag ends as a release outside the board does, with no drop.
    void OnCancelMode();

    // Outer size of the main frame for the current spacing, window frame included.
    QSize FrameSize() const;

    static constexpr int kMargin = 32;
    static constexpr int kClockWidth = 100;
    static constexpr int kClockHeight = 30;

    QImage m_bmpPieces; // the piece strip as loaded at the first paint, never altered
    int m_bButtonDown = 0;
    int m_bDragging = 0;
    QCursor m_hOldCursor;
    CClock* m_pFarClock = nullptr; // owned as a Qt child of the view
    CClock* m_pNearClock = nullptr; // owned as a Qt child of the view
    int m_nSpacingX = 48;
    int m_nSpacingY = 48;
    // What the aids mark on each point now, and the string id of Warn of Attack's word (0:
    // none), which the frame's status bar shows.
    AidMarks m_marks{};
    int m_nWarning = 0;
    // Runs after every change of the document's record (the move list follows it).
    std::function<void()> m_onRecordChanged;
    // The keyboard's point (the game's frame); whether a key has moved it since the last press
    // of the mouse; whether Space or Enter holds the selection until the next one.
    int m_nCursorX = 4;
    int m_nCursorY = 0;
    int m_bCursorMoved = 0;
    int m_bKeyHolding = 0;
    CBoardNews* m_pNews = nullptr; // owned as a Qt child of the view

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // The second press of a double-click is not a press for the board.
    void mouseDoubleClickEvent(QMouseEvent*) override { }

private:
    // The button counts as released: the mouse and the cursor are given back.
    void EndDrag();

    // Gives the main frame FrameSize() outside, border included, and centres it on the screen it
    // stands on. Returns false when the window system has not told the frame's border yet.
    bool PlaceFrame();

    // Set while the frame was placed before its border was known: it is placed again, once,
    // when the window system tells the border after the frame is first shown.
    bool m_bPlaceWhenBorderKnown = false;

    // The screen's file and rank of board point (x, y): the board's own unless it is turned.
    int ScreenFile(int x) const { return m_bTurned ? MirrorX(x) : x; }
    int ScreenRank(int y) const { return m_bTurned ? MirrorY(y) : y; }
    // Where a clock stands: level with rank 7 of the screen for the upper one, rank 2 for the
    // lower one.
    QRect ClockRect(bool bUpper) const;
    // The marks and the warning as the document's game now calls for; repaints the squares
    // whose marks changed.
    void UpdateAids();
    // The frame's status text: the document's, else Warn of Attack's word, else none.
    void ShowMessageText();
    // Click to Move: whether a press on (x, y) drops the piece picked up there.
    bool IsTargetOfSelection(int x, int y) const;
    void DrawAids(QPainter& painter, const QRegion& region) const;
    // The press of the mouse or of Space or Enter on point (x, y); true when it dropped the
    // piece picked up (Click to Move).
    bool PressAt(int x, int y);
    // Click to Move: the piece picked up is put down.
    void PutDown();
    // The cursor goes to (x, y) and is shown or not, the squares it leaves and enters repainted.
    void MoveCursorTo(int x, int y, int bMoved);
    void SetKeyHolding(int bHolding);
    // Tells assistive technology when the cursor's description has changed.
    void UpdateCursorDescription();
    // Tells assistive technology the moves the record has gained.
    void TellNewMoves();
    void DrawCursor(QPainter& painter) const;

    void DrawBoard(QPainter& painter, const QRegion& region) const;
    void DrawMarker(QPainter& painter, const QRegion& region, int x, int y) const;
    // Makes the keyed strip for `painter`'s target once for each density: its cells as many
    // device pixels across as the target gives a piece, so that a paint copies without scaling.
    void LoadStrips(const QPainter& painter);
    void DrawPieces(QPainter& painter, const QRegion& region) const;
    // The keyed strip that suits `painter`'s target (LoadStrips has made it).
    const QPixmap& StripFor(const QPainter& painter) const;
    // Copies the w x h cell at (sx, sy) of `strip` to (dx, dy), leaving the destination as it
    // was where the strip has its pure-green key; the piece arrives in one copy. Positions are
    // in pixels of the view, whatever the strip's device pixel ratio.
    static void DrawTransparent(
        QPainter& painter, int dx, int dy, int w, int h, const QPixmap& strip, int sx, int sy);
    // A 1-pixel black line between the centres of points (x0, y0) and (x1, y1), left out where
    // it lies wholly outside `region`.
    void Line(QPainter& painter, const QRegion& region, int x0, int y0, int x1, int y1) const;
    // A 1-pixel black line from `from` up to the pixel before `to`.
    static void ThinLine(QPainter& painter, QPoint from, QPoint to);
    // A 2-pixel black line along an axis from `from` to `to`, both included, where it meets
    // `region`.
    static void WideLine(QPainter& painter, const QRegion& region, QPoint from, QPoint to);

    IViewDocument* m_pDocument;
    const int* m_pbBeep;
    // The strips with their key made transparent, as loaded (one and two device pixels a pixel)
    // and made for each density painted on so far, by cell size in device pixels. Empty until
    // the first paint (the board is not on the first screen: the New Game dialog comes first).
    QImage m_keyedPieces;
    QImage m_keyedPieces2x;
    std::map<int, QPixmap> m_strips;
    std::optional<QCursor> m_dragCursor; // made at the first drag
    BoardAids m_aids;
    int m_bTurned = 0; // the board is drawn turned half a turn
    int m_bPressMoved = 0; // this press moved the piece picked up; its release drops nothing
    QString m_strDocumentText; // the document's line for the status bar
    MoveNotation m_nNotation = MoveNotation::Chinese;
    std::size_t m_nToldMoves = 0; // the record's moves told to assistive technology
    int m_bNearSideRed = 1; // of the last game, for the cursor's description without a game
    QString m_strCursorDescription; // as assistive technology was last told it
};
