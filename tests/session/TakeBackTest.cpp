// Taking moves back and replaying them, and looking back through the record, in the document:
// the whole state before a move comes back, in local games, after a general's capture, and
// against a partner that plays (a stand-in for the computer), never over the network.
#include "platform/Dialog.h"
#include "platform/core/ResourceIds.h"
#include "rules/GameReplay.h"
#include "session/ChessDoc.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MoveScript.h"
#include "tests/support/RecordingView.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A partner that plays the far side and allows takebacks, as the computer does; its moves are
// handed in by the test.
class CStandInComputer final : public IPartner
{
public:
    bool IsPartnersTurn(int nSideToMove) const override { return nSideToMove == 0; }
    void TellOurMove(const MoveCoords&) override { ++m_nToldMoves; }
    bool AllowsTakeBack() const override { return true; }
    void OnPositionReset() override { ++m_nResets; }

    int m_nToldMoves = 0;
    int m_nResets = 0;
};

// Everything a takeback must restore.
struct State
{
    BoardLayout position;
    int nSideToMove;
    std::vector<NotatedMove> moves;
    std::vector<MoveClocks> clocks;
    ClockCounts counts;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& state, std::ostream* pOut)
{
    *pOut << state.moves.size() << " moves, side " << state.nSideToMove << ", clocks "
          << state.counts.nNearSeconds << "/" << state.counts.nFarSeconds;
}

enum class By
{
    Us, // a drop on the board
    Partner // a received move
};

struct Step
{
    MoveCoords move; // red frame
    By by;
};

// One document with its recording view; the partner's moves arrive as received texts.
class CSession
{
public:
    CSession()
    {
        m_doc.SetView(&m_view);
        m_doc.AddRecordListener(&m_view);
    }

    void StartLocalGame()
    {
        m_script.m_steps.push_back(ClickOk);
        m_doc.NewGame();
        ASSERT_TRUE(m_doc.GetGame());
    }

    State Now()
    {
        const CChessGame& game = *CChessDocProbe(m_doc).Game();
        return {LayoutOf(game), game.m_nSideToMove, m_doc.GetRecord().GetMoves(),
            m_doc.GetRecord().GetClocks(), m_view.m_clockCounts};
    }

    // The clocks move on to counts of their own.
    void Tick()
    {
        ++m_nTick;
        m_view.m_clockCounts = {m_nTick * 10 + 1, m_nTick * 10 + 2};
    }

    void Play(const Step& step)
    {
        const int bNearSideRed = CChessDocProbe(m_doc).Game()->m_bNearSideRed;
        const MoveCoords own = OwnFrame(step.move, bNearSideRed);
        if (step.by == By::Us) {
            m_doc.PickAt(own.nFromX, own.nFromY);
            m_doc.DropAt(own.nToX, own.nToY);
        } else {
            m_doc.ReceiveMove(WriteMoveText('r', step.move));
        }
    }

    CFakeMessageBox m_box;
    CRecordingView m_view;
    CChessDoc m_doc{0};
    CModalScript m_script;
    CStandInComputer m_computer;
    int m_nTick = 0;
};

