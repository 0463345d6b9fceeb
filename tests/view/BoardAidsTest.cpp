// The playing aids through the real board view, offscreen: what each one draws, what it
// repaints, how the turned board maps the mouse, and that each one turned off leaves the board
// as it was.
#include "view/BoardAids.h"

#include "platform/core/ResourceIds.h"
#include "resources/ResourcePaths.h"
#include "tests/support/GamePosition.h"
#include "tests/support/PaintRecorder.h"
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"
#include "view/ViewFrame.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

constexpr int kRedHorse = 10;
constexpr int kRedChariot = 11;

BoardAids AllAids()
{
    return {1, 1, 1, 1, 1};
}

// Every pixel of the brackets around the point centred on `centre`.
std::vector<QPoint> BracketPixels(QPoint centre)
{
    const int l = centre.x() - 18;
    const int t = centre.y() - 18;
    std::vector<QPoint> pixels;
    for (int j = 0; j < 36; ++j) {
        for (int i = 0; i < 36; ++i) {
            const bool bHorizontalArm = (j < kBracketWidth || j >= 36 - kBracketWidth)
                && (i < kBracketArm || i >= 36 - kBracketArm);
            const bool bVerticalArm = (i < kBracketWidth || i >= 36 - kBracketWidth)
                && (j < kBracketArm || j >= 36 - kBracketArm);
            if (bHorizontalArm || bVerticalArm)
                pixels.emplace_back(l + i, t + j);
        }
    }
    return pixels;
}

// A shown view at spacing 48 over a game in the starting position, red at the bottom.
class Aids : public ::testing::Test
{
protected:
    Aids()
    {
        m_view.resize(584, 500);
        m_view.show();
        // Active from the start: a window that becomes active repaints all of itself.
        m_view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_view));
        m_doc.m_onNewGame = [this] { m_doc.StartGame(); };
        m_view.OnInitialUpdate();
        // The mouse enters once beforehand: the first event of the mouse repaints everything.
        QTest::mouseMove(&m_view, {500, 480});
        m_doc.m_calls.clear();
        QApplication::processEvents();
        m_view.installEventFilter(&m_recorder);
    }

    // The view drawn into an image; that paint is not one of the view's repaints.
    QImage Render()
    {
        QImage image(m_view.size(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QRegion painted = m_recorder.m_painted;
        m_view.render(&image);
        m_recorder.m_painted = painted;
        return image;
    }

    QRegion PaintedNow()
    {
        QApplication::processEvents();
        const QRegion painted = m_recorder.m_painted;
        m_recorder.m_painted = {};
        return painted;
    }

    QPoint At(int x, int y) const { return {m_view.FileToX(x), m_view.RankToY(y)}; }
    QRect Square(int x, int y) const { return {At(x, y) - QPoint(18, 18), QSize(36, 36)}; }
    void Press(QPoint pixel) { QTest::mousePress(&m_view, Qt::LeftButton, {}, pixel); }
    void Release(QPoint pixel) { QTest::mouseRelease(&m_view, Qt::LeftButton, {}, pixel); }
    void Click(QPoint pixel)
    {
        Press(pixel);
        Release(pixel);
    }
    void Drag(int x0, int y0, int x, int y)
    {
        Press(At(x0, y0));
        QTest::mouseMove(&m_view, At(x, y));
        Release(At(x, y));
    }
    int KindAt(int x, int y) const
    {
        const CChessPiece* pPiece = m_doc.PieceAt(x, y);
        return pPiece ? pPiece->GetImageIndex() : -1;
    }
    void TurnOn(int BoardAids::*pbAid)
    {
        BoardAids aids = m_view.GetAids();
        aids.*pbAid = 1;
        m_view.SetAids(aids);
    }

    static bool Is(const QImage& image, QPoint pixel, QRgb colour)
    {
        return (image.pixel(pixel) & RGB_MASK) == (colour & RGB_MASK);
    }
    static int CountBracketPixels(const QImage& image, QPoint centre, QRgb colour)
    {
        int nCount = 0;
        for (const QPoint pixel : BracketPixels(centre))
            nCount += Is(image, pixel, colour);
        return nCount;
    }
    int BracketSize() const { return static_cast<int>(BracketPixels({}).size()); }

    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
    CPaintRecorder m_recorder;
};

} // namespace

