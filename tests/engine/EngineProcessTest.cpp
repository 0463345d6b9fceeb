// The engine client against a stand-in program: the set-up it sends, a search and its
// answers, Move Now, a cancelled search, quitting, and every way the engine can fail, each
// reported once with its own reason.
#include "engine/EngineProcess.h"

#include "engine/EnginePaths.h"
#include "rules/ChessGame.h"
#include "rules/UciMoves.h"
#include "tests/engine/EngineRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString kStandIn = QStringLiteral(CHESS_STAND_IN_ENGINE);

std::vector<std::string> ReadLines(const QString& strPath)
{
    std::vector<std::string> lines;
    std::ifstream in(strPath.toStdString());
    for (std::string strLine; std::getline(in, strLine);)
        lines.push_back(strLine);
    return lines;
}

// Built with red on the near side, so the game's own frame and the red frame the engine's moves
// use are the same and no move needs turning.
std::vector<MoveCoords> StartMoves()
{
    const CChessGame game(1);
    return LegalMoves(game);
}

class EngineProcess : public ::testing::Test
{
protected:
    void Use(const char* szMode)
    {
        m_engine.SetProgram(kStandIn, {QString::fromLatin1(szMode), m_strLog});
        m_engine.SetAnswerWait(400ms);
    }
    bool Search(int nMoveTimeMs = 50)
    {
        return m_engine.Search(UciStartPosition({}), StartMoves(), nMoveTimeMs);
    }

    // Order matters here: m_strLog is built from m_dir, and members are destroyed in reverse, so
    // the engine is gone before the folder holding its log is removed.
    QTemporaryDir m_dir;
    const QString m_strLog = m_dir.filePath(QStringLiteral("engine.log"));
    CEngineProcess m_engine;
    CEngineRecorder m_seen{m_engine};
};

TEST_F(EngineProcess, SetsUpOurRulesThenSearchesAmongOurMovesOnly)
{
    Use("good");
    m_engine.SetSkillLevel(7);
    ASSERT_TRUE(Search());
    // Search() has started the program by itself, without Start(). The request is accepted now and
    // held back until the set-up is answered.
    EXPECT_EQ(m_engine.GetState(), CEngineProcess::State::Starting) << "it waits for ready";
    ASSERT_TRUE(m_seen.WaitForOutcomes(1));
    EXPECT_EQ(m_seen.nReady, 1);
    EXPECT_TRUE(m_seen.failures.empty());
    ASSERT_EQ(m_seen.moves.size(), 1u);
    EXPECT_EQ(m_seen.moves[0], StartMoves().front()) << "the stand-in plays the first it is given";
    EXPECT_EQ(m_seen.depths, (std::vector<int>{1, 2}));

    const std::string strVariants = FindVariantFile().toStdString();
    ASSERT_FALSE(strVariants.empty());
    const std::vector<std::string> expected = {
        "setoption name VariantPath value " + strVariants,
        "uci",
        "setoption name UCI_Variant value xqcapture",
        // Threads is 1 by its default already.
        "setoption name Hash value 16",
        "setoption name Ponder value false",
        "setoption name Skill Level value 7",
        "isready",
        "position startpos",
        UciGo(50, StartMoves()),
    };
    EXPECT_EQ(ReadLines(m_strLog), expected);

    // The next search sends a changed level first, and a position every time.
    m_engine.SetSkillLevel(-3);
    // Coordinates count from 0 in the red frame, files a to i and ranks 1 to 10: {7, 2, 4, 2} is
    // written h3e3, and {7, 9, 6, 7} below is h10g8.
    const MoveCoords played[] = {{7, 2, 4, 2}};
    const std::vector<MoveCoords> legal = {{7, 9, 6, 7}, {1, 9, 2, 7}};
    ASSERT_TRUE(m_engine.Search(UciStartPosition(played), legal, 30));
    EXPECT_FALSE(m_engine.Search(UciStartPosition(played), legal, 30)) << "one at a time";
    ASSERT_TRUE(m_seen.WaitForOutcomes(2));
    EXPECT_EQ(m_seen.moves.back(), legal.front());
    std::vector<std::string> lines = ReadLines(m_strLog);
    // The log grows over the whole life of the program, so the lines already checked are cut off.
    // What is left shows the level -3 sent as 0 and no second "isready".
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(lines,
        (std::vector<std::string>{"setoption name Skill Level value 0",
            "position startpos moves h3e3", "go movetime 30 searchmoves h10g8 b10c8"}));
    EXPECT_EQ(m_seen.nReady, 1);
}

