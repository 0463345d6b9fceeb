/*
 * Drives the view with mouse events and checks what reaches the document and what state the view
 * is left in. A press on a point becomes PickAt, the first move with a piece selected starts the
 * drag, changes the cursor and grabs the mouse, and a release over a point becomes DropAt whether
 * or not a press came before it. The document alone decides whether a piece is selected or moved.
 * The first fixture shows the view by itself; the second puts it in a frame, to check that the
 * grab never outlives the drag when the window is lost or a box opens.
 */
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A shown view at spacing 48 over a game in the starting position, red at the bottom,
// driven by real mouse events.
class ViewMouse : public ::testing::Test
{
protected:
    ViewMouse()
    {
        m_view.resize(584, 500);
        m_view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_doc.StartGame();
        m_doc.SetView(&m_view);
        // SetView is itself recorded, so the list is emptied to let each test compare only its own
        // calls.
        m_doc.m_calls.clear();
    }

    // The centre pixel of a point's cell. At spacing 48 a cell reaches about 24 pixels each way,
    // so small offsets from here stay on the same point.
    QPoint At(int x, int y) const { return {m_view.FileToX(x), m_view.RankToY(y)}; }
    void Press(QPoint pixel) { QTest::mousePress(&m_view, Qt::LeftButton, {}, pixel); }
    void Move(QPoint pixel) { QTest::mouseMove(&m_view, pixel); }
    void Release(QPoint pixel) { QTest::mouseRelease(&m_view, Qt::LeftButton, {}, pixel); }
    void Click(QPoint pixel)
    {
        Press(pixel);
        Release(pixel);
    }
    bool ShowsDragCursor() const { return m_view.cursor().shape() != Qt::ArrowCursor; }
    // The image index of the piece on a point, or -1 for an empty point.
    int KindAt(int x, int y) const
    {
        const CChessPiece* pPiece = m_doc.PieceAt(x, y);
        return pPiece ? pPiece->GetImageIndex() : -1;
    }

    static constexpr int kRedHorse = 10;
    static constexpr int kRedCannon = 12;

    // Declared before the view, which refers to it and takes itself off its list of listeners when
    // destroyed.
    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

} // namespace

TEST_F(ViewMouse, DragMovesThePieceWithTheDragCursorShownMeanwhile)
{
    Press(At(1, 0));
    EXPECT_EQ(m_view.Drag().m_bButtonDown, 1);
    EXPECT_EQ(m_view.Drag().m_bDragging, 0);
    EXPECT_FALSE(ShowsDragCursor()) << "the cursor changes at the first move, not the press";
    // (2, 1) is no square a horse can reach from (1, 0). Points passed on the way do not matter;
    // only the release names the target.
    Move(At(2, 1));
    EXPECT_EQ(m_view.Drag().m_bDragging, 1);
    EXPECT_TRUE(ShowsDragCursor());
    EXPECT_EQ(QWidget::mouseGrabber(), &m_view);
    Move(At(2, 2));
    // 20 pixels off the centre is still inside the cell of (2, 2), so the drop need not be exact.
    Release(At(2, 2) + QPoint(20, -20));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
    EXPECT_EQ(m_view.Drag().m_bButtonDown, 0);
    EXPECT_EQ(m_view.Drag().m_bDragging, 0);
    EXPECT_FALSE(ShowsDragCursor());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// A press that selects nothing must not lead to a drag or a grab, yet its release is still told to
// the document as a drop.
TEST_F(ViewMouse, MovingWithoutASelectionChangesNothing)
{
    for (const QPoint pixel : {At(4, 4), At(0, 9)}) { // an empty point, an enemy piece
        Press(pixel);
        Move(pixel + QPoint(30, 0));
        EXPECT_EQ(m_view.Drag().m_bDragging, 0);
        EXPECT_FALSE(ShowsDragCursor());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        Release(pixel);
    }
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(4,4)", "DropAt(4,4)", "PickAt(0,9)", "DropAt(0,9)"}));
}

TEST_F(ViewMouse, PressOutsideThenReleaseOnAPointDropsTheEarlierSelection)
{
    Click(At(1, 0)); // selects the horse; the drop on its own point is refused
    ASSERT_TRUE(m_doc.HasSelection());
    // x = 440 is the first pixel right of the board at spacing 48, so there is no PickAt and the
    // button does not count as down. The selection from the click before is left alone.
    Press({440, 300});
    EXPECT_EQ(m_view.Drag().m_bButtonDown, 0);
    Release(At(2, 2));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
}

TEST_F(ViewMouse, ReleaseOutsideAfterADragRestoresTheCursorAndDropsNothing)
{
    Press(At(1, 0));
    Move(At(1, 1));
    ASSERT_TRUE(ShowsDragCursor());
    // x = -40 is the first pixel that counts as outside on the left, so there is no DropAt. The
    // cursor and the grab must be given back all the same.
    Release({-40, 100});
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)"}));
    EXPECT_FALSE(ShowsDragCursor());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(m_doc.HasSelection());
    EXPECT_EQ(KindAt(1, 0), kRedHorse);
}

