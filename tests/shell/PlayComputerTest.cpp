// The game against the computer through the whole program offscreen: the stand-in engine for
// its moves, Move Now, hints and every way it can fail or give up, and the real engine for one
// short game through the real widgets.
#include "ShellFixture.h"
#include "engine/EngineFailure.h"
#include "engine/EngineLevels.h"
#include "engine/EnginePaths.h"
#include "engine/EngineProcess.h"
#include "rules/Fen.h"
#include "rules/GameRecord.h"
#include "rules/GameReplay.h"
#include "rules/UciMoves.h"
#include "session/ComputerPartner.h"
#include "shell/GameFileStore.h"
#include "tests/engine/EngineRecorder.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/EventLoop.h"
#include "view/BoardAccessible.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// The path is fixed at build time through the CHESS_STAND_IN_ENGINE macro, which has to be a
// string literal for QStringLiteral to accept it.
const QString kStandIn = QStringLiteral(CHESS_STAND_IN_ENGINE);

// Play Against the Computer with OK after choosing the player's side and the level.
DialogStep ChooseComputer(int bPlayerRed, int nLevel)
{
    // Both choices are captured by value because the step runs later, when the dialog opens and
    // ChooseComputer has already returned. The level buttons have consecutive ids, so level 2
    // clicks IDC_LEVEL + 2.
    return [=](CDialog& dlg) {
        ClickButton(dlg, bPlayerRed ? ids::IDC_SIDE_RED : ids::IDC_SIDE_BLACK);
        ClickButton(dlg, ids::IDC_LEVEL + nLevel);
        ClickButton(dlg, ids::IDOK);
    };
}

QString FailureText(EngineFailure failure)
{
    // The two parts and the line break between them have to match the shown message exactly, since
    // the tests compare the whole text.
    return QString::fromLatin1(EngineFailureText(failure)) + u'\n'
        + QString::fromLatin1(kEngineGameGoesOnText);
}

// The order is from x, from y, to x, to y, with file a as x = 0 and ranks counted from 0: h2 is
// (7,2) and e2 is (4,2). The engine's notation counts ranks from 1, so the same move is sent to it
// as h3e3.
constexpr MoveCoords kCentralCannon{7, 2, 4, 2}; // red's h2e2
constexpr MoveCoords kBlackCannon{7, 7, 4, 7}; // black's answer, in red's frame

class ComputerGame : public CShellTest
{
protected:
    // Game > Play Against the Computer over the local game the program started with (its quit
    // question answered Yes), choosing `bPlayerRed` and `nLevel`.
    void PlayComputer(int bPlayerRed, int nLevel = 0)
    {
        // The step has to be queued before the command is given, because the dialog opens and is
        // answered inside OnCommand.
        m_script.m_steps.push_back(ChooseComputer(bPlayerRed, nLevel));
        Frame().OnCommand(ids::ID_PLAY_COMPUTER);
    }