// The brackets sit where every piece picture has its transparent key, so no piece loses a
// pixel to them.
TEST(AidMarks, BracketsLieOnTheKeyOfEveryPiecePicture)
{
    const QImage strip(res::PIECES);
    for (int nCell = 0; nCell < 14; ++nCell) {
        for (const QPoint pixel : BracketPixels({18, 18})) {
            ASSERT_EQ(strip.pixel(36 * nCell + pixel.x(), pixel.y()) & RGB_MASK,
                qRgb(0, 255, 0) & RGB_MASK)
                << "cell " << nCell << " pixel " << pixel.x() << "," << pixel.y();
        }
    }
}

struct AttackCase
{
    const char* name;
    const char* position;
    int nSideToMove;
    int nWarning;
};

class AttackWarnings : public ::testing::TestWithParam<AttackCase>
{
};

TEST_P(AttackWarnings, NameTheGeneralOfTheSideToMove)
{
    const AttackCase& c = GetParam();
    for (const int bNearRed : {1, 0}) {
        SCOPED_TRACE(bNearRed);
        CChessGame game(bNearRed);
        ArrangePosition(game, c.position);
        game.m_nSideToMove = c.nSideToMove;
        int nExpected = c.nWarning;
        // The same position with black at the bottom: the colours change places.
        if (!bNearRed && nExpected)
            nExpected = nExpected == ids::IDS_RED_GENERAL_ATTACKED ? ids::IDS_BLACK_GENERAL_ATTACKED
                                                                   : ids::IDS_RED_GENERAL_ATTACKED;
        EXPECT_EQ(AttackWarning(BoardAids{0, 0, 1, 0, 0}, &game), nExpected);
        EXPECT_EQ(AttackWarning(BoardAids{1, 1, 0, 1, 1}, &game), 0) << "only Warn of Attack warns";
        const AidMarks marks = ComputeAidMarks(BoardAids{1, 0, 1, 0, 0}, &game, CGameRecord{});
        const CChessPiece* pGeneral = c.nSideToMove ? game.m_pNearGeneral : game.m_pFarGeneral;
        EXPECT_EQ(marks[static_cast<std::size_t>(AidMarkIndex(pGeneral->m_nX, pGeneral->m_nY))],
            nExpected ? kMarkAttacked : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, AttackWarnings,
    ::testing::Values(
        AttackCase{"ChariotOnTheFile", "G40 A41 g49 R48", 0, ids::IDS_BLACK_GENERAL_ATTACKED},
        AttackCase{"SameChariotOnItsOwnTurn", "G40 A41 g49 R48", 1, 0},
        AttackCase{"HorseOnTheNearGeneral", "G40 g39 h32", 1, ids::IDS_RED_GENERAL_ATTACKED},
        AttackCase{"HorseWithItsLegBlocked", "G40 g39 h32 H31", 1, 0},
        AttackCase{"CannonOverOneScreen", "G40 g59 C55 S57", 0, ids::IDS_BLACK_GENERAL_ATTACKED},
        AttackCase{"CannonWithoutAScreen", "G40 g59 C55", 0, 0},
        AttackCase{"SoldierBeside", "G40 g59 S49", 0, ids::IDS_BLACK_GENERAL_ATTACKED}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Aids, HighlightLastMoveBracketsBothEndsAndLeavesThePieceWhole)
{
    TurnOn(&BoardAids::bHighlightLastMove);
    EXPECT_TRUE(PaintedNow().isEmpty()) << "no move yet, nothing to mark";
    Drag(1, 0, 2, 2);
    ASSERT_EQ(KindAt(2, 2), kRedHorse);
    EXPECT_EQ(PaintedNow(), QRegion(Square(1, 0)) + Square(2, 2));
    const QImage marked = Render();
    EXPECT_EQ(CountBracketPixels(marked, At(1, 0), kLastMoveColour), BracketSize());
    EXPECT_EQ(CountBracketPixels(marked, At(2, 2), kLastMoveColour), BracketSize());

    // Off again: exactly the board without marks, the horse's picture included.
    m_view.SetAids({});
    EXPECT_EQ(PaintedNow(), QRegion(Square(1, 0)) + Square(2, 2));
    const QImage plain = Render();
    for (int j = 0; j < marked.height(); ++j) {
        for (int i = 0; i < marked.width(); ++i) {
            const bool bBracket = Is(marked, {i, j}, kLastMoveColour);
            ASSERT_EQ(marked.pixel(i, j) == plain.pixel(i, j), !bBracket) << i << "," << j;
        }
    }

    // The next move moves the marks: the old ends lose theirs.
    TurnOn(&BoardAids::bHighlightLastMove);
    PaintedNow();
    Drag(1, 9, 2, 7);
    EXPECT_EQ(PaintedNow(), QRegion(Square(1, 0)) + Square(2, 2) + Square(1, 9) + Square(2, 7));
    const QImage next = Render();
    EXPECT_EQ(CountBracketPixels(next, At(2, 2), kLastMoveColour), 0);
    EXPECT_EQ(CountBracketPixels(next, At(2, 7), kLastMoveColour), BracketSize());
}

TEST_F(Aids, ShowLegalMovesMarksThePieceInHandAndADotOnEveryPointItMayGoTo)
{
    TurnOn(&BoardAids::bShowLegalMoves);
    const QImage before = Render();
    Press(At(1, 2)); // the red cannon, picked up: marked at once, not only at the release
    const QImage pressed = Render();
    Release(At(1, 2));
    const CChessPiece* pCannon = m_doc.PieceAt(1, 2);
    QRegion expected = Square(1, 2);
    int nTargets = 0;
    const QImage shown = Render();
    EXPECT_EQ(pressed, shown);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) {
            const bool bLegal = m_doc.m_pGame->IsLegalMove(pCannon, x, y) != 0;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(Is(shown, At(x, y), kTargetColour), bLegal);
            if (bLegal) {
                expected += Square(x, y);
                ++nTargets;
            }
        }
    }
    EXPECT_EQ(nTargets, 12) << "along rank 2 and file 1, and the horse behind the screen";
    EXPECT_EQ(CountBracketPixels(shown, At(1, 2), kSelectedColour), BracketSize());
    EXPECT_EQ(PaintedNow(), expected);

    // A press on an empty point puts the cannon down: the board is as before.
    Click(At(4, 4));
    EXPECT_FALSE(m_doc.HasSelection());
    EXPECT_EQ(PaintedNow(), expected);
    EXPECT_EQ(Render(), before);
}

// With black at the bottom the record's red frame is turned half round: the brackets stand on
// the ends of the move as the board shows them.
TEST_F(Aids, HighlightLastMoveMarksTheMoveWhereItStandsWithBlackAtTheBottom)
{
    m_doc.StartGame(0);
    TurnOn(&BoardAids::bHighlightLastMove);
    PaintedNow();
    Drag(7, 9, 6, 7); // red's horse from (1, 0) to (2, 2) of red's frame
    ASSERT_EQ(KindAt(6, 7), kRedHorse);
    EXPECT_EQ(PaintedNow(), QRegion(Square(7, 9)) + Square(6, 7));
    const QImage marked = Render();
    EXPECT_EQ(CountBracketPixels(marked, At(7, 9), kLastMoveColour), BracketSize());
    EXPECT_EQ(CountBracketPixels(marked, At(6, 7), kLastMoveColour), BracketSize());
    EXPECT_EQ(CountBracketPixels(marked, At(1, 0), kLastMoveColour), 0);
    EXPECT_EQ(CountBracketPixels(marked, At(2, 2), kLastMoveColour), 0);
}

TEST_F(Aids, WarnOfAttackSpeaksAfterTheMoveAndMarksTheGeneralWithTheLastMove)
{
    m_view.SetAids({1, 0, 1, 0, 0});
    ArrangePosition(*m_doc.m_pGame, "G40 A41 g49 R08");
    Drag(0, 8, 4, 8); // the red chariot in front of the black general
    ASSERT_EQ(KindAt(4, 8), kRedChariot);
    EXPECT_EQ(m_view.PlayingAids().Warning(), ids::IDS_BLACK_GENERAL_ATTACKED);
    EXPECT_EQ(PaintedNow(), QRegion(Square(0, 8)) + Square(4, 8) + Square(4, 9));
    EXPECT_EQ(CountBracketPixels(Render(), At(4, 9), kAttackedColour), BracketSize());

    Drag(4, 9, 3, 9); // the general steps aside: no more warning
    EXPECT_EQ(m_view.PlayingAids().Warning(), 0);
    EXPECT_EQ(CountBracketPixels(Render(), At(4, 9), kAttackedColour), 0);

    // Without the last move's marks the warning stays in words only.
    m_view.SetAids({0, 0, 1, 0, 0});
    Drag(4, 8, 3, 8);
    EXPECT_EQ(m_view.PlayingAids().Warning(), ids::IDS_BLACK_GENERAL_ATTACKED);
    EXPECT_EQ(CountBracketPixels(Render(), At(3, 9), kAttackedColour), 0);
    m_view.SetAids({});
    EXPECT_EQ(m_view.PlayingAids().Warning(), 0) << "turned off, the warning goes";
}

TEST_F(Aids, FlipBoardTurnsDrawingMouseAndClocksHalfATurn)
{
    m_doc.m_pGame.reset();
    const QImage grid = Render();
    const QRect upperClock = m_view.FarClock()->geometry();
    const QRect lowerClock = m_view.NearClock()->geometry();
    TurnOn(&BoardAids::bFlipBoard);
    EXPECT_EQ(Render(), grid) << "the grid looks the same turned";
    EXPECT_EQ(m_view.FarClock()->geometry(), lowerClock);
    EXPECT_EQ(m_view.NearClock()->geometry(), upperClock);

    m_doc.StartGame();
    const QImage board = Render();
    // Red's left chariot at (0, 0) stands in the top right corner.
    EXPECT_EQ(At(0, 0), QPoint(416, 32));
    const QImage strip(res::PIECES);
    for (int j = 0; j < 36; ++j) {
        for (int i = 0; i < 36; ++i) {
            const QRgb source = strip.pixel(36 * kRedChariot + i, j) & RGB_MASK;
            if (source != (qRgb(0, 255, 0) & RGB_MASK)) {
                ASSERT_EQ(board.pixel(398 + i, 14 + j) & RGB_MASK, source) << i << "," << j;
            }
        }
    }
    int x = 0;
    int y = 0;
    ASSERT_TRUE(m_view.PointFromPixel(416, 32, &x, &y));
    EXPECT_EQ(QPoint(x, y), QPoint(0, 0));

    Drag(1, 0, 2, 2);
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(2,2)"}));
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
    PaintedNow();
    m_view.SetAids({});
    EXPECT_EQ(PaintedNow(), QRegion(m_view.rect()) - upperClock - lowerClock);
    EXPECT_EQ(m_view.FarClock()->geometry(), upperClock);
}

TEST_F(Aids, ClickToMoveMovesOnThePressThatFollowsAPickUp)
{
    TurnOn(&BoardAids::bClickToMove);
    Click(At(1, 0)); // picks the horse up
    Press(At(2, 2)); // where it may go: it goes there at once
    EXPECT_EQ(KindAt(2, 2), kRedHorse);
    Release(At(2, 2));
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,0)", "DropAt(1,0)", "DropAt(2,2)"}));

    // A press where the piece may not go is a press as always: on an empty point it puts the
    // piece down.
    m_doc.m_calls.clear();
    Click(At(1, 9)); // black's horse
    Click(At(1, 8)); // not a horse's step
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,9)", "DropAt(1,9)", "PickAt(1,8)", "DropAt(1,8)"}));
    EXPECT_FALSE(m_doc.HasSelection());
    EXPECT_EQ(KindAt(1, 9), 3);

    // The drag works as before.
    m_doc.m_calls.clear();
    Drag(1, 9, 2, 7);
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(1,9)", "DropAt(2,7)"}));
    EXPECT_EQ(KindAt(2, 7), 3);
}