TEST_F(ViewMouse, CapturedReleaseLeftOfTheBoardReachesFileZero)
{
    Press(At(0, 0)); // red chariot
    Move(At(0, 1));
    // With the mouse grabbed, the view gets pixels beyond its own edge. -39 still truncates to
    // file 0, so this is a drop on (0, 2).
    Release({-39, m_view.RankToY(2)});
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(0,0)", "DropAt(0,2)"}));
    EXPECT_EQ(KindAt(0, 2), 11);
}

// The press of the second click is a pick too. On an empty point it clears the selection, so the
// drop that follows has nothing to move; on an enemy piece it keeps the selection, so the drop
// captures.
TEST_F(ViewMouse, TwoClicksMoveOntoAnEnemyPieceButNotOntoAnEmptyPoint)
{
    Click(At(1, 0));
    Click(At(2, 2)); // the press on an empty point drops the selection first
    EXPECT_EQ(KindAt(1, 0), kRedHorse);
    EXPECT_EQ(KindAt(2, 2), -1);

    Click(At(1, 2)); // red cannon, which captures the black horse over the black cannon
    Press(At(1, 9));
    // Still within the cell of (1, 9): a few pixels are enough to start the drag, with no need to
    // reach another point.
    Move(At(1, 9) + QPoint(5, 5));
    EXPECT_TRUE(ShowsDragCursor()) << "the press on the enemy kept the cannon selected";
    Release(At(1, 9));
    EXPECT_EQ(KindAt(1, 9), kRedCannon);
    EXPECT_EQ(KindAt(1, 2), -1);
}

TEST_F(ViewMouse, SecondPressOfADoubleClickIsNotAPick)
{
    Click(At(4, 4));
    // Sent by hand because Qt delivers the second press of a double click as its own event type,
    // not as a MouseButtonPress. The release after it still reaches the document, which gives the
    // second DropAt.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, At(4, 4), m_view.mapToGlobal(At(4, 4)),
        Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&m_view, &doubleClick);
    EXPECT_EQ(m_view.Drag().m_bButtonDown, 0);
    Release(At(4, 4));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(4,4)", "DropAt(4,4)", "DropAt(4,4)"}));
}

TEST_F(ViewMouse, WithoutAGameEventsReachTheDocumentAndNothingHappens)
{
    // The view goes on forwarding events when there is no game; with nothing selected, the move in
    // between starts no drag.
    m_doc.m_pGame.reset();
    Press(At(1, 0));
    Move(At(2, 2));
    Release(At(2, 2));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(m_view.Drag().m_bDragging, 0);
}

namespace {

// The view in a main frame beside a button that stands for the rest of the window (a menu),
// shown, over a game in the starting position.
class ViewInFrame : public ::testing::Test
{
protected:
    ViewInFrame()
    {
        m_frame.resize(700, 500);
        m_view.setGeometry(0, 0, 584, 500);
        // Right of the view, which ends at x = 584, so a click here reaches the board only if the
        // view still holds the grab.
        m_button.setGeometry(600, 10, 80, 30);
        m_frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
        m_doc.StartGame();
        // This call stays in m_calls, which is why the lists expected in these tests begin with
        // "SetView".
        m_doc.SetView(&m_view);
    }

    // Presses on the red horse and drags it towards (2, 2).
    void StartDrag()
    {
        // The ASSERTs return from this helper only; the calling test goes on after a failure.
        QTest::mousePress(&m_view, Qt::LeftButton, {}, m_horse);
        QTest::mouseMove(&m_view, m_target);
        ASSERT_EQ(QWidget::mouseGrabber(), &m_view);
        ASSERT_EQ(m_view.Drag().m_bDragging, 1);
    }

