// The board by keyboard alone and as assistive technology sees it, in the whole program: the
// cursor's keys, the accessible board, its news of every move and the clocks' texts.
#include "ShellFixture.h"
#include "platform/core/TickCount.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"
#include "tests/support/QStringPrinter.h"
#include "view/BoardAccessible.h"
#include "view/Clock.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <map>

namespace {

class KeyboardGame : public CShellTest
{
protected:
    // Starts a local game with the frame active, so that the board has the keyboard.
    void StartActive()
    {
        Start();
        Frame().activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &View());
    }

    // Key presses on the board, and what the board's news said meanwhile as assistive
    // technology reads it: one entry for each time it was told., named as in "Left Up Space Escape
    // Return Enter".
    void Keys(const QString& strKeys)
    {
        static const std::map<QString, Qt::Key> kKeys{{QStringLiteral("Left"), Qt::Key_Left},
            {QStringLiteral("Right"), Qt::Key_Right}, {QStringLiteral("Up"), Qt::Key_Up},
            {QStringLiteral("Down"), Qt::Key_Down}, {QStringLiteral("Space"), Qt::Key_Space},
            {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
            {QStringLiteral("Escape"), Qt::Key_Escape}};
        for (const QString& strKey : strKeys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto found = kKeys.find(strKey);
            ASSERT_NE(found, kKeys.end()) << strKey.toStdString();
            const int nTold = View().News()->m_nTold;
            QTest::keyClick(&View(), found->second);
            if (View().News()->m_nTold != nTold)
                m_news.push_back(News());
        }
    }

    // The board's news, found among the board's accessible children as a screen reader does.
    QString News()
    {
        QAccessibleInterface* pBoard = Accessible(&View());
        for (int i = 0; i < pBoard->childCount(); ++i) {
            QAccessibleInterface* pChild = pBoard->child(i);
            if (pChild && pChild->role() == QAccessible::Notification)
                return pChild->text(QAccessible::Name);
        }
        ADD_FAILURE() << "the board has no news";
        return {};
    }

    // The arrows that take the cursor from one point to another, red at the bottom.
    static QString Arrows(int x, int y, int nToX, int nToY)
    {
        QStringList keys;
        for (int i = x; i != nToX; i += nToX > x ? 1 : -1)
            keys.append(nToX > x ? QStringLiteral("Right") : QStringLiteral("Left"));
        for (int i = y; i != nToY; i += nToY > y ? 1 : -1)
            keys.append(nToY > y ? QStringLiteral("Up") : QStringLiteral("Down"));
        return keys.join(QLatin1Char(' '));
    }

    const CChessPiece* PieceAt(int x, int y) const
    {
        const CChessGame* pGame = m_app.m_pDocument->GetGame();
        return pGame ? pGame->m_pBoard->GetPiece(x, y) : nullptr;
    }

    QAccessibleInterface* Accessible(QObject* pObject) const
    {
        return QAccessible::queryAccessibleInterface(pObject);
    }
    QString Description() { return Accessible(&View())->text(QAccessible::Description); }
    QString ClockText(CClock* pClock) { return Accessible(pClock)->text(QAccessible::Name); }

    // The pixels of the cursor ring's colour in the view as it paints now, within `area`.
    int RingPixels(QRect area = {})
    {
        const QImage image = View().grab().toImage();
        if (area.isNull())
            area = image.rect();
        int nCount = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                nCount += image.pixel(x, y) == qRgb(160, 0, 200) ? 1 : 0;
        }
        return nCount;
    }

    void Think(int nSeconds)
    {
        m_nTick += static_cast<std::uint32_t>(nSeconds) * 1000;
        View().NearClock()->OnTimer(ids::CLOCK_TIMER_ID);
        View().FarClock()->OnTimer(ids::CLOCK_TIMER_ID);
    }

    std::vector<QString> m_news;
    std::uint32_t m_nTick = 5000;
    CScopedSeam<SetTickSource> m_ticks{[this] { return m_nTick; }};
};

} // namespace