// Each row plays its moves, keeping the state before each, then takes back: the state is
// exactly the one before the first move taken back. Redo then brings the state after the last
// move back, and a new move in its place drops what was left to replay.
TEST(TakeBack, UndoRestoresTheWholeStateAndRedoReplaysIt)
{
    enum class Against
    {
        Nobody, // a local game
        Computer
    };
    struct Row
    {
        const char* name;
        Against against;
        int bNearSideRed;
        std::vector<Step> steps;
        int nUndos;
        std::size_t nKept; // the moves left after the undos
    };
    const Row kRows[] = {
        {"plain move", Against::Nobody, 1, {{{7, 2, 4, 2}, By::Us}}, 1, 0},
        {"capture", Against::Nobody, 1,
            {{{7, 2, 4, 2}, By::Us}, {{7, 9, 6, 7}, By::Us}, {{4, 2, 4, 6}, By::Us}}, 1, 2},
        {"two undos", Against::Nobody, 1,
            {{{7, 2, 4, 2}, By::Us}, {{7, 9, 6, 7}, By::Us}, {{4, 2, 4, 6}, By::Us}}, 2, 1},
        {"the general's capture", Against::Nobody, 1,
            {{kRaid[0], By::Us}, {kRaid[1], By::Us}, {kRaid[2], By::Us}, {kRaid[3], By::Us},
                {kRaid[4], By::Us}, {kRaid[5], By::Us}, {kRaid[6], By::Us}, {kRaid[7], By::Us},
                {kRaid[8], By::Us}},
            1, 8},
        {"black at the bottom, the computer's reply and our move", Against::Computer, 0,
            {{{7, 2, 4, 2}, By::Partner}, {{7, 9, 6, 7}, By::Us}, {{7, 0, 6, 2}, By::Partner}}, 1,
            1},
        {"black at the bottom, while the computer thinks", Against::Computer, 0,
            {{{7, 2, 4, 2}, By::Partner}, {{7, 9, 6, 7}, By::Us}}, 1, 1},
        {"red at the bottom against the computer, twice", Against::Computer, 1,
            {{{7, 2, 4, 2}, By::Us}, {{7, 9, 6, 7}, By::Partner}, {{7, 0, 6, 2}, By::Us},
                {{1, 9, 2, 7}, By::Partner}},
            2, 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        CSession session;
        CChessDoc& m_doc = session.m_doc;
        CRecordingView& m_view = session.m_view;
        CStandInComputer& m_computer = session.m_computer;
        const auto Now = [&] { return session.Now(); };
        if (row.against == Against::Nobody)
            session.StartLocalGame();
        else
            CChessDocProbe(m_doc).StartGameWith(m_computer, row.bNearSideRed);
        std::vector<State> before;
        for (const Step& step : row.steps) {
            session.Tick();
            before.push_back(Now());
            session.Play(step);
            ASSERT_EQ(m_doc.GetRecord().GetMoves().size(), before.size()) << "a move refused";
        }
        const bool bEnded = !m_doc.GetGame();
        const std::vector<NotatedMove> played = m_doc.GetRecord().GetMoves();
        const State after = bEnded ? State{} : Now();
        const int nResetsBefore = m_computer.m_nResets;

        for (int i = 0; i < row.nUndos; ++i) {
            ASSERT_TRUE(m_doc.CanUndo());
            m_doc.Undo();
        }
        ASSERT_TRUE(m_doc.GetGame()) << "the game goes on";
        EXPECT_EQ(Now(), before[row.nKept]);
        EXPECT_EQ(m_doc.GetRecord().GetResult(), GameResult::Unfinished);
        EXPECT_EQ(m_view.m_nRunningClock, Now().nSideToMove) << "the side to move's clock runs";
        if (row.against == Against::Computer) {
            EXPECT_EQ(m_computer.m_nResets, nResetsBefore + row.nUndos);
        }
        // Told what left the record at the last Undo, from the first move taken back on.
        ASSERT_FALSE(m_view.m_takenBack.empty());
        EXPECT_EQ(m_view.m_takenBack.front(), played[row.nKept]);

        ASSERT_TRUE(m_doc.CanRedo());
        while (m_doc.CanRedo())
            m_doc.Redo();
        EXPECT_EQ(m_doc.GetRecord().GetMoves(), played);
        if (bEnded) {
            EXPECT_FALSE(m_doc.GetGame()) << "the general is taken again";
        } else {
            EXPECT_EQ(Now(), after);
            // Taken back again, and looking back changes none of it.
            for (int i = 0; i < row.nUndos; ++i)
                m_doc.Undo();
            ASSERT_TRUE(m_doc.CanRedo());
            const State again = Now();
            EXPECT_EQ(again, before[row.nKept]);
            m_doc.ShowMove(0);
            m_doc.ShowPresent();
            EXPECT_EQ(Now(), again);
        }
    }
}

TEST(TakeBack, ANewMoveDropsWhatWasLeftToReplay)
{
    CSession s;
    s.StartLocalGame();
    s.Play({{7, 2, 4, 2}, By::Us});
    s.Play({{7, 9, 6, 7}, By::Us});
    s.m_doc.Undo();
    ASSERT_TRUE(s.m_doc.CanRedo());
    s.Play({{1, 9, 2, 7}, By::Us});
    EXPECT_FALSE(s.m_doc.CanRedo());
    EXPECT_EQ(s.m_doc.GetRecord().GetMoves().size(), 2u);
    EXPECT_EQ(s.m_doc.GetRecord().GetMoves().back().strCoordinate, "b9c7");
}

// Undo and Redo are enabled exactly where a move may be taken back or replayed: never over
// the network, with no game, or for a game read from a file.
TEST(TakeBack, EnabledExactlyWhereAMoveMayBeTakenBackOrReplayed)
{
    struct Row
    {
        const char* name;
        std::function<void(CSession&)> setUp;
        bool bUndo;
        bool bRedo;
    };
    const Row kRows[] = {
        {"no game", [](CSession&) {}, false, false},
        {"a local game before its first move", [](CSession& t) { t.StartLocalGame(); }, false,
            false},
        {"a local game with a move",
            [](CSession& t) {
                t.StartLocalGame();
                t.Play({{7, 2, 4, 2}, By::Us});
            },
            true, false},
        {"a local game's only move taken back",
            [](CSession& t) {
                t.StartLocalGame();
                t.Play({{7, 2, 4, 2}, By::Us});
                t.m_doc.Undo();
            },
            false, true},
        {"a local game won",
            [](CSession& t) {
                t.StartLocalGame();
                for (const MoveCoords& move : kRaid)
                    t.Play({move, By::Us});
            },
            true, false},
        {"a network game with moves, red",
            [](CSession& t) {
                CChessDocProbe(t.m_doc).StartNetworkLikeGame(1);
                t.Play({{7, 2, 4, 2}, By::Us});
                t.Play({{7, 9, 6, 7}, By::Partner});
            },
            false, false},
        {"a network game with moves, black",
            [](CSession& t) {
                CChessDocProbe(t.m_doc).StartNetworkLikeGame(0);
                t.Play({{7, 2, 4, 2}, By::Partner});
                t.Play({{7, 9, 6, 7}, By::Us});
            },
            false, false},
        {"a network game won",
            [](CSession& t) {
                CChessDocProbe(t.m_doc).StartNetworkLikeGame(1);
                for (std::size_t i = 0; i < kRaid.size(); ++i)
                    t.Play({kRaid[i], i % 2 ? By::Partner : By::Us});
            },
            false, false},
        {"a game against the computer",
            [](CSession& t) {
                CChessDocProbe(t.m_doc).StartGameWith(t.m_computer, 1);
                t.Play({{7, 2, 4, 2}, By::Us});
            },
            true, false},
        {"a won game read from a file",
            [](CSession& t) {
                t.StartLocalGame();
                for (const MoveCoords& move : kRaid)
                    t.Play({move, By::Us});
                const CGameRecord won = t.m_doc.GetRecord();
                t.m_doc.OpenRecord(won);
            },
            false, false},
        {"a game read from a file",
            [](CSession& t) {
                CGameRecord record;
                CChessGame game(1);
                record.AddMove(NotateMove(game, game.m_pBoard->GetPiece(7, 2), 4, 2));
                t.m_doc.OpenRecord(record);
            },
            false, false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        CSession s;
        row.setUp(s);
        EXPECT_EQ(s.m_doc.CanUndo(), row.bUndo);
        EXPECT_EQ(s.m_doc.CanRedo(), row.bRedo);
        // Where they are not enabled they change nothing.
        const std::vector<NotatedMove> moves = s.m_doc.GetRecord().GetMoves();
        if (!row.bUndo) {
            s.m_doc.Undo();
            EXPECT_EQ(s.m_doc.GetRecord().GetMoves(), moves);
        }
        if (!row.bRedo) {
            s.m_doc.Redo();
            EXPECT_EQ(s.m_doc.GetRecord().GetMoves(), moves);
        }
    }
}

} // namespace

namespace {

// The pieces and the side to move after the first `nMoves` moves of `record`.
BoardLayout Placed(const CGameRecord& record, std::size_t nMoves)
{
    BoardLayout layout = PositionAfter(record, nMoves);
    layout.nQuietPlies = 0;
    layout.nMoveNumber = 1;
    return layout;
}

// Looking back shows the position after a move, read-only, repainting only the squares that
// differ; the game goes on unchanged, its clocks too, and a move brings the present back first.
TEST(LookBack, ShowsAnEarlierPositionAndLeavesTheGameAsItIs)
{
    CSession s;
    CChessDocProbe(s.m_doc).StartNetworkLikeGame(1);
    const Step kSteps[] = {{{7, 2, 4, 2}, By::Us}, {{7, 9, 6, 7}, By::Partner},
        {{4, 2, 4, 6}, By::Us}}; // the last one takes a soldier
    for (const Step& step : kSteps)
        s.Play(step);
    const State present = s.Now();
    const std::size_t nSwitches = s.m_view.m_switches.size();

    struct Look
    {
        std::size_t nMove;
        std::vector<std::array<int, 2>> changed; // the squares repainted, in the red frame
    };
    const Look kLooks[] = {
        {2, {{4, 2}, {4, 6}}}, // the cannon back, the soldier back
        {0, {{6, 7}, {7, 2}, {4, 2}, {7, 9}}},
        {3, {{4, 6}, {6, 7}, {7, 2}, {7, 9}}}, // the present again
    };
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.nMove);
        s.m_view.m_invalidated.clear();
        s.m_doc.ShowMove(look.nMove);
        std::vector<std::array<int, 2>> repainted;
        for (const auto& square : s.m_view.m_invalidated)
            repainted.push_back({square[0], square[1]});
        std::ranges::sort(repainted);
        std::vector<std::array<int, 2>> expected = look.changed;
        std::ranges::sort(expected);
        EXPECT_EQ(repainted, expected);
        EXPECT_EQ(s.Now(), present);
        if (look.nMove < 3) {
            EXPECT_EQ(s.m_doc.GetShownMove(), look.nMove);
            EXPECT_EQ(LayoutOf(*s.m_doc.GetGame()), Placed(s.m_doc.GetRecord(), look.nMove));
            EXPECT_EQ(
                s.m_view.m_messages.back(), "Showing move " + std::to_string(look.nMove) + " of 3");
        } else {
            EXPECT_FALSE(s.m_doc.GetShownMove());
            EXPECT_EQ(s.m_view.m_messages.back(), "");
        }
    }
    EXPECT_EQ(s.m_view.m_switches.size(), nSwitches) << "the clocks go on as they were";
    EXPECT_EQ(s.m_view.m_nResets, 0);

    // Read-only: a press brings the present back and picks nothing up.
    s.m_doc.ShowMove(1);
    s.m_doc.PickAt(4, 6);
    EXPECT_FALSE(s.m_doc.GetShownMove());
    EXPECT_FALSE(s.m_doc.HasSelection());
    EXPECT_EQ(s.Now(), present);

    // The partner's move while looking back is made on the present position.
    s.m_doc.ShowMove(1);
    s.Play({{1, 9, 2, 7}, By::Partner});
    EXPECT_FALSE(s.m_doc.GetShownMove());
    ASSERT_EQ(s.m_doc.GetRecord().GetMoves().size(), 4u);
    EXPECT_EQ(LayoutOf(*s.m_doc.GetGame()), Placed(s.m_doc.GetRecord(), 4));
}