    CChessDoc& Doc() { return *m_app.m_pDocument; }
    const CChessGame& Game()
    {
        // A reference has to be returned even when there is no game, so the failure is recorded
        // and a start position stands in for the missing one instead of a null being dereferenced.
        // EXPECT is used because ASSERT works only in functions that return void.
        static const CChessGame kNone(1);
        const CChessGame* pGame = Doc().GetGame();
        EXPECT_TRUE(pGame);
        return pGame ? *pGame : kNone;
    }
    const std::vector<NotatedMove>& Moves() { return Doc().GetRecord().GetMoves(); }
    bool WaitForMoves(std::size_t nMoves)
    {
        // Moves of both sides count singly, so 2 means the player's move and one reply. The test
        // is "at least", so it succeeds at once if the record is already that long.
        return ProcessEventsUntil([&] { return Moves().size() >= nMoves; });
    }
    bool Enabled(int nId)
    {
        // The menu state is brought up to date first, so the answer reflects the program as it is
        // now and not as it was at the last refresh.
        Frame().UpdateCommandUI();
        return Frame().MenuAction(nId)->isEnabled();
    }
    int Shown(int nId) const
    {
        // Counts over the whole test, so a value of 1 checked again at the end shows that the
        // message did not come twice.
        return static_cast<int>(std::ranges::count(m_messages.ShownIds(), nId));
    }
    const CChessPiece* PieceAt(const MoveCoords& redFrame, bool bTo)
    {
        // Callers give red's frame whichever side is at the bottom; the turn into the board's own
        // coordinates happens here. The result is null for an empty point, which the tests use to
        // show that a piece has left or never arrived.
        const MoveCoords own = OwnFrame(redFrame, Game().m_bNearSideRed);
        return bTo ? Game().m_pBoard->GetPiece(own.nToX, own.nToY)
                   : Game().m_pBoard->GetPiece(own.nFromX, own.nFromY);
    }
    // The lines the engine was sent, as the stand-in logged them.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> lines;
        // The log is read anew on every call, so lines written meanwhile are seen. If the file
        // does not exist yet, the stream fails to open and the result is simply empty, which lets
        // the waits below start before the engine does.
        std::ifstream in(m_strLog.toStdString());
        for (std::string strLine; std::getline(in, strLine);)
            lines.push_back(strLine);
        return lines;
    }
    bool WasSent(const std::string& strLine) const
    {
        // Whole lines are compared, so a "go" line must agree in its time, its moves and the order
        // of those moves.
        return std::ranges::count(Sent(), strLine) > 0;
    }
    // Whether the engine has been sent a search: it thinks from then on.
    bool WaitForSearch()
    {
        // The whole log is looked through, so a search from earlier in the same test satisfies
        // this too.
        return ProcessEventsUntil([&] {
            return std::ranges::any_of(
                Sent(), [](const std::string& strLine) { return strLine.starts_with("go "); });
        });
    }
    // The Skill Level last set before the newest search.
    std::string LastSkillLevel() const
    {
        constexpr std::string_view kSet = "setoption name Skill Level value ";
        std::string strLast;
        // Later lines overwrite earlier ones, so the last setting in the log wins: after "value 0"
        // and then "value 20" the result is "20". It is empty if no level was set.
        for (const std::string& strLine : Sent()) {
            if (strLine.starts_with(kSet))
                strLast = strLine.substr(kSet.size());
        }
        return strLast;
    }
    // Whether any point of the board carries the hint's mark.
    bool HintMarked()
    {
        // Marks are bits, so a point that also carries another mark, such as the last move's,
        // still counts.
        return std::ranges::any_of(
            View().PlayingAids().Marks(), [](std::uint8_t nMarks) { return nMarks & kMarkHint; });
    }
    std::uint8_t MarksAt(int x, int y)
    {
        return View().PlayingAids().Marks()[static_cast<std::size_t>(AidMarkIndex(x, y))];
    }

    std::string m_strMode = "good";
    QString m_strProgram = kStandIn;
    bool m_bRealEngine = false; // the engine as the program finds it
    QTemporaryDir m_dir;
    // Built from m_dir, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    const QString m_strLog = m_dir.filePath(QStringLiteral("engine.log"));
    // The lambda reads the members through `this` when an engine is set up, not when the fixture
    // is built, which is why a test can still change them in its body. Declared last, the seam is
    // destroyed before the members it reads.
    CScopedSeam<SetEngineSetUp> m_engine{[this](CEngineProcess& engine) {
        // Leaving early keeps the program, arguments and waiting time that the engine already has.
        if (m_bRealEngine)
            return;
        engine.SetProgram(m_strProgram, {QString::fromStdString(m_strMode), m_strLog});
        // A short wait lets the cases with a mute engine fail within the test's patience.
        engine.SetAnswerWait(400ms);
    }};
};

