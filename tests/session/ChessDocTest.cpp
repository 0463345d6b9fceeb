#include "session/ChessDoc.h"

#include "platform/Dialog.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MoveScript.h"
#include "tests/support/RecordingView.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Test rows print as their names.
template <typename Case>
requires std::is_same_v<decltype(Case::name), const char*>
void PrintTo(const Case& row, std::ostream* pOut)
{
    *pOut << row.name;
}

enum class Way
{
    Drop,
    Typed,
    Received
};

// How each move of the raid is played in a local game: its last one captures the black
// general.
constexpr Way kRaidWays[] = {Way::Drop, Way::Typed, Way::Drop, Way::Typed, Way::Typed, Way::Drop,
    Way::Drop, Way::Typed, Way::Drop};
static_assert(std::size(kRaidWays) == kRaid.size());
constexpr std::size_t kRaidMoves = kRaid.size() - 1;

class ChessDocTest : public ::testing::Test
{
protected:
    ChessDocTest()
    {
        m_doc.SetView(&m_view);
        m_doc.AddRecordListener(&m_view);
        m_view.m_pLog = &m_log;
        // Unscripted dialogs end as Cancel.
        m_script.m_onShow = [this](CDialog& dlg) {
            m_log.push_back(TemplateOf(dlg) == ids::IDD_NEW_GAME ? "NewGame" : "MoveStep");
        };
    }

    void StartLocalGame()
    {
        m_script.m_steps.push_back(ClickOk);
        m_doc.NewGame();
        ASSERT_TRUE(m_doc.GetGame());
    }

    // A network game as the connection would leave it, the local player coloured `bLocalRed`.
    void StartNetworkLikeGame(int bLocalRed)
    {
        CChessDocProbe(m_doc).StartNetworkLikeGame(bLocalRed);
    }

    // Red-frame points as this game stores them.
    MoveCoords OwnFrame(const MoveCoords& move) const
    {
        return ::OwnFrame(move, m_doc.GetGame()->m_bNearSideRed);
    }

    // The red-frame `move` (typed and received with the letter r, as the parse ignores it).
    void Play(const MoveCoords& move, Way way)
    {
        const MoveCoords own = OwnFrame(move);
        const std::string text = WriteMoveText('r', move);
        switch (way) {
        case Way::Drop:
            m_doc.PickAt(own.nFromX, own.nFromY);
            m_doc.DropAt(own.nToX, own.nToY);
            break;
        case Way::Typed:
            m_script.m_steps.push_back(TypeMove(text));
            m_doc.EnterMove();
            break;
        case Way::Received:
            m_doc.ReceiveMove(text);
            break;
        }
    }

    CChessPiece* PieceAt(int x, int y) const { return m_doc.GetGame()->m_pBoard->GetPiece(x, y); }

    CFakeMessageBox m_box;
    std::vector<std::string> m_log; // the view's calls and the dialogs, in order
    CRecordingView m_view;
    CChessDoc m_doc{0};
    CModalScript m_script;
};

// The raid's moves: the first few before the capture of the general, the last one each way.
class LocalGameEnd : public ChessDocTest, public ::testing::WithParamInterface<Way>
{
};