TEST_F(KeyboardGame, PlayedByKeysAloneToTheCaptureOfAGeneral)
{
    ChoseNotationEarlier("Chinese");
    StartActive();
    int nCursorX = 4; // the cursor starts on red's general
    int nCursorY = 0;
    for (std::size_t i = 0; i < std::size(kRaid); ++i) {
        const MoveCoords& move = kRaid[i];
        SCOPED_TRACE(i);
        const CChessPiece* pMoving = PieceAt(move.nFromX, move.nFromY);
        ASSERT_TRUE(pMoving);
        Keys(Arrows(nCursorX, nCursorY, move.nFromX, move.nFromY) + QStringLiteral(" Space ")
            + Arrows(move.nFromX, move.nFromY, move.nToX, move.nToY) + QStringLiteral(" Space"));
        nCursorX = move.nToX;
        nCursorY = move.nToY;
        EXPECT_EQ(m_news.size(), i + 1);
        if (i + 1 < std::size(kRaid)) {
            EXPECT_EQ(PieceAt(move.nToX, move.nToY), pMoving);
            EXPECT_FALSE(PieceAt(move.nFromX, move.nFromY));
        }
    }
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_FALSE(m_app.m_pDocument->GetGame());
    ASSERT_EQ(m_news.size(), std::size(kRaid));
    // Told as the move list writes them; the last names the winner.
    EXPECT_EQ(m_news[0], QStringLiteral("车一进一"));
    EXPECT_EQ(m_news[1], QStringLiteral("车1进1"));
    EXPECT_EQ(m_news.back(), QStringLiteral("车四平五, Red side player wins!"));
}

// A path of keys from the opening position, the cursor on red's general (4, 0).
struct KeyPath
{
    const char* szName;
    int bFlipped;
    const char* szKeys;
    MoveCoords move; // the piece at the origin, and where it should be after the keys
    int bMoves;
};

class KeyPaths : public KeyboardGame, public ::testing::WithParamInterface<KeyPath>
{
};