TEST_F(ComputerGame, TheComputerAnswersThroughTheReceivedMovePathWhileTheBoardRefusesThePlayer)
{
    Start();
    EXPECT_FALSE(Doc().ComputerPartner().Engine()) << "no engine before it is needed";
    PlayComputer(1);
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    // The first dialog is the one the program opens at its start, the second the choice of side
    // and level.
    EXPECT_EQ(m_script.Templates(), (std::vector<int>{ids::IDD_NEW_GAME, ids::IDD_COMPUTER_GAME}));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Against the Computer (Beginner)"));
    EXPECT_EQ(Game().m_bNearSideRed, 1) << "the player at the bottom";
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(View().NearClock()->m_bRunning, 1) << "red moves first";
    EXPECT_FALSE(Enabled(ids::ID_MOVE_NOW));
    EXPECT_TRUE(Enabled(ids::ID_HINT));
    ASSERT_TRUE(Doc().ComputerPartner().Engine());
    const qint64 pid = Doc().ComputerPartner().Engine()->ProcessId();
    EXPECT_GT(pid, 0) << "started with the game, to be ready for its first move";

    // The last-move highlight is switched on here because the mark on the reply's destination is
    // checked further down.
    BoardAids aids;
    aids.bHighlightLastMove = 1;
    View().SetAids(aids);
    Drag(m_app, kCentralCannon);
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_EQ(Pane(), QStringLiteral("The computer is thinking…"));
    EXPECT_TRUE(Enabled(ids::ID_MOVE_NOW));
    EXPECT_FALSE(Enabled(ids::ID_HINT));
    EXPECT_EQ(View().FarClock()->m_bRunning, 1);
    // Its pieces and ours alike stay where they are, as on a network partner's turn.
    for (const MoveCoords& drag : {kBlackCannon, MoveCoords{1, 0, 2, 2}}) {
        Drag(m_app, drag);
        EXPECT_TRUE(PieceAt(drag, false));
        EXPECT_FALSE(PieceAt(drag, true));
    }
    ASSERT_EQ(Moves().size(), 1u);

    // Read before the wait, so that the reply is the one thing that can raise the count by one.
    const int nToldBefore = View().News()->m_nTold;
    ASSERT_TRUE(WaitForMoves(2));
    const NotatedMove& reply = Moves()[1];
    EXPECT_EQ(reply.bRed, 0);
    const CChessPiece* pMoved = PieceAt(reply.redFrame, true);
    ASSERT_TRUE(pMoved);
    EXPECT_EQ(pMoved->m_nSide, 0) << "the computer's own piece, on the far side";
    EXPECT_FALSE(PieceAt(reply.redFrame, false));
    // Compared for equality and not as a bit, so the point must carry the last-move mark and
    // nothing else, a hint's mark included.
    EXPECT_EQ(MarksAt(reply.redFrame.nToX, reply.redFrame.nToY), kMarkLastMove);
    EXPECT_EQ(View().News()->m_nTold, nToldBefore + 1) << "told as a partner's move";
    EXPECT_EQ(View().NearClock()->m_bRunning, 1);
    EXPECT_EQ(View().FarClock()->m_bRunning, 0);
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    EXPECT_FALSE(HintMarked()) << "never shown unasked";
    // A separate board is brought to the position after the player's move to work out the moves
    // the engine should have been allowed. The 100 is the time in milliseconds that the lowest
    // level gives a move.
    CChessGame before(1);
    before.MovePiece(before.m_pBoard->GetPiece(7, 2), 4, 2);
    EXPECT_TRUE(WasSent(UciGo(100, LegalMoves(before)))) << "among our legal moves only";
    // Ranks start at 1 in this notation and at 0 on our board, so (7,2) to (4,2) becomes h3e3.
    EXPECT_TRUE(WasSent("position startpos moves h3e3"));
    EXPECT_TRUE(WasSent("setoption name Skill Level value 0"));
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

TEST_F(ComputerGame, AsBlackTheComputerOpensWithTheLevelsSkillAndTime)
{
    Start();
    // Level 2 is expected to give the window title "Amateur", skill 8 and 400 ms a move, as
    // checked below.
    PlayComputer(0, 2);
    EXPECT_EQ(Game().m_bNearSideRed, 0) << "the player's black at the bottom";
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Against the Computer (Amateur)"));
    EXPECT_EQ(View().FarClock()->m_bRunning, 1) << "red, the computer, moves first";
    EXPECT_FALSE(Enabled(ids::ID_HINT));
    ASSERT_TRUE(WaitForMoves(1));
    EXPECT_EQ(Moves()[0].bRed, 1);
    EXPECT_EQ(Moves()[0].redFrame, LegalMoves(CChessGame(1)).front())
        << "the stand-in's move, in red's frame, on a board turned for black";
    // m_nSide tells near from far, not red from black: the computer plays red here, yet its piece
    // has side 0 because the player's black is at the bottom.
    EXPECT_EQ(PieceAt(Moves()[0].redFrame, true)->m_nSide, 0);
    EXPECT_EQ(View().NearClock()->m_bRunning, 1);
    EXPECT_TRUE(WasSent("setoption name Skill Level value 8"));
    EXPECT_TRUE(WasSent("position startpos"));
    // The player answers, and the computer again.
    Drag(m_app, kBlackCannon);
    // Three moves are the computer's opening, the player's answer and the computer's second move.
    ASSERT_TRUE(WaitForMoves(3));
    EXPECT_EQ(Moves()[2].bRed, 1);
    const std::vector<std::string> sent = Sent();
    // Only the start of the line is compared, which holds the level's time; the list of moves
    // after it depends on the position reached.
    EXPECT_TRUE(std::ranges::any_of(
        sent, [](const std::string& strLine) { return strLine.starts_with("go movetime 400 "); }));
}

TEST_F(ComputerGame, MoveNowMakesItPlayTheMoveItHasAndANewGameForgetsWhatItThought)
{
    Start();
    // The highest level is taken because the search has to be still running when Move Now is
    // given; otherwise there would be nothing to cut short.
    PlayComputer(1, static_cast<int>(kEngineLevels.size()) - 1);
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(WaitForSearch());
    ASSERT_TRUE(Enabled(ids::ID_MOVE_NOW));
    EXPECT_TRUE(ProcessEventsUntil([&] {
        return Pane() == QStringLiteral("The computer is thinking… (depth 2)");
    })) << "the depth it has reached";
    // Checked before the command, so that the "stop" found afterwards can only have come from Move
    // Now.
    EXPECT_FALSE(WasSent("stop"));
    Frame().OnCommand(ids::ID_MOVE_NOW);
    ASSERT_TRUE(WaitForMoves(2));
    EXPECT_TRUE(WasSent("stop"));
    EXPECT_FALSE(Enabled(ids::ID_MOVE_NOW));

    // A new game while it thinks: the answer that comes is dropped, nothing is said.
    Drag(m_app, {7, 0, 6, 2});
    ASSERT_EQ(Moves().size(), 3u);
    // Without a search under way there would be no answer to drop, and the checks after the new
    // game would show nothing.
    ASSERT_TRUE(Doc().ComputerPartner().IsThinking());
    m_script.m_steps.push_back(PlayLocally());
    Frame().OnCommand(ids::ID_FILE_NEW);
    EXPECT_FALSE(Doc().ComputerPartner().IsThinking());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
    // Gives an answer already on its way the time to arrive; an empty record checked at once would
    // not show that it was dropped.
    LetLateEventsArrive();
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

// One way for the engine to fail and the failure the player should be told of.
struct FailureCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* szName;
    const char* szMode; // the stand-in's, or "missing" for no program at all
    EngineFailure failure;
};

class ComputerFailure : public ComputerGame, public ::testing::WithParamInterface<FailureCase>
{
};

// Runs one game per case up to the failure, then plays on with both colours by hand to show that
// the position, the clocks and the turn survived it.
TEST_P(ComputerFailure, NamedOnceAndTheGameGoesOnBetweenTwoPlayers)
{
    m_strMode = GetParam().szMode;
    if (m_strMode == "missing")
        m_strProgram = m_dir.filePath(QStringLiteral("no-such-engine"));
    Start();
    PlayComputer(1);
    // In the cases that fail at the start the message need not have come yet. It makes no
    // difference to the record, since the first move is red's whether the computer still plays or
    // not.
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown(ids::IDP_COMPUTER_FAILED) > 0; }));
    EXPECT_EQ(
        QString::fromStdString(m_messages.m_shown.back().strText), FailureText(GetParam().failure));
    EXPECT_FALSE(Doc().IsComputerGame());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    EXPECT_FALSE(Enabled(ids::ID_MOVE_NOW));
    // The same position, record and clocks; black now moves at this board.
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_EQ(Moves()[0].redFrame, kCentralCannon);
    EXPECT_TRUE(PieceAt(kCentralCannon, true));
    EXPECT_EQ(View().FarClock()->m_bRunning, 1);
    EXPECT_EQ(View().NearClock()->m_bRunning, 0);
    Drag(m_app, kBlackCannon);
    ASSERT_EQ(Moves().size(), 2u);
    EXPECT_EQ(Moves()[1].redFrame, kBlackCannon);
    // Red's move after black's shows that the turn passes back and forth at this board now that
    // the computer is out.
    Drag(m_app, {1, 0, 2, 2});
    EXPECT_EQ(Moves().size(), 3u);
    LetLateEventsArrive();
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 1) << "no message repeats";
    EXPECT_EQ(Moves().size(), 3u);
}

