// Game > Open and what follows in the whole program: saved games of both notations read back
// to the same game, a file refused with its reason and nothing changed, the opened game stepped
// through from the move list by click and by key, its position copied, and a game continued
// from it.
#include "ShellFixture.h"
#include "platform/HostIdentity.h"
#include "rules/Fen.h"
#include "rules/GameReplay.h"
#include "shell/GameFileStore.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"

#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class OpenGame : public CShellTest
{
protected:
    OpenGame() { ChoseNotationEarlier("Chinese"); }

    CMoveListWnd& List() { return m_app.m_pViewAids->MoveList(); }
    const CGameRecord& Record() { return m_app.m_pDocument->GetRecord(); }

    void Type(const char* szText)
    {
        m_script.m_steps.push_back(TypeMove(szText));
        Frame().OnCommand(ids::ID_MOVE_PIECE);
    }
    // Writes `bytes` to a file of the scratch folder, which Open then chooses.
    QString WriteFile(const QByteArray& bytes)
    {
        m_strOpenPath = m_dir.filePath(QStringLiteral("game%1.pgn").arg(++m_nFiles));
        QFile file(m_strOpenPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return m_strOpenPath;
    }
    void Open() { Frame().OnCommand(ids::ID_FILE_OPEN); }

    QTemporaryDir m_dir;
    int m_nFiles = 0;
    QString m_strOpenPath;
    CScopedSeam<SetHostIdentityProvider> m_host{[] {
        return HostIdentity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};
    }};
    CScopedSeam<SetOpenPathChooser> m_openPath{[this](QWidget*) { return m_strOpenPath; }};
};

// A game saved in either notation, from the opening or from a position of its own, opens as
// the same game: the same moves and start, shown at its last position, the game file's name in
// the caption.
TEST_F(OpenGame, SavedGamesReadBackToTheSameGame)
{
    Start();
    Drag(m_app, {7, 2, 4, 2});
    Type("b(7,9)(6,7)");
    Drag(m_app, {4, 2, 4, 6}); // takes a soldier
    CGameRecord fromOpening = Record();
    CGameRecord fromPosition;
    fromPosition.SetStart(ReadFen("4k4/9/9/9/9/9/9/4p4/4R4/3K5 b - - 3 12").layout.value());
    {
        std::unique_ptr<CChessGame> pGame = ReplayGame(fromPosition, 0, 1);
        fromPosition.AddMove(NotateMove(*pGame, pGame->m_pBoard->GetPiece(4, 2), 3, 2));
    }
    for (const CGameRecord* pRecord : {&fromOpening, &fromPosition}) {
        for (MoveNotation notation : {MoveNotation::Chinese, MoveNotation::Coordinate}) {
            SCOPED_TRACE(notation == MoveNotation::Chinese ? "Chinese" : "coordinates");
            m_strOpenPath = m_dir.filePath(QStringLiteral("saved%1.pgn").arg(++m_nFiles));
            ASSERT_TRUE(SaveGameFile(*pRecord, notation, m_strOpenPath));
            m_messages.m_answers.push_back(ids::IDYES); // quits the game in progress
            Open();
            EXPECT_FALSE(m_app.m_pDocument->GetGame() == nullptr) << "the last position shown";
            EXPECT_EQ(Record().GetMoves(), pRecord->GetMoves());
            EXPECT_EQ(Record().GetStart(), pRecord->GetStart());
            EXPECT_EQ(m_app.m_pDocument->GetShownMove(), pRecord->GetMoves().size());
            EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - saved%1.pgn").arg(m_nFiles));
            Frame().UpdateCommandUI();
            EXPECT_FALSE(Frame().MenuAction(ids::ID_EDIT_UNDO)->isEnabled());
        }
    }
    // Only the first Open met a game in progress.
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
}