TEST_F(EngineProcess, MoveNowAndACancelledSearch)
{
    Use("good");
    m_engine.Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return m_seen.nReady == 1; }));
    // Thinking far longer than the wait; "stop" brings the answer at once.
    ASSERT_TRUE(Search(60000));
    m_engine.MoveNow();
    // Three seconds against a thinking time of sixty: an answer within the wait can come from
    // "stop" but not from the search running out.
    ASSERT_TRUE(m_seen.WaitForOutcomes(1, 3s));
    EXPECT_EQ(m_seen.moves.size(), 1u);

    // A cancelled search's answer is dropped; the search asked next waits for it, then runs.
    ASSERT_TRUE(Search(60000));
    m_engine.CancelSearch();
    const std::vector<MoveCoords> legal = {{0, 3, 0, 4}};
    // Accepted although the cancelled search has not been answered yet, unlike a second search
    // beside a live one, which is refused.
    ASSERT_TRUE(m_engine.Search(UciStartPosition({}), legal, 20));
    ASSERT_TRUE(m_seen.WaitForOutcomes(2, 3s));
    LetLateEventsArrive();
    // A leaked answer of the cancelled search would show as an extra StartMoves().front() in the
    // middle. The two "stop" lines counted below are one for MoveNow and one for CancelSearch.
    EXPECT_EQ(m_seen.moves, (std::vector<MoveCoords>{StartMoves().front(), legal.front()}));
    EXPECT_TRUE(m_seen.failures.empty());
    const std::vector<std::string> lines = ReadLines(m_strLog);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "stop"), 2);
}

TEST_F(EngineProcess, NoLegalMoveResignsWithoutStartingTheProgram)
{
    Use("good");
    ASSERT_TRUE(m_engine.Search(UciStartPosition({}), {}, 50));
    ASSERT_TRUE(m_seen.WaitForOutcomes(1));
    EXPECT_EQ(m_seen.nResigned, 1);
    EXPECT_EQ(m_engine.ProcessId(), 0);
    EXPECT_FALSE(QFile::exists(m_strLog));
}

TEST_F(EngineProcess, QuitEndsTheProgramAndKillsOneThatStays)
{
    // Both modes run on the same client, which also shows that it can be started again after
    // Quit(). "deaf-quit" logs "quit" but ignores it and the end of its input, so its
    // disappearance within 5 s means it was killed.
    for (const char* szMode : {"good", "deaf-quit"}) {
        Use(szMode);
        m_engine.Start();
        ASSERT_TRUE(ProcessEventsUntil([&] {
            return m_engine.GetState() == CEngineProcess::State::Ready;
        })) << szMode;
        // Taken before Quit(), which sets ProcessId() back to 0 while the process itself may still
        // be ending.
        const qint64 pid = m_engine.ProcessId();
        ASSERT_TRUE(IsProcessRunning(pid));
        m_engine.Quit();
        EXPECT_EQ(m_engine.GetState(), CEngineProcess::State::Idle);
        EXPECT_EQ(m_engine.ProcessId(), 0);
        EXPECT_TRUE(ProcessEventsUntil([&] { return !IsProcessRunning(pid); }, 5s)) << szMode;
        EXPECT_EQ(ReadLines(m_strLog).back(), "quit") << szMode;
        LetLateEventsArrive();
        EXPECT_EQ(m_seen.Outcomes(), 0u) << "a quit is no failure: " << szMode;
        QFile::remove(m_strLog);
    }
}