TEST_P(LocalGameEnd, FollowsTheWayOfTheLastMove)
{
    StartLocalGame();
    for (std::size_t i = 0; i < kRaidMoves; ++i) {
        SCOPED_TRACE(i);
        const std::size_t nInvalidated = m_view.m_invalidated.size();
        Play(kRaid[i], kRaidWays[i]);
        const MoveCoords move = OwnFrame(kRaid[i]);
        ASSERT_TRUE(PieceAt(move.nToX, move.nToY));
        EXPECT_FALSE(PieceAt(move.nFromX, move.nFromY));
        EXPECT_EQ(m_view.m_invalidated.size(), nInvalidated + 2); // origin and destination
    }
    EXPECT_EQ(m_doc.GetGame()->m_pieces.GetCount(), 31);
    EXPECT_EQ(m_view.m_switches, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_TRUE(m_box.m_shown.empty());

    m_log.clear();
    Play(kRaid.back(), GetParam());

    EXPECT_EQ(m_box.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_FALSE(m_doc.GetGame());
    EXPECT_EQ(m_view.m_nResets, 1);
    EXPECT_EQ(m_view.m_switches.size(), kRaidMoves + 1); // no clock starts after the win
    if (GetParam() == Way::Drop)
        EXPECT_EQ(m_log, (std::vector<std::string>{"update", "reset"}));
    else
        EXPECT_EQ(m_log, (std::vector<std::string>{"MoveStep", "update", "reset", "NewGame"}));
}
INSTANTIATE_TEST_SUITE_P(Raid, LocalGameEnd, ::testing::Values(Way::Drop, Way::Typed),
    [](const auto& row) { return row.param == Way::Drop ? "Drop" : "Typed"; });

TEST_F(ChessDocTest, RefusedDropKeepsTheSelectionAndRestartsTheClock)
{
    StartLocalGame();
    m_doc.PickAt(1, 9); // a black horse: not black's turn
    EXPECT_FALSE(m_doc.HasSelection());
    m_doc.DropAt(2, 7); // nothing selected: nothing at all
    EXPECT_EQ(m_view.m_switches, std::vector<int>{1});

    m_doc.PickAt(1, 0);
    CChessPiece* pHorse = m_doc.GetGame()->m_pSelected;
    ASSERT_TRUE(pHorse);
    EXPECT_TRUE(m_doc.HasSelection());
    m_doc.DropAt(1, 1); // no horse move
    m_doc.PickAt(-1, 0); // off the board: ignored
    m_doc.DropAt(9, 10);
    EXPECT_EQ(m_doc.GetGame()->m_pSelected, pHorse);
    EXPECT_EQ(PieceAt(1, 0), pHorse);
    EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 1);
    EXPECT_EQ(m_view.m_switches, (std::vector<int>{1, 1}));
    EXPECT_TRUE(m_view.m_invalidated.empty());
    EXPECT_TRUE(m_box.m_shown.empty());
}

TEST_F(ChessDocTest, NewGameCancelledLeavesAnEmptyBoardThatTakesNothing)
{
    m_doc.NewGame();
    EXPECT_FALSE(m_doc.GetGame());
    m_doc.PickAt(1, 0);
    m_doc.DropAt(2, 2);
    EXPECT_FALSE(m_doc.HasSelection());
    m_script.m_steps.push_back(TypeMove("r(1,0)(2,2)."));
    m_doc.EnterMove();
    m_doc.ReceiveMove("close.");
    m_doc.ShowTurn();
    m_doc.EndGame();
    IViewDocument::POSITION pos = m_doc.GetFirstPiecePosition();
    EXPECT_FALSE(pos);
    EXPECT_FALSE(m_doc.GetNextPiece(pos));
    EXPECT_EQ(m_script.Templates(), (std::vector<int>{ids::IDD_NEW_GAME, ids::IDD_MOVE_STEP}));
    EXPECT_EQ(m_log.size(), 2u); // the two dialogs
    EXPECT_TRUE(m_view.m_switches.empty());
    EXPECT_TRUE(m_box.m_shown.empty());
}

TEST_F(ChessDocTest, PieceWalkYieldsEveryPieceInSetUpOrder)
{
    StartLocalGame();
    std::vector<CChessPiece*> walked;
    for (IViewDocument::POSITION pos = m_doc.GetFirstPiecePosition(); pos;)
        walked.push_back(m_doc.GetNextPiece(pos));
    ASSERT_EQ(walked.size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(walked[static_cast<std::size_t>(i)], m_doc.GetGame()->m_pieces.GetAt(i));
}

// Game > New Game on a running game: the question, then the New Game dialog.
struct QuitCase
{
    const char* name;
    int nAnswer;
    bool bDialogOk;
    bool bGameKept; // the game with its move played runs afterwards
    bool bFreshGame; // a new game in the starting position runs afterwards
};

class QuitQuestion : public ChessDocTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitQuestion, LeavesExactlyOneGame)
{
    const QuitCase& c = GetParam();
    StartLocalGame();
    Play(kRaid[0], kRaidWays[0]);
    const CChessGame* pKept = m_doc.GetGame();

    m_box.m_answers.push_back(c.nAnswer);
    EXPECT_EQ(m_doc.OnNewDocument(), 1);
    EXPECT_EQ(m_box.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    EXPECT_EQ(m_doc.GetGame() == pKept, c.nAnswer == ids::IDNO);

    if (c.bDialogOk)
        m_script.m_steps.push_back(ClickOk);
    m_doc.NewGame(); // the view's first update follows every new-document step
    EXPECT_EQ(m_view.m_nResets, c.bGameKept ? 0 : 1);
    ASSERT_EQ(m_doc.GetGame() != nullptr, c.bGameKept || c.bFreshGame);
    if (c.bGameKept) {
        EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 0);
    }
    if (c.bFreshGame) {
        EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 1);
        EXPECT_TRUE(PieceAt(8, 0));
        EXPECT_EQ(m_view.m_switches.back(), 1);
    }
}
INSTANTIATE_TEST_SUITE_P(OnNewDocument, QuitQuestion,
    ::testing::Values(QuitCase{"YesThenOk", ids::IDYES, true, false, true},
        QuitCase{"YesThenCancel", ids::IDYES, false, false, false},
        QuitCase{"NoThenOk", ids::IDNO, true, false, true},
        QuitCase{"NoThenCancel", ids::IDNO, false, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChessDocTest, NoQuestionWithoutAGame)
{
    EXPECT_EQ(m_doc.OnNewDocument(), 1);
    EXPECT_TRUE(m_box.m_shown.empty());
}

// Typed texts in a running local game at the start position.
struct TypedCase
{
    const char* name;
    const char* text;
    std::vector<int> shown;
    bool bMoved;
    bool bEnded; // then the New Game dialog
};

class TypedMove : public ChessDocTest, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedMove, ActsOnlyOnWhatParses)
{
    const TypedCase& c = GetParam();
    StartLocalGame();
    m_script.m_shown.clear();
    m_script.m_steps.push_back(TypeMove(c.text));
    m_doc.EnterMove();
    EXPECT_EQ(m_box.ShownIds(), c.shown);
    EXPECT_EQ(m_doc.GetGame() == nullptr, c.bEnded);
    const std::vector<int> dialogs = c.bEnded
        ? std::vector<int>{ids::IDD_MOVE_STEP, ids::IDD_NEW_GAME}
        : std::vector<int>{ids::IDD_MOVE_STEP};
    EXPECT_EQ(m_script.Templates(), dialogs);
    EXPECT_EQ(m_view.m_nResets, c.bEnded ? 1 : 0);
    if (!c.bEnded) {
        EXPECT_EQ(PieceAt(2, 2) != nullptr, c.bMoved);
        EXPECT_EQ(m_view.m_switches, (c.bMoved ? std::vector<int>{1, 0} : std::vector<int>{1}));
    }
}
INSTANTIATE_TEST_SUITE_P(EnterMove, TypedMove,
    ::testing::Values(TypedCase{"Horse", "r(1,0)(2,2)", {}, true, false},
        TypedCase{"Close", "close.", {ids::IDP_OPPONENT_CLOSED}, false, true},
        TypedCase{"CloseWithTail", "close.r(1,0)(2,2)", {ids::IDP_OPPONENT_CLOSED}, false, true},
        TypedCase{"CapitalClose", "Close.", {}, false, false},
        TypedCase{"OffTheBoard", "r(9,0)(2,2)", {}, false, false},
        TypedCase{"EmptyPoint", "r(4,4)(4,5)", {}, false, false},
        TypedCase{"BlackOnRedsTurn", "b(1,9)(2,7)", {}, false, false},
        TypedCase{"IllegalStep", "r(1,0)(1,1)", {}, false, false},
        TypedCase{"Empty", "", {}, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Requests to end the game that arrive while the winner's message of a game-ending move is
// open, as notifications in the box's nested loop would.
struct HeldCase
{
    const char* name;
    Way lastWay;
    bool bReceivedClose; // else RunWhenGameIdle(EndGame)
    bool bNextGameOk; // the New Game dialog after a typed win
};

class HeldEnd : public ChessDocTest, public ::testing::WithParamInterface<HeldCase>
{
};

TEST_P(HeldEnd, GameOutlivesTheMoveAndEndsOnce)
{
    const HeldCase& c = GetParam();
    StartLocalGame();
    for (std::size_t i = 0; i < kRaidMoves; ++i)
        Play(kRaid[i], kRaidWays[i]);
    bool bGameAliveInBox = false;
    m_box.OnShow(ids::IDP_RED_WINS, [&] {
        if (c.bReceivedClose)
            m_doc.ReceiveMove(kCloseText);
        else
            m_doc.RunWhenGameIdle([this] { m_doc.EndGame(); });
        m_doc.EndGame(); // even asked for directly
        bGameAliveInBox = m_doc.GetGame() && m_view.m_nResets == 0;
    });
    if (c.lastWay == Way::Drop) {
        Play(kRaid.back(), Way::Drop);
    } else {
        m_script.m_steps.push_back(TypeMove(WriteMoveText('r', kRaid.back())));
        if (c.bNextGameOk)
            m_script.m_steps.push_back(ClickOk);
        m_doc.EnterMove();
    }

    EXPECT_TRUE(bGameAliveInBox);
    EXPECT_EQ(m_box.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_EQ(m_view.m_nResets, 1);
    EXPECT_EQ(m_doc.GetGame() != nullptr, c.bNextGameOk); // the next game is left alone
}
INSTANTIATE_TEST_SUITE_P(WinnersBox, HeldEnd,
    ::testing::Values(HeldCase{"DropThenEndGame", Way::Drop, false, false},
        HeldCase{"DropThenReceivedClose", Way::Drop, true, false},
        HeldCase{"TypedThenEndGame", Way::Typed, false, false},
        HeldCase{"TypedThenReceivedCloseThenNextGame", Way::Typed, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

// What a notification asks for while the typed move's box is open runs once the move, and the
// next game it opened, are done; the game operation of a held action is not refused.
TEST_F(ChessDocTest, HeldActionsRunOnceTheOperationIsDone)
{
    StartLocalGame();
    std::vector<std::string> order;
    m_box.OnShow(ids::IDP_OPPONENT_CLOSED, [&] {
        m_doc.RunWhenGameIdle([&] {
            order.push_back("first");
            m_doc.RunWhenGameIdle([&] { order.push_back("asked while held ones run"); });
            m_doc.PickAt(1, 0);
        });
        m_doc.RunWhenGameIdle([&] { order.push_back("second"); });
        EXPECT_TRUE(order.empty());
    });
    m_script.m_steps.push_back(TypeMove("close."));
    m_script.m_steps.push_back(ClickOk); // the next game runs while the held actions do
    m_doc.EnterMove();
    EXPECT_TRUE(m_doc.HasSelection());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "asked while held ones run"}));

    bool bRan = false;
    m_doc.RunWhenGameIdle([&] { bRan = true; }); // idle: at once
    EXPECT_TRUE(bRan);
}

// Texts from the partner in a network game; the local player is red or black.
struct ReceivedCase
{
    const char* name;
    int bLocalRed;
    const char* text;
    bool bApplied;
    int nFromX, nFromY, nToX, nToY; // in the local frame, when applied
};

class ReceivedMove : public ChessDocTest, public ::testing::WithParamInterface<ReceivedCase>
{
};

TEST_P(ReceivedMove, OnlyThePartnersPiecesOnThePartnersTurn)
{
    const ReceivedCase& c = GetParam();
    StartNetworkLikeGame(c.bLocalRed);
    const int nSide = m_doc.GetGame()->m_nSideToMove;
    m_doc.ReceiveMove(c.text);
    ASSERT_TRUE(m_doc.GetGame());
    EXPECT_TRUE(m_box.m_shown.empty());
    if (c.bApplied) {
        EXPECT_FALSE(PieceAt(c.nFromX, c.nFromY));
        ASSERT_TRUE(PieceAt(c.nToX, c.nToY));
        EXPECT_EQ(PieceAt(c.nToX, c.nToY)->m_nSide, 0);
        EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 1);
        EXPECT_EQ(m_view.m_switches, std::vector<int>{1});
    } else {
        EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, nSide);
        EXPECT_TRUE(m_view.m_invalidated.empty());
        EXPECT_TRUE(m_view.m_switches.empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Network, ReceivedMove,
    ::testing::Values(ReceivedCase{"RedPartnerOpens", 0, "r(7,2)(4,2).", true, 1, 7, 4, 7},
        ReceivedCase{"PartnerMovesLocalPiece", 1, "r(7,2)(4,2).", false, 0, 0, 0, 0},
        ReceivedCase{"LocalPlayersTurn", 1, "b(7,7)(4,7).", false, 0, 0, 0, 0},
        ReceivedCase{"LocalPieceOnPartnersTurn", 0, "b(7,7)(4,7).", false, 0, 0, 0, 0},
        ReceivedCase{"IllegalStep", 0, "r(7,2)(6,3).", false, 0, 0, 0, 0},
        ReceivedCase{"Unreadable", 0, "r(7,2)(4,2", false, 0, 0, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChessDocTest, ReceivedCloseEndsTheGameOnEitherTurn)
{
    for (int bLocalRed : {0, 1}) {
        SCOPED_TRACE(bLocalRed);
        StartNetworkLikeGame(bLocalRed);
        m_box.Clear();
        m_script.m_shown.clear();
        m_doc.ReceiveMove("close.");
        EXPECT_FALSE(m_doc.GetGame());
        EXPECT_EQ(m_box.ShownIds(), std::vector<int>{ids::IDP_OPPONENT_CLOSED});
        EXPECT_EQ(m_script.Templates(), std::vector<int>{ids::IDD_NEW_GAME});
    }
    EXPECT_EQ(m_view.m_nResets, 2);
}

TEST_F(ChessDocTest, ReceivedMovesDoNotTouchALocalGame)
{
    StartLocalGame();
    m_doc.ReceiveMove("r(7,2)(4,2).");
    EXPECT_TRUE(PieceAt(7, 2));
    EXPECT_EQ(m_doc.GetGame()->m_nSideToMove, 1);
}

// The partner's winning move, with the partner's close text arriving while the winner's
// message is open: one end of the game, one New Game dialog, no second message.
TEST_F(ChessDocTest, ReceivedWinWithCloseArrivingInTheWinnersBox)
{
    StartNetworkLikeGame(0); // the raid's red is the partner
    for (std::size_t i = 0; i < kRaidMoves; ++i) {
        SCOPED_TRACE(i);
        const MoveCoords move = OwnFrame(kRaid[i]);
        Play(kRaid[i], i % 2 == 0 ? Way::Received : Way::Drop);
        ASSERT_TRUE(PieceAt(move.nToX, move.nToY));
    }
    bool bGameAliveInBox = false;
    m_box.OnShow(ids::IDP_RED_WINS, [&] {
        m_doc.ReceiveMove(kCloseText);
        bGameAliveInBox = m_doc.GetGame() != nullptr;
    });
    Play(kRaid.back(), Way::Received);

    EXPECT_TRUE(bGameAliveInBox);
    EXPECT_FALSE(m_doc.GetGame());
    EXPECT_EQ(m_box.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_EQ(m_script.Templates(), std::vector<int>{ids::IDD_NEW_GAME});
    EXPECT_EQ(m_view.m_nResets, 1);
}

TEST_F(ChessDocTest, TypedMovesInANetworkGamePassTheTurnGate)
{
    StartNetworkLikeGame(0); // red, the partner, moves first
    m_script.m_steps.push_back(TypeMove("r(7,2)(4,2)"));
    m_doc.EnterMove(); // the partner's cannon, on the partner's turn
    EXPECT_TRUE(PieceAt(1, 7));
    m_doc.PickAt(1, 7);
    EXPECT_FALSE(m_doc.HasSelection());

    m_doc.ReceiveMove("r(7,2)(4,2).");
    m_script.m_steps.push_back(TypeMove("b(7,7)(4,7)"));
    m_doc.EnterMove();
    EXPECT_FALSE(PieceAt(1, 2));
    EXPECT_TRUE(PieceAt(4, 2));
    EXPECT_EQ(m_view.m_switches, (std::vector<int>{1, 0}));
}

// Moves of every way go into the record in the red frame, refused ones do not; the record
// outlives the game it belongs to until the next game starts.
TEST_F(ChessDocTest, RecordTakesEveryMoveAndKeepsTheGameUntilTheNextStarts)
{
    StartNetworkLikeGame(0); // the raid's red is the partner, so every way of moving takes part
    std::vector<MoveCoords> expected;
    for (std::size_t i = 0; i <= kRaidMoves; ++i) {
        SCOPED_TRACE(i);
        Way way = kRaidWays[i];
        if (i % 2 == 0) {
            m_doc.ReceiveMove("r(0,0)(0,5)."); // refused: a chariot does not jump
            way = Way::Received;
        }
        const int nChanges = m_view.m_nRecordChanges;
        Play(kRaid[i], way);
        expected.push_back(kRaid[i]);
        EXPECT_EQ(m_view.m_nRecordChanges, nChanges + 1);
    }
    EXPECT_FALSE(m_doc.GetGame()) << "the last move took the general";

    const CGameRecord& record = m_doc.GetRecord();
    std::vector<MoveCoords> recorded;
    for (const NotatedMove& move : record.GetMoves())
        recorded.push_back(move.redFrame);
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(record.GetResult(), GameResult::RedWins);
    EXPECT_EQ(record.GetLine(0, MoveNotation::Chinese), "1. 车一进一 车1进1");
    EXPECT_EQ(record.GetLine(0, MoveNotation::Coordinate), "1. i0i1 a9a8");

    // A cancelled New Game starts nothing: the finished game stays on record.
    m_doc.NewGame();
    EXPECT_EQ(record.GetMoves().size(), kRaidMoves + 1);
    const int nChanges = m_view.m_nRecordChanges;
    StartLocalGame();
    EXPECT_TRUE(record.GetMoves().empty());
    EXPECT_EQ(record.GetResult(), GameResult::Unfinished);
    EXPECT_EQ(m_view.m_nRecordChanges, nChanges + 1);
}

} // namespace