// NotAnswering and Stopped appear twice because an engine can fall silent or exit both at its
// start and during a search.
INSTANTIATE_TEST_SUITE_P(Engine, ComputerFailure,
    ::testing::Values(FailureCase{"NotInstalled", "missing", EngineFailure::NotInstalled},
        FailureCase{"NoVariant", "no-variant", EngineFailure::UnknownRules},
        FailureCase{"MuteAtStart", "mute-start", EngineFailure::NotAnswering},
        FailureCase{"ExitsAtStart", "exit-start", EngineFailure::Stopped},
        FailureCase{"MuteWhileThinking", "mute-search", EngineFailure::NotAnswering},
        FailureCase{"CrashesWhileThinking", "crash-search", EngineFailure::Stopped},
        FailureCase{"IllegalMove", "illegal", EngineFailure::IllegalMove},
        FailureCase{"UnreadableMove", "unreadable", EngineFailure::Unreadable}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.szName; });

// The refusal comes from the document and not from the engine, while a search is still running, so
// two things are checked: the game is handed over at once, and the answer that search still brings
// changes nothing.
TEST_F(ComputerGame, AMoveTheBoardRefusesIsTheComputersLastAndItsLateAnswerIsDropped)
{
    Start();
    PlayComputer(1, static_cast<int>(kEngineLevels.size()) - 1);
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(Doc().ComputerPartner().IsThinking());
    // A move that is no move of the computer's side reaches the received-move gates.
    Doc().ReceiveMove("r(0,0)(0,1).");
    // No wait is needed: the refusal is dealt with inside ReceiveMove.
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 1);
    EXPECT_EQ(QString::fromStdString(m_messages.m_shown.back().strText),
        FailureText(EngineFailure::IllegalMove));
    EXPECT_FALSE(Doc().IsComputerGame());
    EXPECT_FALSE(Enabled(ids::ID_MOVE_NOW)) << "it thinks no more";
    LetLateEventsArrive();
    EXPECT_EQ(Moves().size(), 1u);
    EXPECT_EQ(Game().m_nSideToMove, 0) << "black's turn, at this board";
}

TEST_F(ComputerGame, AWinAgainstTheComputerLeavesTheNextGameToThePlayer)
{
    Start();
    PlayComputer(1);
    // Red's chariot has the black general in its file.
    const FenReading reading = ReadFen("3k5/9/9/9/9/9/9/9/9/3RK4 w - - 0 1");
    ASSERT_TRUE(reading.layout);
    // The position is put in place of the running game's through the probe, so the document still
    // takes it for the game against the computer.
    CChessDocProbe(Doc()).Game() = CChessGame::FromLayout(*reading.layout, 1);
    m_script.m_steps.push_back(TypeMove("r(3,0)(3,9)"));
    Frame().OnCommand(ids::ID_MOVE_PIECE);
    EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_QUIT_GAME, ids::IDP_RED_WINS}));
    EXPECT_FALSE(Doc().GetGame());
    EXPECT_EQ(m_script.Templates(),
        (std::vector<int>{ids::IDD_NEW_GAME, ids::IDD_COMPUTER_GAME, ids::IDD_MOVE_STEP}))
        << "no New Game dialog follows";
}