// Click to Move: wherever the piece in hand may not go, a press puts it down, so that the next
// press on a point it could have gone to moves nothing.
TEST_F(Aids, ClickToMovePutsThePieceDownAtAPressElsewhere)
{
    struct Case
    {
        const char* name;
        QPoint press;
    };
    TurnOn(&BoardAids::bClickToMove);
    TurnOn(&BoardAids::bShowLegalMoves);
    const QImage before = Render();
    for (const Case& c : {Case{"an enemy piece it may not take", At(0, 9)},
             Case{"an empty point it may not reach", At(4, 4)},
             Case{"beside the board", {500, 300}}}) {
        SCOPED_TRACE(c.name);
        Click(At(1, 0)); // red's horse in hand
        ASSERT_TRUE(m_doc.HasSelection());
        Press(c.press);
        EXPECT_FALSE(m_doc.HasSelection());
        EXPECT_EQ(Render(), before) << "no marks left";
        Release(c.press);
        Click(At(2, 2)); // a point the horse could have gone to
        EXPECT_EQ(KindAt(1, 0), kRedHorse);
        EXPECT_EQ(KindAt(2, 2), -1);
    }

    // The same by keyboard: a press and a release of the key on the horse pick it up, and the
    // next press on the enemy piece puts it down.
    m_view.Cursor().MoveTo(1, 0, 0);
    m_view.OnPickKey();
    m_view.OnPickKey();
    ASSERT_TRUE(m_doc.HasSelection());
    m_view.Cursor().MoveTo(0, 9, 0);
    m_view.OnPickKey();
    EXPECT_FALSE(m_doc.HasSelection());
    EXPECT_EQ(m_view.Cursor().IsHolding(), 0);

    // A drag onto an enemy piece still takes it.
    Drag(1, 2, 1, 9);
    EXPECT_EQ(KindAt(1, 9), 12);
}