// A press, a typed move or a takeback while looking back: each on the present position.
TEST(LookBack, ATypedMoveOrATakebackBringsThePresentBackFirst)
{
    CSession s;
    s.StartLocalGame();
    s.Play({{7, 2, 4, 2}, By::Us});
    // A press on a piece of the side to move brings the present back and picks nothing up.
    s.m_doc.ShowMove(0);
    s.m_doc.PickAt(7, 9);
    EXPECT_FALSE(s.m_doc.GetShownMove());
    EXPECT_FALSE(s.m_doc.HasSelection());
    s.m_doc.ShowMove(0);
    s.m_script.m_steps.push_back(TypeMove("b(7,9)(6,7)"));
    s.m_doc.EnterMove();
    EXPECT_FALSE(s.m_doc.GetShownMove());
    ASSERT_EQ(s.m_doc.GetRecord().GetMoves().size(), 2u);
    s.m_doc.ShowMove(0);
    s.m_doc.Undo();
    EXPECT_FALSE(s.m_doc.GetShownMove());
    EXPECT_EQ(s.m_doc.GetRecord().GetMoves().size(), 1u);
    EXPECT_EQ(LayoutOf(*s.m_doc.GetGame()), Placed(s.m_doc.GetRecord(), 1));
}

// A game that ended stays steppable to its last position; Continue From Here plays on from a
// position shown, keeping the moves up to there.
TEST(LookBack, AFinishedGameCanBeSteppedAndContinuedFrom)
{
    CSession s;
    s.StartLocalGame();
    for (const MoveCoords& move : kRaid)
        s.Play({move, By::Us});
    ASSERT_FALSE(s.m_doc.GetGame());
    EXPECT_FALSE(s.m_doc.CanContinueFromHere());
    s.m_doc.ShowMove(kRaid.size());
    ASSERT_TRUE(s.m_doc.GetGame()) << "the final position";
    EXPECT_EQ(LayoutOf(*s.m_doc.GetGame()), Placed(s.m_doc.GetRecord(), kRaid.size()));
    EXPECT_FALSE(s.m_doc.CanContinueFromHere()) << "a general was taken there";
    s.m_doc.ShowMove(4);
    ASSERT_TRUE(s.m_doc.CanContinueFromHere());
    s.m_doc.ContinueFromHere();
    ASSERT_TRUE(s.m_doc.GetGame());
    EXPECT_FALSE(s.m_doc.GetShownMove());
    EXPECT_EQ(s.m_doc.GetRecord().GetMoves().size(), 4u);
    EXPECT_EQ(s.m_doc.GetRecord().GetResult(), GameResult::Unfinished);
    EXPECT_EQ(LayoutOf(*s.m_doc.GetGame()), Placed(s.m_doc.GetRecord(), 4));
    EXPECT_EQ(s.m_view.m_nRunningClock, 1);
    s.Play({kRaid[4], By::Us});
    EXPECT_EQ(s.m_doc.GetRecord().GetMoves().size(), 5u);
}

} // namespace