// The parameter is the player's side, 1 for red and 0 for black.
class ComputerResigns : public ComputerGame, public ::testing::WithParamInterface<int>
{
};

TEST_P(ComputerResigns, ThePlayerWinsAsWhenAGeneralIsTaken)
{
    const int bPlayerRed = GetParam();
    m_strMode = "none";
    Start();
    PlayComputer(bPlayerRed);
    // As red the player has to move before the computer is asked for anything. As black nothing is
    // needed, because the computer opens, and the record is then still empty when it gives up.
    if (bPlayerRed)
        Drag(m_app, kCentralCannon);
    const int nWins = bPlayerRed ? ids::IDP_RED_WINS : ids::IDP_BLACK_WINS;
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown(nWins) > 0; }));
    EXPECT_FALSE(Doc().GetGame());
    EXPECT_EQ(
        Doc().GetRecord().GetResult(), bPlayerRed ? GameResult::RedWins : GameResult::BlackWins);
    EXPECT_EQ(Moves().size(), bPlayerRed ? 1u : 0u) << "the record is kept";
    EXPECT_EQ(View().NearClock()->Text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(View().FarClock()->m_bRunning, 0);
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    LetLateEventsArrive();
    EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_QUIT_GAME, nWins}));
    EXPECT_EQ(m_script.Templates().size(), 2u) << "no New Game dialog follows";
}

INSTANTIATE_TEST_SUITE_P(
    Side, ComputerResigns, ::testing::Values(1, 0), [](const ::testing::TestParamInfo<int>& param) {
        return std::string(param.param ? "PlayerRed" : "PlayerBlack");
    });

// Goes through hints in a local game for both sides, a hint overtaken by a move, and hints in a
// game against the computer, where hints and the computer's own moves need different skill
// settings.
TEST_F(ComputerGame, AHintMarksTheSuggestedMoveAndNamesItUntilTheNextMove)
{
    Start();
    EXPECT_TRUE(Enabled(ids::ID_HINT)) << "in a local game";
    EXPECT_FALSE(HintMarked());
    Frame().OnCommand(ids::ID_HINT);
    EXPECT_FALSE(Enabled(ids::ID_HINT)) << "one at a time";
    EXPECT_EQ(Pane(), QStringLiteral("The computer is thinking…"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    const MoveCoords hint = LegalMoves(CChessGame(1)).front();
    EXPECT_EQ(Pane(), QStringLiteral("Hint: ") + QString::fromStdString(CoordinateNotation(hint)));
    EXPECT_EQ(View().News()->Text(), Pane()) << "told to assistive technology";
    EXPECT_TRUE(MarksAt(hint.nFromX, hint.nFromY) & kMarkHint);
    EXPECT_TRUE(MarksAt(hint.nToX, hint.nToY) & kMarkHint);
    // A hint asks for skill 20, whereas the lowest level plays at 0.
    EXPECT_TRUE(WasSent("setoption name Skill Level value 20"));
    EXPECT_TRUE(WasSent(UciGo(kHintMoveTimeMs, LegalMoves(CChessGame(1)))));
    Drag(m_app, kCentralCannon);
    EXPECT_FALSE(HintMarked());
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));

    // Black's hint in the local game, then a hint asked but overtaken by the move.
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    Drag(m_app, kBlackCannon);
    EXPECT_FALSE(HintMarked());
    // The move follows with no wait in between, so the hint's answer comes back for a position
    // that is no longer on the board.
    Frame().OnCommand(ids::ID_HINT);
    Drag(m_app, {1, 0, 2, 2});
    LetLateEventsArrive();
    EXPECT_FALSE(HintMarked()) << "a hint for a position gone is dropped";
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));

    // In a game against the computer, on the player's turn: the engine's best, whatever the
    // computer's level.
    PlayComputer(1);
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    Drag(m_app, kCentralCannon);
    EXPECT_FALSE(HintMarked());
    ASSERT_TRUE(WaitForMoves(2));
    // The hint just before had set the skill to 20, so 0 here shows that the level is set again
    // for the computer's own move and does not keep the hint's strength.
    EXPECT_EQ(LastSkillLevel(), "0");
    EXPECT_FALSE(HintMarked());
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    EXPECT_EQ(LastSkillLevel(), "20");
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

// Nobody is playing against the engine here, so the failure costs only the hint: the command
// becomes available again and the local game takes its next move as usual.
TEST_F(ComputerGame, AHintThatFailsIsNamedAndTheLocalGameGoesOn)
{
    m_strMode = "crash-search";
    Start();
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown(ids::IDP_COMPUTER_FAILED) > 0; }));
    EXPECT_EQ(QString::fromStdString(m_messages.m_shown.back().strText),
        FailureText(EngineFailure::Stopped));
    EXPECT_FALSE(HintMarked());
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    EXPECT_TRUE(Enabled(ids::ID_HINT)) << "it may be asked again";
    Drag(m_app, kCentralCannon);
    EXPECT_EQ(Moves().size(), 1u);
    LetLateEventsArrive();
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 1);
}