// Each aid turned on and then off again: the board draws as before it was turned on, and the
// mouse does what it did.
TEST_F(Aids, EachAidTurnedOffLeavesTheBoardAsItWas)
{
    Drag(7, 2, 4, 2); // a last move to mark
    ArrangePosition(*m_doc.m_pGame, "G40 g49 R48 H10 C42 r09 h19");
    m_doc.m_pGame->m_nSideToMove = 0;
    Click(At(1, 9)); // black's horse in hand, black's general attacked
    ASSERT_TRUE(m_doc.HasSelection());
    m_view.OnUpdate();
    PaintedNow();
    const QImage before = Render();
    for (int BoardAids::*pbAid : {&BoardAids::bHighlightLastMove, &BoardAids::bShowLegalMoves,
             &BoardAids::bWarnOfAttack, &BoardAids::bFlipBoard, &BoardAids::bClickToMove}) {
        TurnOn(pbAid);
        TurnOn(&BoardAids::bHighlightLastMove); // so that the warning shows on the board too
        m_view.SetAids({});
        EXPECT_EQ(Render(), before);
    }
    EXPECT_EQ(m_view.PlayingAids().Marks(), AidMarks{});

    m_doc.m_calls.clear();
    Click(At(2, 7)); // the horse may go there; without Click to Move the press drops it
    EXPECT_EQ(m_doc.m_calls, (Calls{"PickAt(2,7)", "DropAt(2,7)"}));
    EXPECT_EQ(KindAt(1, 9), 3);
}

