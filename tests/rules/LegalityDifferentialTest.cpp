// A second, deliberately plain statement of the legality rule, written from the rules of play
// on a grid of its own, compared with CChessGame::IsLegalMove for every live piece and every
// point of thousands of positions reached by random legal play from the start.
#include "rules/ChessGame.h"
#include "tests/support/GameConsistency.h"
#include "tests/support/GamePosition.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plays random games from the start and sets the engine's answers beside a reference that shares
// none of its move code. At each ply a CReferencePosition is copied from the game, Judge turns a
// piece and a point into a Verdict, and Disagreement compares that with IsLegalMove and the
// piece's own shape and obstruction tests. Judge asks for an own piece, then shape, then
// obstruction, then facing generals, because the later tests rely on the earlier ones. Moves the
// reference calls legal supply the next random ply. The copy does not follow the game, so it is
// rebuilt after each MovePiece.
constexpr int kNear = 1;

enum class Kind
{
    General,
    Advisor,
    Elephant,
    Horse,
    Chariot,
    Cannon,
    Soldier
};

// A copy by value: x is the file and y the rank in the game's own frame, and neither changes when
// the piece later moves.
struct Man
{
    Kind kind;
    int nSide;
    int x, y;
};

// Who stands where, copied out of a game.
class CReferencePosition
{
public:
    // Each piece's coordinates index the grid unchecked, so the list may hold only pieces standing
    // on the board. The generals are picked out by pointer, not by kind.
    explicit CReferencePosition(const CChessGame& game)
    {
        for (const CChessPiece* pPiece : game.m_pieces) {
            const Man man{KindOf(pPiece), pPiece->m_nSide, pPiece->m_nX, pPiece->m_nY};
            if (pPiece == game.m_pNearGeneral)
                m_nearGeneral = man;
            if (pPiece == game.m_pFarGeneral)
                m_farGeneral = man;
            m_grid[static_cast<std::size_t>(man.x)][static_cast<std::size_t>(man.y)] = man;
        }
    }