TEST_F(ComputerGame, AnEngineThatStopsWhileNobodyNeedsItIsNotNamedAndStartsAgainWhenAsked)
{
    Start();
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    // Taken once the hint is on the board, so the search is over and nobody is waiting for the
    // engine when its process is killed.
    const qint64 pid = Doc().ComputerPartner().Engine()->ProcessId();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // The engine object stays after its process has gone and reports process id 0. Waiting for
    // that makes sure that the exit has been noticed before anything more is asked.
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return Doc().ComputerPartner().Engine()->ProcessId() == 0; }));
    LetLateEventsArrive();
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
    // The move clears the first hint's mark; otherwise the wait below would succeed at once on the
    // old mark and not show that the engine had started again.
    Drag(m_app, kCentralCannon);
    Frame().OnCommand(ids::ID_HINT);
    EXPECT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

// Continue Against the Computer from a position of an opened game that began from a position
// of its own: Cancel changes nothing; OK turns the board for the side chosen, and the computer,
// to move there, is asked about that position, the record keeping its start and the moves up
// to it. The game before was against the computer too, at another level.
TEST_F(ComputerGame, AnOpenedGameIsContinuedAgainstTheComputerFromThePositionShown)
{
    Start();
    PlayComputer(1, 0);
    const QString strPath = m_dir.filePath(QStringLiteral("opened.pgn"));
    {
        // The inner block closes the file, and so writes out its contents, before the program
        // opens it.
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Format \"ICCS\"]\n[FEN \"3k5/9/9/9/9/9/9/9/4R4/5K3 w - - 0 1\"]\n\n"
                   "1. E1-E2 D9-D8 2. E2-E3 *\n");
    }
    // Takes the place of the file dialog and has to stay alive until the Open command has run.
    CScopedSeam<SetOpenPathChooser> openPath{[&](QWidget*) { return strPath; }};
    // Opening a file while the game against the computer runs asks whether to quit it, and this is
    // the answer.
    m_messages.m_answers.push_back(ids::IDYES);
    Frame().OnCommand(ids::ID_FILE_OPEN);
    ASSERT_EQ(Moves().size(), 3u);
    // A copy, because continuing changes the document's own record and the later checks compare
    // against what was opened.
    const CGameRecord opened = Doc().GetRecord();
    // The file holds three single moves: E1-E2, D9-D8 and E2-E3. After two of them red is to move,
    // so with the player choosing black below, the computer has to move first.
    Doc().ShowMove(2);
    ASSERT_TRUE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER));

    m_script.m_steps.push_back([](CDialog& dlg) { ClickButton(dlg, ids::IDCANCEL); });
    Frame().OnCommand(ids::ID_GAME_CONTINUE_COMPUTER);
    EXPECT_EQ(m_script.Templates().back(), ids::IDD_COMPUTER_GAME);
    EXPECT_FALSE(Doc().ComputerPartner().IsPlaying());
    EXPECT_EQ(Doc().GetShownMove(), 2u);
    EXPECT_EQ(Moves(), opened.GetMoves());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - opened.pgn"));
    EXPECT_TRUE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER));

    m_script.m_steps.push_back(ChooseComputer(0, 1));
    Frame().OnCommand(ids::ID_GAME_CONTINUE_COMPUTER);
    // No earlier position is being looked at any more; the board shows the running game.
    EXPECT_FALSE(Doc().GetShownMove());
    EXPECT_EQ(Game().m_bNearSideRed, 0) << "the player's black at the bottom";
    EXPECT_EQ(Frame().windowTitle(),
        QStringLiteral("chess - Against the Computer (%1)").arg(kEngineLevels[1].szName));
    EXPECT_FALSE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER)) << "a game runs";
    EXPECT_EQ(Doc().GetRecord().GetStart(), opened.GetStart());
    // The opened record had three moves too, so this wait means something only because continuing
    // cuts the record to the two moves shown. The third is then the computer's.
    ASSERT_TRUE(WaitForMoves(3));
    // As the game has it, black at the bottom: the order of the legal moves follows the board.
    const std::unique_ptr<CChessGame> pShown = ReplayGame(opened, 2, 0);
    const std::vector<MoveCoords> legal = LegalMoves(*pShown);
    // A game with a start of its own is expected in the form UciSetPosition gives for the board
    // reached, unlike the finished game in the next test, which is described by its moves from the
    // usual start.
    EXPECT_TRUE(WasSent(UciSetPosition(*pShown)));
    EXPECT_TRUE(WasSent(UciGo(kEngineLevels[1].nMoveTimeMs, legal)));
    // Only the first two moves are compared, since the third is now the computer's and may differ
    // from the opened game's E2-E3.
    EXPECT_TRUE(std::equal(Moves().begin(), Moves().begin() + 2, opened.GetMoves().begin()));
    EXPECT_EQ(Moves()[2].redFrame, legal.front()) << "the stand-in's move for that position";
    EXPECT_EQ(m_script.m_nUnexpected, 0);
}

