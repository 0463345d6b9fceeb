/*
 * Tests the rules from outside: the opening position in both colourings, selection by presses,
 * plain moves, captures, refusals and the end of the game. Side 1 starts at the low ranks and side
 * 0 at the high ones, whatever their colours; the constructor argument says whether side 1 is red,
 * and red moves first. A fake message box and a recording view stand in for the user and the
 * window, so a test sees which messages and repaints a move caused. Snapshots compare whole states
 * where little or nothing may change.
 */
#include "rules/ChessGame.h"

#include "platform/core/ResourceIds.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/GameConsistency.h"
#include "tests/support/GamePosition.h"
#include "tests/support/RecordingBoardView.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

struct SetUpRow
{
    // A reference, since std::type_info cannot be copied.
    const std::type_info& kind;
    int nKind, x, y; // near side; the far piece sixteen places later stands at (x, 9 - y)
};

const SetUpRow kSetUp[16] = {
    {typeid(CGeneral), 0, 4, 0},
    {typeid(CAdvisor), 1, 3, 0},
    {typeid(CAdvisor), 1, 5, 0},
    {typeid(CElephant), 2, 2, 0},
    {typeid(CElephant), 2, 6, 0},
    {typeid(CHorse), 3, 1, 0},
    {typeid(CHorse), 3, 7, 0},
    {typeid(CChariot), 4, 0, 0},
    {typeid(CChariot), 4, 8, 0},
    {typeid(CCannon), 5, 1, 2},
    {typeid(CCannon), 5, 7, 2},
    {typeid(CSoldier), 6, 0, 3},
    {typeid(CSoldier), 6, 2, 3},
    {typeid(CSoldier), 6, 4, 3},
    {typeid(CSoldier), 6, 6, 3},
    {typeid(CSoldier), 6, 8, 3},
};

class ChessGameColouring : public ::testing::TestWithParam<int>
{
};

TEST_P(ChessGameColouring, StartsInTheSetUpPosition)
{
    const int bNearSideRed = GetParam();
    CChessGame game(bNearSideRed);
    ASSERT_EQ(game.m_pieces.GetCount(), 32);
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(::testing::Message() << "list entry " << i + 1);
        // Entry 25, for example, takes row 9: a far cannon at (1, 9 - 2), which is (1, 7).
        const SetUpRow& row = kSetUp[i % 16];
        const bool bNear = i < 16;
        const CChessPiece* pPiece = game.m_pieces.GetAt(i);
        // Through the dereferenced pointer typeid names the class of the object itself, not the
        // base class.
        EXPECT_EQ(typeid(*pPiece), row.kind);
        EXPECT_EQ(pPiece->m_nSide, bNear ? 1 : 0);
        EXPECT_EQ(pPiece->m_nX, row.x);
        EXPECT_EQ(pPiece->m_nY, bNear ? row.y : 9 - row.y);
        // Red are the near pieces of a near-red game and the far pieces of a near-black one.
        const bool bRed = bNear == (bNearSideRed != 0);
        EXPECT_EQ(pPiece->m_bRed, bRed ? 1 : 0);
        // Black pictures take 0 to 6 and red ones 7 to 13, so a red cannon has 5 + 7 = 12.
        EXPECT_EQ(pPiece->GetImageIndex(), row.nKind + (bRed ? 7 : 0));
        EXPECT_EQ(pPiece->GetImageSize(), 36);
    }
    EXPECT_EQ(game.m_pNearGeneral, game.m_pieces.GetAt(0));
    EXPECT_EQ(game.m_pFarGeneral, game.m_pieces.GetAt(16));
    EXPECT_EQ(game.m_nSideToMove, bNearSideRed ? 1 : 0) << "red moves first";
    EXPECT_EQ(game.m_pSelected, nullptr);
    EXPECT_EQ(game.m_bGameOver, 0);
    EXPECT_EQ(game.m_pBoard->IsOccupied(4, 0), 1);
    EXPECT_EQ(game.m_pBoard->IsOccupied(4, 4), 0);
    EXPECT_EQ(game.m_pBoard->GetPiece(4, 4), nullptr);
    EXPECT_TRUE(IsConsistent(game)); // among others: exactly 32 cells occupied
}

INSTANTIATE_TEST_SUITE_P(Rules, ChessGameColouring, ::testing::Values(1, 0),
    [](const ::testing::TestParamInfo<int>& row) { return row.param ? "NearRed" : "NearBlack"; });

