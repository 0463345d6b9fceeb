// View > Move List in the whole program: the list follows every move, switches notation,
// copies as text and saves the game file, and keeps a finished game until the next starts.
#include "ShellFixture.h"
#include "platform/HostIdentity.h"
#include "platform/WindowRect.h"
#include "shell/MoveListWnd.h"
#include "shell/ViewAids.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

class MoveList : public CShellTest
{
protected:
    MoveList() { ChoseNotationEarlier("Chinese"); }

    CMoveListWnd& List() { return m_app.m_pViewAids->MoveList(); }
    QStringList Lines()
    {
        QStringList lines;
        for (int i = 0; i < List().m_wndList->count(); ++i)
            lines.append(List().m_wndList->item(i)->text());
        return lines;
    }

    // Types `szText` into Action > Move Piece.
    void Type(const char* szText)
    {
        m_script.m_steps.push_back(TypeMove(szText));
        Frame().OnCommand(ids::ID_MOVE_PIECE);
    }
    void ChooseNotation(int nIndex)
    {
        List().m_wndNotation->setCurrentIndex(nIndex);
        emit List().m_wndNotation->activated(nIndex);
    }

    // The opening everyone plays: the cannon to the centre, answered by a horse, a horse out.
    void PlayOpening()
    {
        Drag(m_app, {7, 2, 4, 2});
        Type("b(7,9)(6,7)");
        Drag(m_app, {7, 0, 6, 2});
    }

    QString m_strSavePath;
    QStringList m_suggested;
    CScopedSeam<SetHostIdentityProvider> m_host{[] {
        return HostIdentity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};
    }};
    CScopedSeam<SetSavePathChooser> m_savePath{[this](QWidget*, const QString& strSuggested) {
        m_suggested.push_back(strSuggested);
        return m_strSavePath;
    }};
};

QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Under a window manager that puts a border around each window: the list's window, border and
// all, touches the frame's.
TEST_F(MoveList, OpensBesideTheFrameWhichKeepsItsPlace)
{
    const CScopedSeam<SetWindowBorderSource> border(
        [](QWidget*) { return std::optional<QMargins>(QMargins(1, 20, 1, 5)); });
    Start();
    const QRect frame = GetWindowRect(&Frame());
    EXPECT_FALSE(List().isVisible());
    Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
    ASSERT_TRUE(List().isVisible());
    EXPECT_EQ(GetWindowRect(&Frame()), frame);
    const QRect list = GetWindowRect(&List());
    EXPECT_EQ(list.left(), frame.right() + 1);
    EXPECT_EQ(list.top(), frame.top());
    EXPECT_EQ(list.height(), frame.height());
    EXPECT_GE(list.width(), 240);

    // Where the right of the screen has no room, the list opens on the frame's left; where
    // neither side has room for all of it (a screen 1000 wide), it narrows on the roomier one.
    struct PlaceCase
    {
        int nScreenWidth;
        int nFrameLeft;
    };
    for (const PlaceCase c : {PlaceCase{1280, 1280 - frame.width()}, PlaceCase{1000, 200}}) {
        SCOPED_TRACE(c.nScreenWidth);
        const CScopedSeam<SetScreenSizeSource> screen([c] { return QSize(c.nScreenWidth, 1024); });
        Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
        EXPECT_FALSE(List().isVisible());
        MoveWindow(&Frame(), QRect(QPoint(c.nFrameLeft, frame.top()), frame.size()));
        Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
        const QRect moved = GetWindowRect(&Frame());
        const QRect beside = GetWindowRect(&List());
        EXPECT_EQ(moved.topLeft(), QPoint(c.nFrameLeft, frame.top()));
        if (c.nScreenWidth == 1000) {
            EXPECT_EQ(beside.left(), moved.right() + 1);
            EXPECT_EQ(beside.right(), 999);
        } else {
            EXPECT_EQ(beside.right() + 1, moved.left());
        }
    }
}

