// The computer player as the user gets it: Debian's fairy-stockfish with our variants.ini. It
// starts and says ready, takes a general it can take at every level, and over short random
// games refereed by our rules plays only moves our rules allow, in the red frame.
#include "engine/EngineLevels.h"
#include "engine/EnginePaths.h"
#include "engine/EngineProcess.h"
#include "rules/ChessGame.h"
#include "rules/UciMoves.h"
#include "tests/engine/EngineRecorder.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/GamePosition.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace std::chrono_literals;

constexpr int kMoveTimeMs = 100;

// The game's own frame from the red frame, and back: the same half-turn.
MoveCoords GameFrame(const CChessGame& game, const MoveCoords& redFrame)
{
    return game.m_bNearSideRed ? redFrame : MirrorMove(redFrame);
}

class RealEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (FindEngineProgram().isEmpty())
            GTEST_SKIP() << "fairy-stockfish is not installed (tools/ensure-packages installs it)";
        ASSERT_FALSE(FindVariantFile().isEmpty());
    }

    // The engine's move for the side to move of `game`, or nullopt with the test failed.
    std::optional<MoveCoords> Ask(const std::string& strPosition, const CChessGame& game)
    {
        const std::size_t nBefore = m_seen.Outcomes();
        if (!m_engine.Search(strPosition, LegalMoves(game), kMoveTimeMs)) {
            ADD_FAILURE() << "the search was refused";
            return std::nullopt;
        }
        if (!m_seen.WaitForOutcomes(nBefore + 1, 10s) || !m_seen.failures.empty()
            || m_seen.moves.size() != nBefore + 1 - m_seen.nResigned) {
            ADD_FAILURE() << "no move: " << m_seen.failures.size() << " failures, "
                          << m_seen.nResigned << " resigned";
            return std::nullopt;
        }
        return m_seen.moves.back();
    }

    CFakeMessageBox m_box;
    CEngineProcess m_engine;
    CEngineRecorder m_seen{m_engine};
};

TEST_F(RealEngine, StartsAndSaysReady)
{
    m_engine.Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return m_seen.nReady + m_seen.failures.size() > 0; }));
    EXPECT_TRUE(m_seen.failures.empty()) << m_seen.failures[0].second.toStdString();
    EXPECT_EQ(m_seen.nReady, 1);
    EXPECT_EQ(m_engine.GetState(), CEngineProcess::State::Ready);
}

TEST_F(RealEngine, TakesAGeneralItCanTakeAtEveryLevel)
{
    // Black to move: its chariot on the red frame's e6 takes red's general on e1, where
    // otherwise red's chariot would take black's general next.
    CChessGame game(1);
    ArrangePosition(game, "G40 R30 g39 r45");
    game.m_nSideToMove = 0;
    for (const EngineLevel& level : kEngineLevels) {
        m_engine.SetSkillLevel(level.nSkillLevel);
        const std::optional<MoveCoords> move = Ask(UciSetPosition(game), game);
        EXPECT_EQ(move, (MoveCoords{4, 5, 4, 0})) << level.szName;
    }
    EXPECT_FALSE(m_seen.depths.empty()) << "its depth is reported";
}

TEST_F(RealEngine, KeepsToOurRulesWhereItsOwnDiffer)
{
    // Black's general on d10, attacked up the file, would by the engine's own rules step to
    // e10, facing red's general on the open file; ours forbid that.
    CChessGame game(1);
    ArrangePosition(game, "G40 R34 g39 s04");
    game.m_nSideToMove = 0;
    const std::optional<MoveCoords> move = Ask(UciSetPosition(game), game);
    ASSERT_TRUE(move);
    EXPECT_NE(*move, (MoveCoords{3, 9, 4, 9}));
    const std::vector<MoveCoords> legal = LegalMoves(game);
    EXPECT_NE(std::ranges::find(legal, *move), legal.end()) << WriteUciMove(*move);
}

TEST_F(RealEngine, FirstMoveFromTheStartIsInTheRedFrame)
{
    // Red is the far side here, so a move read in the wrong frame would start on black's half.
    CChessGame game(0);
    const std::optional<MoveCoords> move = Ask(UciStartPosition({}), game);
    ASSERT_TRUE(move);
    EXPECT_LE(move->nFromY, 3) << "red's pieces start on the red frame's ranks 0..3";
    const MoveCoords own = GameFrame(game, *move);
    const CChessPiece* pPiece = game.m_pBoard->GetPiece(own.nFromX, own.nFromY);
    ASSERT_TRUE(pPiece) << WriteUciMove(*move);
    EXPECT_EQ(pPiece->m_bRed, 1);
    EXPECT_TRUE(game.IsLegalMove(pPiece, own.nToX, own.nToY)) << WriteUciMove(*move);
}

TEST_F(RealEngine, PlaysOnlyLegalMovesInRandomGames)
{
    std::mt19937 random(19);
    constexpr int kEngineMovesPerGame = 10;
    for (int nGame = 0; nGame < 3; ++nGame) {
        // Which colour is near and which one the engine plays change from game to game.
        CChessGame game(nGame % 2);
        const int bEngineRed = nGame < 2;
        m_engine.SetSkillLevel(kEngineLevels[static_cast<std::size_t>(nGame)].nSkillLevel);
        std::vector<MoveCoords> played;
        int nEngineMoves = 0;
        while (!game.m_bGameOver && nEngineMoves < kEngineMovesPerGame) {
            const bool bRedToMove = (game.m_nSideToMove == 1) == (game.m_bNearSideRed != 0);
            MoveCoords move{};
            if (bRedToMove == (bEngineRed != 0)) {
                const std::optional<MoveCoords> chosen = Ask(UciStartPosition(played), game);
                ASSERT_TRUE(chosen) << "game " << nGame << " after " << played.size();
                move = *chosen;
                ++nEngineMoves;
            } else {
                const std::vector<MoveCoords> legal = LegalMoves(game);
                ASSERT_FALSE(legal.empty());
                move = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(
                    random)];
            }
            const MoveCoords own = GameFrame(game, move);
            CChessPiece* pPiece = game.m_pBoard->GetPiece(own.nFromX, own.nFromY);
            ASSERT_TRUE(pPiece && pPiece->m_nSide == game.m_nSideToMove)
                << "game " << nGame << ": " << WriteUciMove(move) << " moves no piece of its side";
            ASSERT_TRUE(game.IsLegalMove(pPiece, own.nToX, own.nToY))
                << "game " << nGame << ": " << WriteUciMove(move) << " after "
                << UciStartPosition(played);
            ASSERT_TRUE(game.MovePiece(pPiece, own.nToX, own.nToY));
            played.push_back(move);
        }
    }
    EXPECT_EQ(m_seen.nResigned, 0);
}

} // namespace