    // Both coordinates must be on the board, 0 to 8 and 0 to 9; neither is checked.
    const std::optional<Man>& At(int x, int y) const
    {
        return m_grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    bool IsOccupied(int x, int y) const { return At(x, y).has_value(); }
    const Man& NearGeneral() const { return m_nearGeneral; }
    const Man& FarGeneral() const { return m_farGeneral; }

private:
    // Tries six classes in turn and takes whatever is left for a soldier, so a new class of piece
    // needs its own test above the last line.
    static Kind KindOf(const CChessPiece* pPiece)
    {
        if (dynamic_cast<const CGeneral*>(pPiece))
            return Kind::General;
        if (dynamic_cast<const CAdvisor*>(pPiece))
            return Kind::Advisor;
        if (dynamic_cast<const CElephant*>(pPiece))
            return Kind::Elephant;
        if (dynamic_cast<const CHorse*>(pPiece))
            return Kind::Horse;
        if (dynamic_cast<const CChariot*>(pPiece))
            return Kind::Chariot;
        if (dynamic_cast<const CCannon*>(pPiece))
            return Kind::Cannon;
        return Kind::Soldier;
    }

    // Indexed by file first, then rank; an empty optional is an empty point.
    std::array<std::array<std::optional<Man>, 10>, 9> m_grid;
    Man m_nearGeneral{};
    Man m_farGeneral{};
};

// A point holds at most one man, so equal coordinates are enough to identify him.
bool SameSquare(const Man& a, const Man& b)
{
    return a.x == b.x && a.y == b.y;
}

// Files 3 to 5, with ranks 0 to 2 for the near side and 7 to 9 for the far side. The rank is
// bounded on one side only, which suffices for points on the board.
bool InOwnPalace(const Man& man, int x, int y)
{
    const bool bPalaceRank = man.nSide == kNear ? y <= 2 : y >= 7;
    return 3 <= x && x <= 5 && bPalaceRank;
}

// The river runs between ranks 4 and 5, the near side holding the lower ranks.
bool InOwnHalf(const Man& man, int y)
{
    return man.nSide == kNear ? y <= 4 : y >= 5;
}

// Whether the step from the man's square to (x, y) has the shape of his kind.
bool HasShape(const Man& man, int x, int y)
{
    const int dx = x - man.x;
    const int dy = y - man.y;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    switch (man.kind) {
    case Kind::General:
        return InOwnPalace(man, x, y) && adx + ady == 1;
    case Kind::Advisor:
        return InOwnPalace(man, x, y) && adx == 1 && ady == 1;
    case Kind::Elephant:
        // Testing the target is enough to keep an elephant from crossing the river.
        return InOwnHalf(man, y) && adx == 2 && ady == 2;
    case Kind::Horse:
        return (adx == 2 && ady == 1) || (adx == 1 && ady == 2);
    case Kind::Chariot:
    case Kind::Cannon:
        // Staying put has to be refused here: Disagreement also compares shapes on the man's own
        // point, which Judge never gets as far as testing.
        return (dx != 0 || dy != 0) && (dx == 0 || dy == 0);
    case Kind::Soldier: {
        const int nForward = man.nSide == kNear ? 1 : -1;
        // Decided by where the soldier stands, not where he goes: a near soldier on rank 4 may
        // only step to rank 5, and from there he may also step sideways.
        const bool bCrossed = !InOwnHalf(man, man.y);
        if (!bCrossed)
            return x == man.x && y == man.y + nForward;
        const bool bBackward = man.nSide == kNear ? y < man.y : y > man.y;
        return !bBackward && adx + ady == 1;
    }
    }
    return false;
}

// Occupied points strictly between two points of one file or one rank.
int CountBetween(const CReferencePosition& position, int x0, int y0, int x, int y)
{
    int nCount = 0;
    // The points must share a file or a rank; otherwise the second branch would walk along y0 and
    // ignore y. Both ends are left out, so (0,0) to (0,9) looks at ranks 1 to 8 and neighbouring
    // points give 0.
    if (x0 == x) {
        for (int r = std::min(y0, y) + 1; r <= std::max(y0, y) - 1; ++r)
            nCount += position.IsOccupied(x0, r) ? 1 : 0;
    } else {
        for (int f = std::min(x0, x) + 1; f <= std::max(x0, x) - 1; ++f)
            nCount += position.IsOccupied(f, y0) ? 1 : 0;
    }
    return nCount;
}

// Means something only for a move that already has the man's shape; the midpoint, leg and line
// below are worked out on that assumption.
bool IsObstructed(const CReferencePosition& position, const Man& man, int x, int y)
{
    switch (man.kind) {
    case Kind::Elephant:
        // The elephant's eye. Both differences are 2, so the halves are exact: (2,0) to (4,2)
        // looks at (3,1).
        return position.IsOccupied((man.x + x) / 2, (man.y + y) / 2);
    case Kind::Horse:
        // The horse's leg is the neighbouring point along the longer part of the step: (1,0) to
        // (2,2) looks at (1,1), while (1,0) to (3,1) looks at (2,0).
        if (std::abs(x - man.x) == 2)
            return position.IsOccupied(x > man.x ? man.x + 1 : man.x - 1, man.y);
        return position.IsOccupied(man.x, y > man.y ? man.y + 1 : man.y - 1);
    case Kind::Chariot:
        return CountBetween(position, man.x, man.y, x, y) != 0;
    case Kind::Cannon: {
        const int nScreens = CountBetween(position, man.x, man.y, x, y);
        // A capture needs exactly one screen, a quiet move none. Whose piece stands on the target
        // is not asked, since Judge has already dealt with an own piece.
        return position.IsOccupied(x, y) ? nScreens != 1 : nScreens != 0;
    }
    default:
        return false;
    }
}

// Which of the three facing-generals cases refuses the move, or 0 when none does.
int FacingGeneralsCase(const CReferencePosition& position, const Man& man, int x)
{
    const Man& near = position.NearGeneral();
    const Man& far = position.FarGeneral();
    // Counts on any file, but between the ranks the generals hold before the move, so it can look
    // at a file that a general is about to enter.
    auto piecesBetweenGeneralsOn = [&](int nFile) {
        int nCount = 0;
        for (int r = std::min(near.y, far.y) + 1; r < std::max(near.y, far.y); ++r)
            nCount += position.IsOccupied(nFile, r) ? 1 : 0;
        return nCount;
    };
    // Only x is needed: a general who changes file steps sideways and keeps his rank. With the
    // near general on (4,0), the far one on (3,9) and file 4 empty between them, the step to (4,9)
    // gives case 1.
    if (SameSquare(man, far))
        return x == near.x && x != far.x && piecesBetweenGeneralsOn(x) == 0 ? 1 : 0;
    if (SameSquare(man, near))
        return x == far.x && x != near.x && piecesBetweenGeneralsOn(x) == 0 ? 2 : 0;
    const bool bGeneralsShareFile = near.x == far.x;
    const bool bStandsBetween
        = man.x == near.x && std::min(near.y, far.y) < man.y && man.y < std::max(near.y, far.y);
    // The count includes the man himself, so 1 means nobody else stands between. With generals on
    // (4,0) and (4,9) and a lone chariot on (4,5), its move to (3,5) gives case 3; with a second
    // piece between them it gives 0.
    const bool bOnlyScreen = piecesBetweenGeneralsOn(near.x) == 1;
    return bGeneralsShareFile && bStandsBetween && x != man.x && bOnlyScreen ? 3 : 0;
}

// The values serve as indices into kNames and into the test's tally, so the order here and there
// must match.
enum class Verdict
{
    Legal,
    OwnPieceThere,
    WrongShape,
    Obstructed,
    FacingGenerals1, // the far general steps onto the near general's open file
    FacingGenerals2, // the near general steps onto the far general's open file
    FacingGenerals3, // the only piece between the generals leaves their file
};

// Its size is the length of the tally, so an enumerator left out here would be counted past the
// end of that array.
constexpr std::array kAllVerdicts{Verdict::Legal, Verdict::OwnPieceThere, Verdict::WrongShape,
    Verdict::Obstructed, Verdict::FacingGenerals1, Verdict::FacingGenerals2,
    Verdict::FacingGenerals3};

const char* NameOf(Verdict verdict)
{
    constexpr const char* kNames[] = {"legal", "own piece there", "wrong shape", "obstructed",
        "far general faces", "near general faces", "only screen leaves"};
    return kNames[static_cast<int>(verdict)];
}

// The first reason found wins, so a move with several faults is tallied under one verdict only.
Verdict Judge(const CReferencePosition& position, const Man& man, int x, int y)
{
    if (const std::optional<Man>& there = position.At(x, y); there && there->nSide == man.nSide)
        return Verdict::OwnPieceThere;
    if (!HasShape(man, x, y))
        return Verdict::WrongShape;
    if (IsObstructed(position, man, x, y))
        return Verdict::Obstructed;
    switch (FacingGeneralsCase(position, man, x)) {
    case 1:
        return Verdict::FacingGenerals1;
    case 2:
        return Verdict::FacingGenerals2;
    case 3:
        return Verdict::FacingGenerals3;
    default:
        return Verdict::Legal;
    }
}

struct Move
{
    CChessPiece* pPiece;
    int x, y;
};

// The engine's answers for one piece and one point against the reference: IsLegalMove, and
// the kind's own shape and obstruction tests, which IsLegalMove need not call. Empty when
// they agree, else what differs.
std::string Disagreement(const CChessGame& game, const CReferencePosition& reference,
    const CChessPiece* pPiece, int x, int y, Verdict verdict)
{
    // The reference must have been copied from this very position, or the optional could be empty
    // here.
    const Man& man = *reference.At(pPiece->m_nX, pPiece->m_nY);
    const bool bShape = HasShape(man, x, y);
    // The engine answers with an int; comparing with 0 first makes any nonzero value count as yes.
    const bool bLegalDiffers = (game.IsLegalMove(pPiece, x, y) != 0) != (verdict == Verdict::Legal);
    const bool bCanMoveToDiffers = (pPiece->CanMoveTo(x, y) != 0) != bShape;
    const bool bHasShapeToDiffers = (pPiece->HasShapeTo(x, y) != 0) != bShape;
    // Compared only where the shape holds, as IsObstructed requires, but also on points held by an
    // own piece, where Judge stopped earlier.
    const bool bBlockedDiffers = bShape
        && (pPiece->IsBlocked(game.m_pBoard.get(), x, y) != 0)
            != IsObstructed(reference, man, x, y);
    if (!bLegalDiffers && !bCanMoveToDiffers && !bHasShapeToDiffers && !bBlockedDiffers)
        return {};
    std::ostringstream out;
    out << "position " << DescribePosition(game) << ", (" << man.x << ", " << man.y << ") to (" << x
        << ", " << y << "):";
    if (bLegalDiffers)
        out << " IsLegalMove differs, the reference says " << NameOf(verdict) << ";";
    if (bCanMoveToDiffers)
        out << " CanMoveTo differs;";
    if (bHasShapeToDiffers)
        out << " HasShapeTo differs;";
    if (bBlockedDiffers)
        out << " IsBlocked differs;";
    return out.str();
}

TEST(LegalityDifferential, AgreesWithTheReferenceOnRandomPlay)
{
    constexpr int kPositionsPerColouring = 2000;
    constexpr int kMaxPliesPerGame = 200;
    // A fixed seed repeats the same games on each run, though another standard library may map the
    // numbers to other moves.
    std::mt19937 random(20261222u);
    std::array<long, kAllVerdicts.size()> verdicts{};
    int nDisagreements = 0;

    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        int nPositions = 0;
        // Positions add up over several games: at 200 plies a game at most, 2000 positions take at
        // least ten games.
        while (nPositions < kPositionsPerColouring) {
            CChessGame game(bNearSideRed);
            for (int nPly = 0; nPly < kMaxPliesPerGame && nPositions < kPositionsPerColouring;
                 ++nPly, ++nPositions) {
                const CReferencePosition reference(game);
                std::vector<Move> moves; // of the side to move, not onto a general
                for (CChessPiece* pPiece : game.m_pieces) {
                    const Man& man = *reference.At(pPiece->m_nX, pPiece->m_nY);
                    for (int x = 0; x < CChessBoard::kFiles; ++x) {
                        for (int y = 0; y < CChessBoard::kRanks; ++y) {
                            const Verdict verdict = Judge(reference, man, x, y);
                            ++verdicts[static_cast<std::size_t>(verdict)];
                            if (std::string strWhat
                                = Disagreement(game, reference, pPiece, x, y, verdict);
                                !strWhat.empty()) {
                                ADD_FAILURE() << strWhat;
                                // ADD_FAILURE lets the test run on, so the tenth difference ends
                                // it here and keeps a broken rule from flooding the output.
                                if (++nDisagreements >= 10)
                                    return;
                            }
                            const std::optional<Man>& target = reference.At(x, y);
                            // Both sides' pieces are judged, but only the side to move may supply
                            // the next move. Captures of a general are left out so that both
                            // generals stay on the board.
                            if (verdict == Verdict::Legal && man.nSide == game.m_nSideToMove
                                && !(target && target->kind == Kind::General))
                                moves.push_back({pPiece, x, y});
                        }
                    }
                }
                // Ends this game only; the outer loop starts a new one. It also keeps moves.size()
                // - 1 below from wrapping round.
                if (moves.empty())
                    break;
                const Move move = moves[std::uniform_int_distribution<std::size_t>(
                    0, moves.size() - 1)(random)];
                // The engine has to accept a move that the reference chose. A refusal stops the
                // test, since play could not go on from there.
                ASSERT_EQ(game.MovePiece(move.pPiece, move.x, move.y), 1);
                ASSERT_TRUE(IsConsistent(game));
            }
        }
    }

    // The positions met every reason for a refusal, each facing-generals case among them.
    for (Verdict verdict : kAllVerdicts)
        EXPECT_GT(verdicts[static_cast<std::size_t>(verdict)], 0) << NameOf(verdict);
}

} // namespace