    // The drag is over as after a release outside the board: no drop, the piece stays selected.
    void ExpectDragEndedWithoutADrop()
    {
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(m_view.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(m_view.Drag().m_bDragging, 0);
        EXPECT_EQ(m_view.Drag().m_bButtonDown, 0);
        EXPECT_EQ(m_doc.m_calls, (Calls{"SetView", "PickAt(1,0)"}));
        EXPECT_TRUE(m_doc.HasSelection());
    }

    CStandInDocument m_doc;
    QWidget m_frame;
    // The frame is declared before its children, so they are destroyed first and detach
    // themselves; the frame never deletes a member.
    CChessView m_view{&m_doc, nullptr, &m_frame};
    QPushButton m_button{QStringLiteral("Game"), &m_frame};
    QWidget m_other; // another application's window
    // Computed from m_view, so these two must stay declared after it.
    const QPoint m_horse{m_view.FileToX(1), m_view.RankToY(0)};
    const QPoint m_target{m_view.FileToX(2), m_view.RankToY(2)};
};

} // namespace

TEST_F(ViewInFrame, LosingTheWindowDuringADragEndsItAndTheNextClickGoesElsewhere)
{
    const std::vector<std::pair<const char*, std::function<void(QWidget&)>>> kLosses = {
        {"hidden", [](QWidget& frame) { frame.hide(); }},
        {"minimised", [](QWidget& frame) { frame.showMinimized(); }},
        {"deactivated",
            [this](QWidget&) {
                m_other.show();
                QApplication::setActiveWindow(&m_other);
            }},
    };
    for (const auto& [name, lose] : kLosses) {
        SCOPED_TRACE(name);
        // The fixture registers the view just once, so each round puts that entry back by hand and
        // drops the calls of the round before.
        m_doc.m_calls = {"SetView"};
        QApplication::setActiveWindow(&m_frame);
        ASSERT_TRUE(m_frame.isActiveWindow());
        StartDrag();
        lose(m_frame);
        // Lets the change of window state reach the view before its drag is checked.
        QApplication::processEvents();
        // The button is released meanwhile, where the view never hears of it.
        ExpectDragEndedWithoutADrop();

        m_frame.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
        QApplication::setActiveWindow(&m_frame);
        int nClicks = 0;
        auto connection = QObject::connect(&m_button, &QPushButton::clicked, [&] { ++nClicks; });
        QTest::mouseClick(&m_button, Qt::LeftButton);
        // The lambda refers to nClicks, which ends with this round, so the connection must not
        // outlast it.
        QObject::disconnect(connection);
        EXPECT_EQ(nClicks, 1) << "the click reaches the rest of the window";
        EXPECT_EQ(m_doc.m_calls, (Calls{"SetView", "PickAt(1,0)"})) << "not the board";
    }
}

// Giving the grab back waits for the window system, so the drop comes first; a box the drop
// opens (the winner's) still takes the mouse.
TEST_F(ViewInFrame, TheDropIsToldBeforeTheGrabIsGivenBack)
{
    // What held at the moment the document was told of the drop, kept so that it can be checked
    // after the release has returned.
    struct SeenAtDrop
    {
        QWidget* pGrabber;
        int bButtonDown;
        QWidget* pGrabberUnderBox;
    };
    for (const bool bOpensBox : {false, true}) {
        SCOPED_TRACE(bOpensBox ? "the drop opens a box" : "a plain drop");
        std::optional<SeenAtDrop> seen;
        m_doc.m_onDropAt = [&] {
            seen = SeenAtDrop{QWidget::mouseGrabber(), m_view.Drag().m_bButtonDown, nullptr};
            if (!bOpensBox)
                return;
            QDialog box(&m_frame);
            box.setModal(true);
            // show() rather than exec(), which would wait here for someone to close the box.
            box.show();
            QApplication::processEvents();
            seen->pGrabberUnderBox = QWidget::mouseGrabber();
        };
        StartDrag();
        QTest::mouseRelease(&m_view, Qt::LeftButton, {}, m_target);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->pGrabber, &m_view);
        EXPECT_EQ(seen->bButtonDown, 0) << "no move in the box's loop may start a new drag";
        EXPECT_EQ(seen->pGrabberUnderBox, nullptr) << "the box's buttons must take clicks";
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(m_view.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(m_view.Drag().m_bDragging, 0);
        // The hook refers to this round's `seen`, so it is removed before that goes. The new game
        // then puts the horse back on (1, 0) for the next round.
        m_doc.m_onDropAt = nullptr;
        m_doc.StartGame();
        m_doc.m_calls.clear();
    }
}

TEST_F(ViewInFrame, AModalWindowOpenedDuringADragGetsTheMouse)
{
    StartDrag();
    QDialog box(&m_frame); // a message box or dialog opened by a key or a notification
    box.setModal(true);
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the box's buttons must take clicks";
    ExpectDragEndedWithoutADrop();
    box.hide();

    // A release over a point still reaches the document, as any release does.
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, m_target);
    // The piece stayed selected when the box ended the drag, so this late release moves the red
    // horse.
    EXPECT_EQ(m_doc.PieceAt(2, 2)->GetImageIndex(), 10);
}