// A local game won by a general's capture, looked back at, is continued against the computer
// from there: the engine is given the opening's moves up to the position shown.
TEST_F(ComputerGame, AFinishedGameIsContinuedAgainstTheComputerFromThePositionShown)
{
    Start();
    // kRaid is a list of moves in red's frame that ends with red taking the general.
    for (const MoveCoords& move : kRaid)
        Drag(m_app, move);
    ASSERT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_FALSE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER)) << "nothing looked back at";
    Doc().ShowMove(kRaid.size());
    EXPECT_FALSE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER)) << "a general was taken there";
    // After four single moves it is red's turn again, and the player takes black, so the fifth
    // move must come from the computer.
    Doc().ShowMove(4);
    ASSERT_TRUE(Enabled(ids::ID_GAME_CONTINUE_COMPUTER));
    m_script.m_steps.push_back(ChooseComputer(0, 0));
    Frame().OnCommand(ids::ID_GAME_CONTINUE_COMPUTER);
    ASSERT_TRUE(WaitForMoves(5));
    const std::vector<MoveCoords> played(kRaid.begin(), kRaid.begin() + 4);
    EXPECT_TRUE(WasSent(UciStartPosition(played)));
    // The win belonged to the moves that were cut off, so the continued game must not keep it as
    // its result.
    EXPECT_EQ(Doc().GetRecord().GetResult(), GameResult::Unfinished);
    EXPECT_FALSE(Doc().GetRecord().GetStart());
    for (std::size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(Moves()[i].redFrame, played[i]) << i;
    EXPECT_EQ(Moves()[4].redFrame, LegalMoves(*ReplayGame(Doc().GetRecord(), 4, 1)).front());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Against the Computer (Beginner)"));
}

TEST_F(ComputerGame, UndoTakesBackTheComputersReplyWithThePlayersMove)
{
    Start();
    // The highest level again, so that an undo can later catch the computer while it thinks; Move
    // Now cuts the search short where a reply is wanted.
    PlayComputer(1, static_cast<int>(kEngineLevels.size()) - 1);
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(WaitForSearch());
    Frame().OnCommand(ids::ID_MOVE_NOW);
    ASSERT_TRUE(WaitForMoves(2));
    // One Undo takes back two single moves here, so that the turn comes back to the player and not
    // to the computer.
    Frame().OnCommand(ids::ID_EDIT_UNDO);
    EXPECT_TRUE(Moves().empty()) << "the player's move and the computer's reply";
    EXPECT_EQ(Game().m_nSideToMove, 1);
    // Taken back while it thinks: what it thought about is dropped, and it plays no more until
    // its turn comes again.
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(Doc().ComputerPartner().IsThinking());
    // The computer has not replied yet, so this Undo takes back only the player's own move.
    Frame().OnCommand(ids::ID_EDIT_UNDO);
    EXPECT_FALSE(Doc().ComputerPartner().IsThinking());
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    LetLateEventsArrive();
    EXPECT_TRUE(Moves().empty());
    // Undo stops the search but does not end the game against the computer, which is why the next
    // move is answered again.
    EXPECT_TRUE(Doc().IsComputerGame());
    Drag(m_app, kCentralCannon);
    ASSERT_TRUE(WaitForSearch());
    Frame().OnCommand(ids::ID_MOVE_NOW);
    EXPECT_TRUE(WaitForMoves(2)) << "and answers the next move";
    // A hint for the position taken back goes with it.
    Frame().OnCommand(ids::ID_HINT);
    ASSERT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
    Frame().OnCommand(ids::ID_EDIT_UNDO);
    EXPECT_FALSE(HintMarked());
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

TEST_F(ComputerGame, NoHintInANetworkGame)
{
    Start();
    CChessDocProbe(Doc()).StartNetworkLikeGame(1);
    EXPECT_FALSE(Enabled(ids::ID_HINT)) << "it would play for one of the two machines";
    EXPECT_FALSE(Enabled(ids::ID_MOVE_NOW));
}

TEST_F(ComputerGame, TheQuitQuestionAnsweredNoKeepsTheGameAndAsksNothingMore)
{
    Start();
    Drag(m_app, kCentralCannon);
    m_messages.m_answers.push_back(ids::IDNO);
    Frame().OnCommand(ids::ID_PLAY_COMPUTER);
    EXPECT_EQ(m_script.Templates(), std::vector<int>{ids::IDD_NEW_GAME}) << "No asks nothing more";
    EXPECT_EQ(Moves().size(), 1u);
    // The question about quitting comes before the dialog, and it is answered Yes this time. The
    // local game is therefore already over when the dialog is dismissed, and no game is left.
    m_script.m_steps.push_back(Dismiss);
    Frame().OnCommand(ids::ID_PLAY_COMPUTER);
    EXPECT_EQ(m_script.Templates().back(), ids::IDD_COMPUTER_GAME);
    EXPECT_FALSE(Doc().GetGame()) << "Yes ended it";
    EXPECT_FALSE(Doc().IsComputerGame());
    // An engine is set up only once the dialog has been confirmed.
    EXPECT_FALSE(Doc().ComputerPartner().Engine());
}

TEST_F(ComputerGame, TheEngineEndsWithTheProgram)
{
    qint64 pid = 0;
    {
        // The test builds a program of its own in an inner block and not through Start(), so that
        // it can watch what happens to the engine when the program object is destroyed.
        CChessApp app{0};
        m_script.m_steps.push_back(PlayLocally());
        app.InitInstance();
        m_script.m_steps.push_back(ChooseComputer(1, 0));
        app.m_pMainWnd->OnCommand(ids::ID_PLAY_COMPUTER);
        ASSERT_TRUE(app.m_pDocument->ComputerPartner().Engine());
        // Waits until the engine's process has logged a line, so that it is known to be running
        // before its id is taken.
        ASSERT_TRUE(ProcessEventsUntil([&] { return WasSent("isready"); }));
        pid = app.m_pDocument->ComputerPartner().Engine()->ProcessId();
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(IsProcessRunning(pid));
    }
    // The id was kept outside the block because the engine object is gone by now. The process may
    // take a moment to end, hence the wait.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !IsProcessRunning(pid); }, 3s));
    // The log lies in the fixture's directory and outlives the program, so it can still show that
    // the engine was told to quit.
    EXPECT_TRUE(WasSent("quit"));
}

TEST_F(ComputerGame, TheKeyboardReachesEveryComputerCommand)
{
    Start();
    Frame().activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &View());
    // Opens a menu with Alt and its letter, then presses the item's letter in the popup. The
    // ASSERT inside leaves only the lambda, not the test, so the callers check the command's
    // effect themselves.
    const auto menuKey = [&](Qt::Key menu, Qt::Key item) {
        QTest::keyClick(&View(), menu, Qt::AltModifier);
        QWidget* pPopup = QApplication::activePopupWidget();
        ASSERT_TRUE(pPopup);
        QTest::keyClick(pPopup, item);
        // The offscreen platform leaves the closed menu the active window; a desktop gives the
        // frame back.
        Frame().activateWindow();
        QApplication::processEvents();
    };
    // Queued first, because the menu key below opens the dialog and does not return until it is
    // answered.
    m_script.m_steps.push_back(ChooseComputer(1, static_cast<int>(kEngineLevels.size()) - 1));
    menuKey(Qt::Key_G, Qt::Key_P);
    ASSERT_TRUE(Doc().IsComputerGame());
    // The cannon from (7,2) to (4,2) by the board's cursor, which starts on the general (4,0).
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up,
             Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space})
        QTest::keyClick(&View(), key);
    // Three steps right and two up lead from (4,0) to (7,2), where Space takes up the cannon;
    // three steps left lead to (4,2), where Space puts it down.
    ASSERT_EQ(Moves().size(), 1u);
    ASSERT_TRUE(WaitForSearch());
    menuKey(Qt::Key_A, Qt::Key_N);
    ASSERT_TRUE(WaitForMoves(2));
    EXPECT_TRUE(WasSent("stop"));
    menuKey(Qt::Key_A, Qt::Key_H);
    EXPECT_TRUE(ProcessEventsUntil([&] { return HintMarked(); }));
}