// A press sequence from the start, near side to move: each row presses a point and names
// the point of the piece selected afterwards (-1 for none).
TEST(ChessGame, SelectAtFollowsThePresses)
{
    struct Press
    {
        const char* name;
        int x, y, nSelX, nSelY;
    };
    // All rows run on one game and each starts from the selection the row before left, so their
    // order matters.
    const Press kPresses[] = {
        {"own horse is selected", 1, 0, 1, 0},
        {"the selected piece again keeps it", 1, 0, 1, 0},
        {"a far piece keeps the selection", 1, 9, 1, 0},
        {"another own piece takes over", 7, 2, 7, 2},
        {"off the board keeps the selection", 9, 2, 7, 2},
        {"an empty point clears it", 4, 4, -1, -1},
        {"a far piece does not select", 4, 9, -1, -1},
    };
    CChessGame game(1);
    for (const Press& press : kPresses) {
        SCOPED_TRACE(press.name);
        game.SelectAt(press.x, press.y);
        const CChessPiece* pExpected
            = press.nSelX < 0 ? nullptr : game.m_pBoard->GetPiece(press.nSelX, press.nSelY);
        EXPECT_EQ(game.m_pSelected, pExpected);
    }

    // Black is near here, so the far side opens as red.
    CChessGame farFirst(0);
    farFirst.SelectAt(4, 0);
    EXPECT_EQ(farFirst.m_pSelected, nullptr) << "the near side does not move first";
    farFirst.SelectAt(4, 9);
    EXPECT_EQ(farFirst.m_pSelected, farFirst.m_pFarGeneral);
}

class MovePieceTest : public ::testing::Test
{
protected:
    CChessPiece* At(int x, int y) const { return m_game.m_pBoard->GetPiece(x, y); }

    CFakeMessageBox m_box;
    CRecordingBoardView m_view;
    // The game points to the view. Members are destroyed in reverse order, so the game, declared
    // last, goes first and the view outlives it.
    CChessGame m_game{1};

    void SetUp() override { m_game.m_pView = &m_view; }
};

TEST_F(MovePieceTest, NormalMove)
{
    // The points (6, 2), (5, 2) and (4, 2) are empty at the start, so this is a slide without
    // capture.
    CChessPiece* pCannon = At(7, 2);
    m_game.SelectAt(7, 2);
    ASSERT_EQ(m_game.IsLegalMove(pCannon, 4, 2), 1);
    EXPECT_EQ(m_game.MovePiece(pCannon, 4, 2), 1);
    EXPECT_EQ(At(7, 2), nullptr);
    EXPECT_EQ(At(4, 2), pCannon);
    EXPECT_EQ(pCannon->m_nX, 4);
    EXPECT_EQ(pCannon->m_nY, 2);
    EXPECT_EQ(m_game.m_pSelected, nullptr);
    EXPECT_EQ(m_game.m_nSideToMove, 0);
    EXPECT_EQ(m_game.m_pieces.GetCount(), 32);
    using Request = std::array<int, 3>;
    // Each request holds x, y and the image size, 36.
    EXPECT_EQ(m_view.m_invalidated, (std::vector<Request>{{7, 2, 36}, {4, 2, 36}}))
        << "origin square first, then destination";
    EXPECT_TRUE(m_box.m_shown.empty());
    EXPECT_TRUE(IsConsistent(m_game));
}

TEST_F(MovePieceTest, CaptureRemovesOnePieceAndKeepsTheOrder)
{
    // A cannon captures by jumping exactly one piece: between (1, 2) and (1, 9) only the far
    // cannon at (1, 7) stands.
    CChessPiece* pCannon = At(1, 2);
    const CChessPiece* pVictim = At(1, 9);
    // Collected before the move, while the victim is still listed; the other 31 must keep this
    // order.
    std::vector<const CChessPiece*> expected;
    for (int i = 0; i < m_game.m_pieces.GetCount(); ++i) {
        if (m_game.m_pieces.GetAt(i) != pVictim)
            expected.push_back(m_game.m_pieces.GetAt(i));
    }
    ASSERT_EQ(m_game.IsLegalMove(pCannon, 1, 9), 1);
    EXPECT_EQ(m_game.MovePiece(pCannon, 1, 9), 1);

    std::vector<const CChessPiece*> remaining;
    // GetNext returns the current entry and moves pos on; pos is null after the last one.
    for (auto pos = m_game.m_pieces.GetHeadPosition(); pos;)
        remaining.push_back(m_game.m_pieces.GetNext(pos));
    EXPECT_EQ(remaining.size(), 31u);
    EXPECT_EQ(remaining, expected);
    EXPECT_EQ(At(1, 9), pCannon);
    EXPECT_EQ(m_game.m_nSideToMove, 0);
    EXPECT_TRUE(IsConsistent(m_game));
}

