#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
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
        m_doc.m_calls.clear();
    }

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
    int KindAt(int x, int y) const
    {
        const CChessPiece* pPiece = m_doc.PieceAt(x, y);
        return pPiece ? pPiece->GetImageIndex() : -1;
    }

    static constexpr int kRedHorse = 10;
    static constexpr int kRedCannon = 12;

    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

} // namespace

TEST_F(ViewMouse, DragMovesThePieceWithTheDragCursorShownMeanwhile)
{
    Press(At(1, 0));
    EXPECT_EQ(m_view.m_bButtonDown, 1);
    EXPECT_EQ(m_view.m_bDragging, 0);
    EXPECT_FALSE(ShowsDragCursor()) << "the cursor changes at the first move, not the press";
    Move(At(2, 1));
    EXPECT_EQ(m_view.m_bDragging, 1);
    EXPECT_TRUE(ShowsDragCursor());
    EXPECT_EQ(QWidget::mouseGrabber(), &m_view);
    Move(At(2, 2));
    Release(At(2, 2) + QPoint(20, -20));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
    EXPECT_EQ(m_view.m_bButtonDown, 0);
    EXPECT_EQ(m_view.m_bDragging, 0);
    EXPECT_FALSE(ShowsDragCursor());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ViewMouse, MovingWithoutASelectionChangesNothing)
{
    for (const QPoint pixel : {At(4, 4), At(0, 9)}) { // an empty point, an enemy piece
        Press(pixel);
        Move(pixel + QPoint(30, 0));
        EXPECT_EQ(m_view.m_bDragging, 0);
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
    Press({440, 300});
    EXPECT_EQ(m_view.m_bButtonDown, 0);
    Release(At(2, 2));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
}

TEST_F(ViewMouse, ReleaseOutsideAfterADragRestoresTheCursorAndDropsNothing)
{
    Press(At(1, 0));
    Move(At(1, 1));
    ASSERT_TRUE(ShowsDragCursor());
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
    Release({-39, m_view.RankToY(2)});
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(0,0)", "DropAt(0,2)"}));
    EXPECT_EQ(KindAt(0, 2), 11);
}

TEST_F(ViewMouse, TwoClicksMoveOntoAnEnemyPieceButNotOntoAnEmptyPoint)
{
    Click(At(1, 0));
    Click(At(2, 2)); // the press on an empty point drops the selection first
    EXPECT_EQ(KindAt(1, 0), kRedHorse);
    EXPECT_EQ(KindAt(2, 2), -1);

    Click(At(1, 2)); // red cannon, which captures the black horse over the black cannon
    Press(At(1, 9));
    Move(At(1, 9) + QPoint(5, 5));
    EXPECT_TRUE(ShowsDragCursor()) << "the press on the enemy kept the cannon selected";
    Release(At(1, 9));
    EXPECT_EQ(KindAt(1, 9), kRedCannon);
    EXPECT_EQ(KindAt(1, 2), -1);
}

TEST_F(ViewMouse, SecondPressOfADoubleClickIsNotAPick)
{
    Click(At(4, 4));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, At(4, 4), m_view.mapToGlobal(At(4, 4)),
        Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&m_view, &doubleClick);
    EXPECT_EQ(m_view.m_bButtonDown, 0);
    Release(At(4, 4));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(4,4)", "DropAt(4,4)", "DropAt(4,4)"}));
}

TEST_F(ViewMouse, WithoutAGameEventsReachTheDocumentAndNothingHappens)
{
    m_doc.m_pGame.reset();
    Press(At(1, 0));
    Move(At(2, 2));
    Release(At(2, 2));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(m_view.m_bDragging, 0);
}

TEST(ViewMouseBlocked, AModalWindowOpenedDuringADragGetsTheMouse)
{
    CStandInDocument doc;
    QWidget frame; // the view sits in the main frame, which the modal window blocks
    CChessView view(&doc, nullptr, &frame);
    frame.resize(584, 500);
    view.resize(584, 500);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    doc.StartGame();
    doc.SetView(&view);
    const QPoint horse(view.FileToX(1), view.RankToY(0));
    const QPoint target(view.FileToX(2), view.RankToY(2));
    QTest::mousePress(&view, Qt::LeftButton, {}, horse);
    QTest::mouseMove(&view, target);
    ASSERT_EQ(QWidget::mouseGrabber(), &view);

    QDialog box(&frame); // a message box or dialog opened by a key or a notification
    box.setModal(true);
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the box's buttons must take clicks";
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(view.m_bDragging, 1) << "the flags wait for the view's next release";
    box.hide();

    QTest::mouseRelease(&view, Qt::LeftButton, {}, target);
    EXPECT_EQ(view.m_bButtonDown, 0);
    EXPECT_EQ(view.m_bDragging, 0);
    EXPECT_EQ(doc.PieceAt(2, 2)->GetImageIndex(), 10);
}