// Every file that is no readable game is refused with a message that names why, and the game
// in progress goes on as it was, its record with it.
TEST_F(OpenGame, AFileRefusedChangesNothing)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    const QByteArray kTags = "[Game \"Chinese Chess\"]\n[Format \"Chinese\"]\n\n";
    const Row kRows[] = {
        {"unknown tag syntax", "[Game Chinese Chess]\n\n1. 炮二平五 *\n",
            QStringLiteral("Line 1 of the game file could not be read: [Game Chinese Chess]")},
        {"a move that names no piece", kTags + "1. 炮二平五 马8进7 2. 车九平八 *\n",
            QStringLiteral("Move 2 of the game file could not be read: 车九平八")},
        {"an illegal move", kTags + "1. 炮二进九 *\n",
            QStringLiteral("Move 1 of the game file could not be read: 炮二进九")},
        {"a truncated file", kTags + "1. 炮二平五 马8",
            QStringLiteral("Move 1 of the game file could not be read: 马8")},
        {"a binary file",
            QByteArray("\x7f"
                       "ELF\x02\x01\x01\0\0\0",
                10),
            QStringLiteral("The file is not a game file.")},
        {"bytes that are not UTF-8", kTags + "1. \xc5\xda\xb6\xfe *\n",
            QStringLiteral("The file is not UTF-8 text.")},
        {"an oversized file", kTags + QByteArray(1 << 20, ' ') + "*\n",
            QStringLiteral("The file is larger than 1 MiB, too large for a game file.")},
        {"a start position that cannot be", "[FEN \"4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1\"]\n\n*\n",
            QStringLiteral("The start position of the game file could not be read: The generals "
                           "face each other on an open file.")},
    };
    Start();
    Drag(m_app, {7, 2, 4, 2});
    const CChessGame* pGame = m_app.m_pDocument->GetGame();
    const BoardLayout position = LayoutOf(*pGame);
    const std::vector<NotatedMove> moves = Record().GetMoves();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        m_messages.Clear();
        m_messages.m_answers.push_back(ids::IDYES);
        const QString strPath = WriteFile(row.bytes);
        Open();
        ASSERT_EQ(
            m_messages.ShownIds(), (std::vector<int>{ids::IDP_QUIT_GAME, ids::IDP_OPEN_FAILED}));
        EXPECT_EQ(QString::fromStdString(m_messages.m_shown[1].strText),
            QStringLiteral("Could not open %1.\n%2").arg(strPath, row.reason));
        EXPECT_EQ(m_app.m_pDocument->GetGame(), pGame) << "the same game goes on";
        EXPECT_EQ(LayoutOf(*pGame), position);
        EXPECT_EQ(Record().GetMoves(), moves);
        EXPECT_FALSE(m_app.m_pDocument->GetShownMove());
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
    }
    // No to the question, or no file chosen: nothing is read.
    m_messages.Clear();
    m_messages.m_answers.push_back(ids::IDNO);
    WriteFile(kTags + "1. 炮二平五 *\n");
    Open();
    m_strOpenPath.clear();
    m_messages.m_answers.push_back(ids::IDYES);
    Open();
    EXPECT_EQ(m_messages.ShownIds(), (std::vector<int>{ids::IDP_QUIT_GAME, ids::IDP_QUIT_GAME}));
    EXPECT_EQ(m_app.m_pDocument->GetGame(), pGame);
    EXPECT_EQ(Record().GetMoves(), moves);
}

// The opened game in the move list: a click on a move, or Home, Left, Right and End in the
// list, shows the board after that move, and the status bar says which; Copy Position copies
// what is shown; Continue From Here plays on from there with the record up to there.
TEST_F(OpenGame, SteppedThroughFromTheListAndContinuedFrom)
{
    Start();
    Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
    Frame().activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(Frame().isActiveWindow());
    WriteFile("[Format \"ICCS\"]\n\n1. H2-E2 H9-G7 2. H0-G2 I9-H9 3. I0-H0 *\n");
    m_messages.m_answers.push_back(ids::IDYES);
    QTest::keyClick(&View(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME})
        << (m_messages.m_shown.empty() ? "" : m_messages.m_shown.back().strText);
    ASSERT_EQ(Record().GetMoves().size(), 5u);
    EXPECT_EQ(m_app.m_pDocument->GetShownMove(), 5u);
    EXPECT_EQ(Pane(), QStringLiteral("Showing move 5 of 5"));
    QListWidget& list = *List().m_wndList;
    ASSERT_EQ(list.count(), 3);

    struct Key
    {
        Qt::Key key;
        std::size_t nShown;
    };
    const Key kKeys[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
        {Qt::Key_Left, 1}, {Qt::Key_End, 5}, {Qt::Key_Right, 5}, {Qt::Key_Left, 4}};
    for (const Key& key : kKeys) {
        QTest::keyClick(&list, key.key);
        EXPECT_EQ(m_app.m_pDocument->GetShownMove(), key.nShown) << key.key;
        EXPECT_EQ(Pane(), QStringLiteral("Showing move %1 of 5").arg(key.nShown));
    }
    // A click on the second line's first move, then on its second one.
    const QRect second = list.visualItemRect(list.item(1));
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, QPoint(second.left() + 4, second.center().y()));
    EXPECT_EQ(m_app.m_pDocument->GetShownMove(), 3u);
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, QPoint(second.right() - 4, second.center().y()));
    EXPECT_EQ(m_app.m_pDocument->GetShownMove(), 4u);

    ClickWithMouse(*List().m_wndCopyPosition);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("rnbakabr1/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w - - 4 3"));

    Frame().UpdateCommandUI();
    EXPECT_FALSE(Frame().MenuAction(ids::ID_EDIT_UNDO)->isEnabled()) << "an opened game";
    ASSERT_TRUE(Frame().MenuAction(ids::ID_GAME_CONTINUE)->isEnabled());
    Frame().OnCommand(ids::ID_GAME_CONTINUE);
    ASSERT_TRUE(m_app.m_pDocument->GetGame());
    EXPECT_FALSE(m_app.m_pDocument->GetShownMove());
    EXPECT_EQ(Record().GetMoves().size(), 4u);
    Drag(m_app, {8, 0, 7, 0}); // red plays on: its chariot beside the horse
    EXPECT_EQ(Record().GetMoves().size(), 5u);
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().MenuAction(ids::ID_EDIT_UNDO)->isEnabled());
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Record().GetMoves().size(), 4u);
    QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Record().GetMoves().size(), 5u);
    QTest::keyClick(&View(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Record().GetMoves().size(), 4u);
}

} // namespace