TEST_F(EngineProcess, QuitsWhenDestroyed)
{
    qint64 pid = 0;
    {
        // A client of its own rather than the fixture's, so that the end of this block runs its
        // destructor while the test can still watch the process.
        CEngineProcess engine;
        engine.SetProgram(kStandIn, {QStringLiteral("good"), m_strLog});
        engine.Start();
        ASSERT_TRUE(
            ProcessEventsUntil([&] { return engine.GetState() == CEngineProcess::State::Ready; }));
        pid = engine.ProcessId();
    }
    EXPECT_TRUE(ProcessEventsUntil([&] { return !IsProcessRunning(pid); }, 5s));
    EXPECT_EQ(ReadLines(m_strLog).back(), "quit");
}

enum class Step
{
    Start,
    Search
};

struct FailureCase
{
    const char* name;
    const char* mode; // of the stand-in; null for a program that is not there
    Step step;
    EngineFailure failure;
    // Whether Ready is reported before the failure: true where the set-up succeeds and the search
    // is what goes wrong.
    bool bReadyFirst;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class EngineFailing : public EngineProcess, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(EngineFailing, ReportsItsReasonOnceAndEndsTheProgram)
{
    const FailureCase& c = GetParam();
    if (c.mode)
        Use(c.mode);
    else
        m_engine.SetProgram(m_dir.filePath(QStringLiteral("fairy-stockfish")));
    // Even with no program to run, Search() returns true; the failure arrives as a signal, not as
    // a refused request.
    if (c.step == Step::Start)
        m_engine.Start();
    else
        ASSERT_TRUE(Search());
    const qint64 pid = m_engine.ProcessId();

    ASSERT_TRUE(m_seen.WaitForOutcomes(1));
    EXPECT_EQ(m_engine.GetState(), CEngineProcess::State::Failed);
    EXPECT_EQ(m_engine.ProcessId(), 0);
    if (pid) {
        EXPECT_TRUE(ProcessEventsUntil([&] { return !IsProcessRunning(pid); }, 5s));
    }
    // The condition never holds, so this spends the full 600 ms, longer than the 400 ms answer
    // wait. A timer left running after the failure would fire in this time and add a second
    // report.
    ProcessEventsUntil([] { return false; }, 600ms); // past every wait the client keeps
    ASSERT_EQ(m_seen.failures.size(), 1u);
    EXPECT_EQ(m_seen.failures[0].first, c.failure) << m_seen.failures[0].second.toStdString();
    EXPECT_EQ(m_seen.Outcomes(), 1u);
    EXPECT_EQ(m_seen.nReady, c.bReadyFirst ? 1 : 0);

    // Nothing more comes of a later request than of a new start.
    m_engine.MoveNow();
    m_engine.CancelSearch();
    LetLateEventsArrive();
    EXPECT_EQ(m_seen.Outcomes(), 1u);
}

// The last two differ in where the answer breaks down: "e1e3" reads as a move but is not among
// those offered, while "e1x3" has no such file as x and cannot be read at all.
const FailureCase kFailures[] = {
    {"NotInstalled", nullptr, Step::Start, EngineFailure::NotInstalled, false},
    {"NotInstalledAtTheFirstSearch", nullptr, Step::Search, EngineFailure::NotInstalled, false},
    {"NoVariant", "no-variant", Step::Start, EngineFailure::UnknownRules, false},
    {"MuteAtStart", "mute-start", Step::Start, EngineFailure::NotAnswering, false},
    {"ExitsAtStart", "exit-start", Step::Start, EngineFailure::Stopped, false},
    {"MuteWhileThinking", "mute-search", Step::Search, EngineFailure::NotAnswering, true},
    {"CrashMidSearch", "crash-search", Step::Search, EngineFailure::Stopped, true},
    {"IllegalBestMove", "illegal", Step::Search, EngineFailure::IllegalMove, true},
    {"UnreadableBestMove", "unreadable", Step::Search, EngineFailure::Unreadable, true},
};

// The generator's names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EngineFailing, ::testing::ValuesIn(kFailures),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST_F(EngineProcess, BestMoveNoneResigns)
{
    Use("none");
    ASSERT_TRUE(Search());
    ASSERT_TRUE(m_seen.WaitForOutcomes(1));
    ProcessEventsUntil([] { return false; }, 600ms);
    EXPECT_EQ(m_seen.nResigned, 1);
    EXPECT_EQ(m_seen.Outcomes(), 1u);
    EXPECT_EQ(m_engine.GetState(), CEngineProcess::State::Ready) << "it can play on";
}

TEST_F(EngineProcess, WithoutOurRulesFileTheEngineDoesNotKnowTheRules)
{
    Use("good");
    m_engine.SetVariantFile(m_dir.filePath(QStringLiteral("variants.ini")));
    m_engine.Start();
    ASSERT_TRUE(m_seen.WaitForOutcomes(1));
    ASSERT_EQ(m_seen.failures.size(), 1u);
    EXPECT_EQ(m_seen.failures[0].first, EngineFailure::UnknownRules);
    EXPECT_EQ(ReadLines(m_strLog),
        (std::vector<std::string>{
            "setoption name VariantPath value " + m_dir.filePath("variants.ini").toStdString(),
            "uci"}));
}

TEST(EnginePaths, TheRulesFileIsFoundFromTheProgramNotTheWorkingFolder)
{
    const QTemporaryDir elsewhere;
    QFile decoy(elsewhere.filePath(QStringLiteral("variants.ini")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("[decoy:xiangqi]\n");
    decoy.close();
    const QString strWorking = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString strFound = FindVariantFile();
    // Put back before the checks, so that a failing one cannot leave later tests in a folder about
    // to be deleted.
    QDir::setCurrent(strWorking);

    EXPECT_TRUE(QDir::isAbsolutePath(strFound)) << strFound.toStdString();
    EXPECT_TRUE(strFound.endsWith(QStringLiteral("/engine/variants.ini")))
        << strFound.toStdString();
    EXPECT_EQ(ReadVariantName(strFound), QStringLiteral("xqcapture"));
}

TEST(EnginePaths, VariantNames)
{
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"[xqcapture:xiangqi]\nking = -\n", "xqcapture"},
        {"# rules\n\n[plain]\n", "plain"},
        {"[ spaced : xiangqi ]\n", "spaced"},
        {"king = -\n", ""},
        {"[:xiangqi]\n", ""},
        {"", ""},
    };
    const QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("v.ini"));
    for (const auto& c : cases) {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        EXPECT_EQ(ReadVariantName(strPath), QString::fromLatin1(c.name)) << c.text;
    }
    EXPECT_EQ(ReadVariantName(dir.filePath(QStringLiteral("absent.ini"))), QString());
}

TEST(EnginePaths, TheProgramIsLookedForOnThePathThenInUsrGames)
{
    const QTemporaryDir dir;
    const QString strFake = dir.filePath(QStringLiteral("fairy-stockfish"));
    // QFile::copy keeps the permissions, so the copy is executable and can be found as a program.
    ASSERT_TRUE(QFile::copy(kStandIn, strFake));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    EXPECT_EQ(FindEngineProgram(), strFake);
    qputenv("PATH", QByteArray("/nonexistent"));
    const QString strDebian = QStringLiteral("/usr/games/fairy-stockfish");
    // The expected result depends on the machine: the Debian path where the package is installed,
    // an empty string elsewhere. The checks here are EXPECTs, so PATH is restored below even when
    // one fails.
    EXPECT_EQ(FindEngineProgram(), QFileInfo(strDebian).isExecutable() ? strDebian : QString());
    qputenv("PATH", path);
}

} // namespace