TEST_P(KeyPaths, ReachThePickAndTheDropAsTheMouseDoes)
{
    const KeyPath& path = GetParam();
    StartActive();
    if (path.bFlipped)
        Frame().MenuAction(ids::ID_VIEW_FLIP_BOARD)->trigger();
    const CChessPiece* pMoving = PieceAt(path.move.nFromX, path.move.nFromY);
    ASSERT_TRUE(pMoving);
    Keys(QString::fromLatin1(path.szKeys));
    if (path.bMoves) {
        EXPECT_EQ(PieceAt(path.move.nToX, path.move.nToY), pMoving);
        EXPECT_EQ(View().FarClock()->m_bRunning, 1); // black's turn
    } else {
        EXPECT_EQ(PieceAt(path.move.nFromX, path.move.nFromY), pMoving);
        EXPECT_FALSE(PieceAt(path.move.nToX, path.move.nToY));
        EXPECT_EQ(View().NearClock()->m_bRunning, 1); // still red's
    }
    EXPECT_EQ(m_news.size(), static_cast<std::size_t>(path.bMoves));
    EXPECT_TRUE(m_messages.m_shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Board, KeyPaths,
    ::testing::Values(
        KeyPath{"SpacePicksAndDrops", 0, "Left Left Left Space Up Up Right Space", {1, 0, 2, 2}, 1},
        KeyPath{"EnterAsSpace", 0, "Left Left Left Return Up Up Right Enter", {1, 0, 2, 2}, 1},
        KeyPath{"EscPutsThePieceDown", 0, "Left Left Left Space Escape Up Up Right Space",
            {1, 0, 2, 2}, 0},
        KeyPath{"TheRulesRefuse", 0, "Left Left Left Space Up Space", {1, 0, 1, 1}, 0},
        KeyPath{"BlackMayNotMoveFirst", 0, "Up Up Up Up Up Up Up Up Up Up Space Down Space",
            {4, 9, 4, 8}, 0},
        KeyPath{"TheEdgesStopTheCursor", 0, "Down Left Left Left Left Left Space Up Up Space",
            {0, 0, 0, 2}, 1},
        // Turned, red's horse on file 7 is third to the left of the general, and rank 2 lies
        // below rank 0.
        KeyPath{"ScreenDirectionsOnATurnedBoard", 1, "Left Left Left Space Down Down Right Space",
            {7, 0, 6, 2}, 1}),
    [](const ::testing::TestParamInfo<KeyPath>& param) { return std::string(param.param.szName); });

TEST_F(KeyboardGame, TheBoardTellsItsNameAndTheCursorsPoint)
{
    StartActive();
    QAccessibleInterface* pBoard = Accessible(&View());
    EXPECT_EQ(pBoard->role(), QAccessible::Canvas);
    EXPECT_EQ(pBoard->text(QAccessible::Name), QStringLiteral("Board"));
    EXPECT_TRUE(pBoard->state().focused);
    EXPECT_EQ(Description(), QStringLiteral("file 4, rank 0: red general"));
    const std::pair<const char*, const char*> kSteps[] = {
        {"Left", "file 3, rank 0: red advisor"},
        {"Space", "file 3, rank 0: red advisor, holding red advisor"},
        {"Up", "file 3, rank 1: empty, holding red advisor"},
        {"Escape", "file 3, rank 1: empty"},
    };
    for (const auto& [szKeys, szDescription] : kSteps) {
        Keys(QString::fromLatin1(szKeys));
        EXPECT_EQ(Description(), QString::fromLatin1(szDescription)) << szKeys;
    }
    // Turned, the point keeps its name, and Up goes up the screen: towards red.
    Frame().MenuAction(ids::ID_VIEW_FLIP_BOARD)->trigger();
    EXPECT_EQ(Description(), QStringLiteral("file 3, rank 1: empty"));
    Keys(QStringLiteral("Up"));
    EXPECT_EQ(Description(), QStringLiteral("file 3, rank 0: red advisor"));
}

TEST_F(KeyboardGame, TheClocksTellTheirSideTimeAndState)
{
    StartActive();
    Think(83);
    EXPECT_EQ(ClockText(View().NearClock()), QStringLiteral("Red clock 00:01:23, running"));
    EXPECT_EQ(ClockText(View().FarClock()), QStringLiteral("Black clock 00:00:00, stopped"));
    Keys(QStringLiteral("Left Left Left Space Up Up Right Space"));
    EXPECT_EQ(ClockText(View().NearClock()), QStringLiteral("Red clock 00:01:23, stopped"));
    EXPECT_EQ(ClockText(View().FarClock()), QStringLiteral("Black clock 00:00:00, running"));
}

TEST_F(KeyboardGame, MovesAreToldInTheMoveListsNotation)
{
    StartActive();
    Keys(QStringLiteral("Right Right Right Up Up Space Left Left Left Space"));
    CMoveListWnd& list = m_app.m_pViewAids->MoveList();
    list.m_wndNotation->setCurrentIndex(0);
    emit list.m_wndNotation->activated(0);
    Keys(QStringLiteral("Right Right Right Up Up Up Up Up Up Up Space Left Down Down Space"));
    EXPECT_EQ(m_news, (std::vector<QString>{QStringLiteral("h2e2"), QStringLiteral("马8进7")}));
}

// Mouse-only play looks as it did: the ring shows once a key has moved the cursor, and only
// while the board has the keyboard.
TEST_F(KeyboardGame, TheRingShowsOnlyAfterAKeyWhileTheBoardHasTheKeyboard)
{
    StartActive();
    EXPECT_EQ(RingPixels(), 0);
    Drag(m_app, {1, 0, 2, 2});
    EXPECT_EQ(RingPixels(), 0);
    Keys(QStringLiteral("Up"));
    const int nShown = RingPixels();
    EXPECT_GT(nShown, 0);
    EXPECT_EQ(RingPixels(View().CursorSquare()), nShown) << "the ring stays in its square";
    View().clearFocus();
    EXPECT_EQ(RingPixels(), 0);
    View().setFocus();
    EXPECT_EQ(RingPixels(), nShown);
    Drag(m_app, {1, 9, 2, 7});
    EXPECT_EQ(RingPixels(), 0);
}

TEST_F(KeyboardGame, MenuKeysAndAcceleratorsStillWorkOnTheBoard)
{
    StartActive();
    m_script.m_steps.push_back(Dismiss);
    QTest::keyClick(&View(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_script.Templates(), (std::vector<int>{ids::IDD_NEW_GAME, ids::IDD_NEW_GAME}));
    QTest::keyClick(&View(), Qt::Key_G, Qt::AltModifier);
    QWidget* pPopup = QApplication::activePopupWidget();
    EXPECT_TRUE(pPopup && pPopup->parentWidget() == Frame().menuBar());
    if (pPopup)
        pPopup->close();
}