TEST_F(MoveList, FollowsDraggedTypedMovesAndKeepsTheFinishedGameUntilTheNext)
{
    Start();
    Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
    PlayOpening();
    EXPECT_EQ(Lines(),
        (QStringList{QStringLiteral("1. 炮二平五 马8进7"), QStringLiteral("2. 马二进三")}));
    ChooseNotation(1);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("1. h2e2 h9g7"), QStringLiteral("2. h0g2")}));
    ChooseNotation(0);

    Type("b(1,7)(1,0)"); // black's cannon takes red's other horse
    Drag(m_app, {4, 2, 4, 6}); // red's cannon takes the centre soldier over its own
    Type("b(2,9)(4,7)"); // an elephant steps in front of its general
    Drag(m_app, {4, 6, 4, 9}); // and is the screen over which the cannon takes the general
    EXPECT_FALSE(m_app.m_pDocument->GetGame());
    const QStringList finished{QStringLiteral("1. 炮二平五 马8进7"),
        QStringLiteral("2. 马二进三 炮2进7"), QStringLiteral("3. 炮五进四 象3进5"),
        QStringLiteral("4. 炮五进三"), QStringLiteral("1-0")};
    EXPECT_EQ(Lines(), finished);
    EXPECT_EQ(List().m_wndList->verticalScrollBar()->value(),
        List().m_wndList->verticalScrollBar()->maximum())
        << "the newest line is in view";

    // Still there after a New Game that was cancelled; gone when the next game starts.
    m_script.m_steps.push_back(Dismiss);
    Frame().OnCommand(ids::ID_FILE_NEW);
    EXPECT_EQ(Lines(), finished);
    m_script.m_steps.push_back(PlayLocally());
    Frame().OnCommand(ids::ID_FILE_NEW);
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(MoveList, CopyPutsTheListOnTheClipboard)
{
    Start();
    PlayOpening();
    // A list first opened now shows the moves made before.
    EXPECT_EQ(Lines(),
        (QStringList{QStringLiteral("1. 炮二平五 马8进7"), QStringLiteral("2. 马二进三")}));
    ClickWithMouse(*List().m_wndCopy);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(), QStringLiteral("1. 炮二平五 马8进7\n2. 马二进三\n"));
    ChooseNotation(1);
    ClickWithMouse(*List().m_wndCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1. h2e2 h9g7\n2. h0g2\n"));
}

// The window's part of saving: the record it shows, in the notation it shows, to the file the
// user chooses; the file's bytes and its failures are the game file unit's (GameFileStoreTest).
TEST_F(MoveList, SaveAsWritesTheGameFileInTheNotationShown)
{
    Start();
    PlayOpening();
    const QTemporaryDir dir;
    struct SaveCase
    {
        int nNotation;
        QByteArray format;
        QByteArray moves;
    };
    const SaveCase kCases[] = {
        {0, "Chinese", "1. 炮二平五 马8进7 2. 马二进三 *"},
        {1, "ICCS", "1. H2-E2 H9-G7 2. H0-G2 *"},
    };
    for (const SaveCase& c : kCases) {
        SCOPED_TRACE(c.format.constData());
        ChooseNotation(c.nNotation);
        m_strSavePath = dir.filePath(QString::fromLatin1(c.format) + QStringLiteral(".pgn"));
        ClickWithMouse(*List().m_wndSaveAs);
        const QByteArray file = ReadFile(m_strSavePath);
        EXPECT_TRUE(file.startsWith("[Game \"Chinese Chess\"]\n")) << file.constData();
        EXPECT_TRUE(file.contains("\n[Site \"testhost\"]\n")) << file.constData();
        EXPECT_TRUE(file.contains("\n[Format \"" + c.format + "\"]\n\n" + c.moves + "\n\n"))
            << file.constData();
    }
    ASSERT_EQ(m_suggested.size(), 2);
    EXPECT_TRUE(QDir::isAbsolutePath(m_suggested[0]));
    EXPECT_TRUE(m_suggested[0].endsWith(QStringLiteral("/game.pgn")));
    EXPECT_TRUE(m_messages.m_shown.empty());

    // A cancelled choice writes nothing.
    m_strSavePath.clear();
    ClickWithMouse(*List().m_wndSaveAs);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // A file that cannot be written is named to the user; the game and its list go on.
    m_strSavePath = dir.filePath(QStringLiteral("ICCS.pgn/game.pgn"));
    ClickWithMouse(*List().m_wndSaveAs);
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_SAVE_FAILED});
    EXPECT_EQ(m_app.m_pDocument->GetRecord().GetMoves().size(), 3u);
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("1. h2e2 h9g7"), QStringLiteral("2. h0g2")}));
}

// The list has the keyboard: the main menu's keys work from there as from the frame.
TEST_F(MoveList, TheFramesKeysWorkFromTheList)
{
    Start();
    Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
    List().activateWindow();
    List().m_wndList->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(List().isActiveWindow());
    m_messages.m_answers.push_back(ids::IDNO);
    QTest::keyClick(List().m_wndList, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    ASSERT_EQ(m_script.m_shown.size(), 2u);
    EXPECT_EQ(m_script.m_shown[1].nTemplate, ids::IDD_NEW_GAME);
}