TEST_F(MovePieceTest, RefusalsChangeNothing)
{
    struct Refusal
    {
        const char* name;
        CChessPiece* pPiece;
        int x, y;
    };
    // The far horse's jump from (1, 9) to (2, 7) is sound in itself, so only the turn can refuse
    // it. Rank 10 is one past the last, 9. The general's own point holds a general, so the last
    // row also shows that a refused move is not taken for the capture that ends the game.
    const Refusal kRefusals[] = {
        {"far piece while the near side moves", At(1, 9), 2, 7},
        {"no piece", nullptr, 2, 7},
        {"off the board", At(1, 0), 2, 10},
        {"onto its own point", At(1, 0), 1, 0},
        {"the general onto itself", m_game.m_pNearGeneral, 4, 0},
    };
    const GameSnapshot before(m_game);
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        EXPECT_EQ(m_game.MovePiece(refusal.pPiece, refusal.x, refusal.y), 0);
        EXPECT_EQ(GameSnapshot(m_game), before);
    }
    EXPECT_TRUE(m_view.m_invalidated.empty());
    EXPECT_TRUE(m_box.m_shown.empty());
}

// Capturing a general ends the game instead of making the move; the colour that keeps its
// general wins.
TEST(ChessGame, CapturingAGeneralNamesTheWinner)
{
    struct Row
    {
        const char* name;
        // The mover is red when these two are equal, and then the red message is expected.
        int bNearSideRed, nMoverSide;
        int nWinnerId;
    };
    const Row kRows[] = {
        {"near red takes far general", 1, 1, ids::IDP_RED_WINS},
        {"far black takes near general", 1, 0, ids::IDP_BLACK_WINS},
        {"near black takes far general", 0, 1, ids::IDP_BLACK_WINS},
        {"far red takes near general", 0, 0, ids::IDP_RED_WINS},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        CFakeMessageBox box;
        CRecordingBoardView view;
        CChessGame game(row.bNearSideRed);
        game.m_pView = &view;
        // Each chariot stands on the file of the opposing general with nothing between.
        ArrangePosition(game, "G30 R51 g59 r38");
        // Black moves in two of the rows, while a new game starts with red, so the turn is set by
        // hand.
        game.m_nSideToMove = row.nMoverSide;
        // The near chariot runs up file 5 from (5, 1) to (5, 9), the far one down file 3 from (3,
        // 8) to (3, 0).
        CChessPiece* pChariot
            = game.m_pBoard->GetPiece(row.nMoverSide ? 5 : 3, row.nMoverSide ? 1 : 8);
        const CChessPiece* pGeneral = row.nMoverSide ? game.m_pFarGeneral : game.m_pNearGeneral;
        // An ordinary move clears the selection, so one is made here to show that this capture
        // keeps it.
        game.m_pSelected = pChariot;
        const GameSnapshot before(game);

        ASSERT_EQ(game.IsLegalMove(pChariot, pGeneral->m_nX, pGeneral->m_nY), 1);
        EXPECT_EQ(game.MovePiece(pChariot, pGeneral->m_nX, pGeneral->m_nY), 1);
        EXPECT_EQ(box.ShownIds(), std::vector<int>{row.nWinnerId});
        EXPECT_EQ(game.m_bGameOver, 1);
        GameSnapshot after(game);
        // The flag is the one expected change in the snapshot; with it put back, a single
        // comparison covers the rest.
        after.bGameOver = 0;
        EXPECT_EQ(after, before) << "board, list, turn and selection stay";
        using Request = std::array<int, 3>;
        EXPECT_EQ(view.m_invalidated, (std::vector<Request>{{pChariot->m_nX, pChariot->m_nY, 36}}))
            << "only the origin square is repainted";
        EXPECT_TRUE(IsConsistent(game));
    }
}

} // namespace
