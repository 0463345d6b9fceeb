// The board's keys on a view over a stand-in document: they reach the document only as the
// mouse's picks and drops do, and the cursor walks in screen directions from the near general.
#include "tests/support/EventLoop.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class ViewKeys : public ::testing::Test
{
protected:
    void Show(int bNearSideRed)
    {
        m_view.resize(584, 500);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_view.activateWindow();
        m_view.setFocus();
        m_doc.SetView(&m_view);
        m_doc.StartGame(bNearSideRed);
        m_doc.m_calls.clear();
    }
    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(&m_view, key);
    }
    QString Description() const
    {
        return QAccessible::queryAccessibleInterface(const_cast<CChessView*>(&m_view))
            ->text(QAccessible::Description);
    }

    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

} // namespace

TEST_F(ViewKeys, SpaceTwiceIsThePressAndTheReleaseOfADrag)
{
    Show(1);
    Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space, Qt::Key_Up, Qt::Key_Up,
        Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(m_doc.PieceAt(2, 2)->GetImageIndex(), 10); // red horse
}

TEST_F(ViewKeys, EscIsAReleaseOffTheBoard)
{
    Show(1);
    Keys({Qt::Key_Left, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Space});
    // As with the mouse, the piece stays selected; the next Space is a new press.
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(3,0)", "PickAt(3,1)"}));
    EXPECT_EQ(m_doc.PieceAt(3, 0)->GetImageIndex(), 8); // red advisor
}

TEST_F(ViewKeys, KeysWithAModifierAreNotTheBoards)
{
    Show(1);
    QTest::keyClick(&m_view, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&m_view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(m_doc.m_calls.empty());
    EXPECT_EQ(Description(), QStringLiteral("file 4, rank 0: red general"));
    EXPECT_FALSE(m_view.IsCursorShown());
}

// Black at the bottom: the cursor starts on black's general, the points are told in red's
// frame, and Up goes up the screen, towards red.
TEST_F(ViewKeys, TheCursorStartsOnTheNearGeneralWhicheverItsColour)
{
    Show(0);
    EXPECT_EQ(Description(), QStringLiteral("file 4, rank 9: black general"));
    Keys({Qt::Key_Up, Qt::Key_Left});
    EXPECT_EQ(Description(), QStringLiteral("file 5, rank 8: empty"));
    // Red moves first: the press on black's elephant selects nothing, so nothing is held.
    Keys({Qt::Key_Left, Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(2,0)"}));
    EXPECT_EQ(Description(), QStringLiteral("file 6, rank 9: black elephant"));
}

// A key held down repeats its press: only the first one picks up, the repeats change nothing
// until the key is pressed again.
TEST_F(ViewKeys, RepeatsOfAHeldKeyAreNoPresses)
{
    Show(1);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        m_doc.m_calls.clear();
        Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}); // the horse at (1, 0)
        QTest::keyClick(&m_view, key);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, {}, true);
            QApplication::sendEvent(&m_view, &repeat);
        }
        EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)"}));
        EXPECT_EQ(m_view.Cursor().IsHolding(), 1);
        Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, key}); // put down at (4, 0)
        EXPECT_EQ(m_view.Cursor().IsHolding(), 0);
    }
}

// Each new game puts the cursor back on the near general, whichever colour that one has and
// wherever the cursor was.
TEST_F(ViewKeys, ANewGamePutsTheCursorBackOnTheNearGeneral)
{
    struct Case
    {
        int bFirstNearRed, bNextNearRed;
        const char* description;
    };
    for (const Case& c :
        {Case{1, 1, "file 4, rank 0: red general"}, Case{1, 0, "file 4, rank 9: black general"},
            Case{0, 0, "file 4, rank 9: black general"},
            Case{0, 1, "file 4, rank 0: red general"}}) {
        SCOPED_TRACE(c.description);
        Show(c.bFirstNearRed);
        Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left});
        ASSERT_NE(Description(), QString::fromUtf8(c.description));
        m_doc.StartGame(c.bNextNearRed);
        EXPECT_EQ(Description(), QString::fromUtf8(c.description));
        const CChessPiece* pGeneral = m_doc.m_pGame->m_pNearGeneral;
        EXPECT_EQ(QPoint(m_view.Cursor().X(), m_view.Cursor().Y()),
            QPoint(pGeneral->m_nX, pGeneral->m_nY));
    }
}

// Whatever changes the ring repaints the squares it leaves and enters: each arrow key, and the
// second ring that shows while a piece is held by key.
TEST_F(ViewKeys, TheRingRepaintsWhereItWasAndWhereItGoes)
{
    Show(1);
    Keys({Qt::Key_Left}); // the ring shows at (3, 0)
    CPaintRecorder recorder;
    m_view.installEventFilter(&recorder);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        QApplication::processEvents();
        const QRect left = m_view.CursorSquare();
        recorder.m_painted = {};
        Keys({key});
        const QRect entered = m_view.CursorSquare();
        ASSERT_NE(entered, left);
        ASSERT_TRUE(ProcessEventsUntil([&] { return recorder.m_painted.contains(entered); }));
        EXPECT_TRUE(recorder.m_painted.contains(left));
    }
    Keys({Qt::Key_Left, Qt::Key_Left}); // the horse at (1, 0)
    QApplication::processEvents();
    recorder.m_painted = {};
    Keys({Qt::Key_Space});
    ASSERT_EQ(m_view.Cursor().IsHolding(), 1);
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return recorder.m_painted.contains(m_view.CursorSquare()); }));
    m_view.removeEventFilter(&recorder);
}