TEST_F(Aids, AMoveWithEveryAidOnRepaintsItsSquaresAndTheMarkedOnesOnly)
{
    BoardAids aids = AllAids();
    aids.bFlipBoard = 0; // turned or not, the same squares
    m_view.SetAids(aids);
    PaintedNow();
    Click(At(1, 2)); // the red cannon
    const CChessPiece* pCannon = m_doc.PieceAt(1, 2);
    QRegion targets;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (m_doc.m_pGame->IsLegalMove(pCannon, x, y))
                targets += Square(x, y);
        }
    }
    EXPECT_EQ(PaintedNow(), targets + Square(1, 2));
    Press(At(4, 2));
    Release(At(4, 2));
    EXPECT_EQ(KindAt(4, 2), 12);
    // The move's two squares, whose marks change too, and the dots that go.
    EXPECT_EQ(PaintedNow(), targets + Square(1, 2));
}

namespace {

// The frame the view sits in, as far as the view talks to it.
class CFakeFrame final : public QWidget, public IViewFrame
{
public:
    void SetMessageText(const QString& strText) override { m_strText = strText; }
    QString m_strText;
};

} // namespace

// Warn of Attack's word waits while the document has news of its own, and returns after.
TEST(AidsMessage, TheDocumentsNewsGoesFirst)
{
    CStandInDocument doc;
    CFakeFrame frame;
    CChessView view(&doc, nullptr, &frame);
    doc.StartGame();
    doc.SetView(&view);
    view.SetAids({0, 0, 1, 0, 0});
    ArrangePosition(*doc.m_pGame, "G40 A41 g49 R08");
    doc.PickAt(0, 8);
    doc.DropAt(4, 8);
    EXPECT_EQ(frame.m_strText, QStringLiteral("Black's general is under attack."));
    view.SetMessageText("The other player's move x was refused: not a move.");
    EXPECT_EQ(
        frame.m_strText, QStringLiteral("The other player's move x was refused: not a move."));
    view.SetMessageText({});
    EXPECT_EQ(frame.m_strText, QStringLiteral("Black's general is under attack."));
    view.SetAids({});
    EXPECT_EQ(frame.m_strText, QString());
}