// The real engine, as ./test installs it: a short game through the real widgets, each of its
// moves played on the board as it came.
TEST_F(ComputerGame, AShortGameAgainstTheRealEngine)
{
    // Looked up only to find out whether the engine is installed. With m_bRealEngine set, the seam
    // leaves before it reads m_strProgram and the program finds the engine by itself.
    m_strProgram = FindEngineProgram();
    if (m_strProgram.isEmpty())
        GTEST_SKIP() << "fairy-stockfish is not installed (tools/ensure-packages installs it)";
    m_bRealEngine = true;
    Start();
    PlayComputer(1);
    // Each pass covers the player's move and the reply, so nPly is 0, 2, 4 and 6 and the game
    // lasts eight single moves at most. It ends sooner if a general is taken.
    for (std::size_t nPly = 0; nPly < 8 && Doc().GetGame(); nPly += 2) {
        SCOPED_TRACE(nPly);
        // The player plays the first of its legal moves.
        const std::vector<MoveCoords> legal = LegalMoves(Game());
        ASSERT_FALSE(legal.empty());
        Drag(m_app, legal.front());
        ASSERT_EQ(Moves().size(), nPly + 1);
        // The player's move may itself have ended the game, and then no reply will come to wait
        // for.
        if (!Doc().GetGame())
            break;
        ASSERT_TRUE(WaitForMoves(nPly + 2));
        EXPECT_EQ(Moves()[nPly + 1].bRed, 0);
        // The reply may have ended the game as well; PieceAt needs a running game, and Game()
        // would record a failure without one.
        if (Doc().GetGame()) {
            EXPECT_EQ(PieceAt(Moves()[nPly + 1].redFrame, true)->m_nSide, 0);
        }
    }
    EXPECT_EQ(Shown(ids::IDP_COMPUTER_FAILED), 0);
}

} // namespace
