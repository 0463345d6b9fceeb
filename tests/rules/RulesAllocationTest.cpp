// The operations run on every mouse press, move and release allocate nothing. This executable
// replaces the global allocation functions to count the allocations of the calling thread.
#include "rules/ChessGame.h"
#include "tests/support/GameConsistency.h"
#include "tests/support/RecordingBoardView.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// Counts heap allocations per thread and requires zero for legality queries, selection and moves.
// The replaced operator new raises the counter, and AllocationsDuring returns the difference
// around a callable. One test shows that the counter works, without which a zero would prove
// nothing; the other plays on a single game, so its steps depend on their order.
thread_local long t_nAllocations = 0;

// Allocations made on this thread while `operation` runs.
template <class Operation> long AllocationsDuring(Operation operation)
{
    const long nBefore = t_nAllocations;
    operation();
    return t_nAllocations - nBefore;
}

} // namespace

void* operator new(std::size_t nSize)
{
    ++t_nAllocations;
    // malloc(0) may return null, which would look like exhausted memory, so a zero size asks for
    // one byte.
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t nSize)
{
    // Forwarding counts an array allocation once, in the scalar form.
    return ::operator new(nSize);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(RulesAllocation, TheCounterSeesAllocations)
{
    // Calls the functions directly because a compiler may elide the allocation of a
    // new-expression.
    EXPECT_EQ(AllocationsDuring([] { ::operator delete(::operator new(16)); }), 1);
}

TEST(RulesAllocation, GameOperationsAllocateNothing)
{
    CRecordingBoardView view;
    CChessGame game(1);
    game.m_pView = &view;
    auto at = [&](int x, int y) { return game.m_pBoard->GetPiece(x, y); };

    EXPECT_EQ(AllocationsDuring([&] {
        for (const CChessPiece* pPiece : game.m_pieces) {
            for (int x = 0; x < CChessBoard::kFiles; ++x) {
                for (int y = 0; y < CChessBoard::kRanks; ++y)
                    (void)game.IsLegalMove(pPiece, x, y);
            }
        }
    }),
        0)
        << "IsLegalMove";

    EXPECT_EQ(AllocationsDuring([&] {
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            for (int y = 0; y < CChessBoard::kRanks; ++y)
                game.SelectAt(x, y);
        }
        game.SelectAt(7, 2);
    }),
        0)
        << "SelectAt";

    CChessPiece* pCannon = at(7, 2);
    ASSERT_EQ(game.IsLegalMove(pCannon, 4, 2), 1);
    // The near side moves first, which gives the far cannon its turn below.
    EXPECT_EQ(AllocationsDuring([&] { EXPECT_EQ(game.MovePiece(pCannon, 4, 2), 1); }), 0)
        << "MovePiece without a capture";
    ASSERT_TRUE(IsConsistent(game));

    CChessPiece* pFarCannon = at(1, 7);
    // The near cannon still on (1,2) is the single screen for taking the horse on (1,0).
    ASSERT_EQ(game.IsLegalMove(pFarCannon, 1, 0), 1);
    EXPECT_EQ(AllocationsDuring([&] { EXPECT_EQ(game.MovePiece(pFarCannon, 1, 0), 1); }), 0)
        << "MovePiece with a capture";
    ASSERT_TRUE(IsConsistent(game));
    // Two moves, each invalidating its origin and its destination.
    EXPECT_EQ(view.m_invalidated.size(), 4u);
}

} // namespace
