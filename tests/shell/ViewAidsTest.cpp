// The View menu's move list and aids in the whole program: check marks, the settings that keep
// them between runs, and Warn of Attack's word in the status bar.
#include "shell/ViewAids.h"

#include "ShellFixture.h"
#include "shell/MoveListWnd.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>

namespace {

constexpr int kAidIds[]
    = {ids::ID_VIEW_MOVE_LIST, ids::ID_VIEW_HIGHLIGHT_LAST_MOVE, ids::ID_VIEW_SHOW_LEGAL_MOVES,
        ids::ID_VIEW_WARN_OF_ATTACK, ids::ID_VIEW_FLIP_BOARD, ids::ID_VIEW_CLICK_TO_MOVE,
        ids::ID_VIEW_BOARD_LABELS, ids::ID_VIEW_DRAG_THE_PIECE, ids::ID_VIEW_FIT_BOARD_TO_WINDOW};

// The check mark of item `nId` as the opened View menu shows it.
bool Checked(CMainFrame& frame, int nId)
{
    QAction* pItem = frame.MenuAction(nId);
    OpenMenuOf(frame, pItem)->hide();
    EXPECT_TRUE(pItem->isCheckable());
    return pItem->isChecked();
}

class ViewAids : public CShellTest
{
};

// The program ends as Game > Exit does: the frame closes, then every window still open.
void Quit(CChessApp& app)
{
    app.m_pMainWnd->OnCommand(ids::ID_APP_EXIT);
    QApplication::closeAllWindows();
}

} // namespace

TEST_F(ViewAids, EveryItemIsOffAtFirstAndKeptForTheNextRun)
{
    Start();
    for (const int nId : kAidIds) {
        SCOPED_TRACE(nId);
        EXPECT_FALSE(Checked(Frame(), nId));
        Frame().OnCommand(nId);
        EXPECT_TRUE(Checked(Frame(), nId));
    }
    EXPECT_EQ(View().GetAids(), (BoardAids{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(m_app.m_pViewAids->MoveList().isVisible());
    Frame().OnCommand(ids::ID_VIEW_CLICK_TO_MOVE);
    Frame().OnCommand(ids::ID_OPTION_BEEP);

    // The next run finds the items as this one left them, the Beep option excepted.
    CChessApp next(0);
    m_script.m_steps.push_back(PlayLocally());
    next.InitInstance();
    for (const int nId : kAidIds)
        EXPECT_EQ(Checked(*next.m_pMainWnd, nId), nId != ids::ID_VIEW_CLICK_TO_MOVE) << nId;
    EXPECT_EQ(next.m_pView->GetAids(), (BoardAids{1, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(next.m_bBeep, 1);
    EXPECT_TRUE(next.m_pViewAids->MoveList().isVisible());
    EXPECT_EQ(next.m_pViewAids->MoveList().frameGeometry().left(),
        next.m_pMainWnd->frameGeometry().right() + 1);
    // The turned board put the clocks the other way round from the start.
    EXPECT_LT(next.m_pView->NearClock()->y(), next.m_pView->FarClock()->y());
}

TEST_F(ViewAids, ClosingTheMoveListByItsCloseBoxClearsItsItem)
{
    Start();
    Frame().OnCommand(ids::ID_VIEW_MOVE_LIST);
    CMoveListWnd& list = m_app.m_pViewAids->MoveList();
    ASSERT_TRUE(list.isVisible());
    list.close();
    EXPECT_FALSE(Checked(Frame(), ids::ID_VIEW_MOVE_LIST));
    EXPECT_FALSE(QSettings().value(QStringLiteral("View/MoveList")).toBool());
    // The list's notation is kept too.
    list.m_wndNotation->setCurrentIndex(1);
    emit list.m_wndNotation->activated(1);
    EXPECT_EQ(QSettings().value(QStringLiteral("View/Notation")).toString(),
        QStringLiteral("Coordinate"));
}

// Run after run the item follows the window, and the next run opens the list as this one left
// it, however it was opened or closed.
TEST_F(ViewAids, TheMoveListItemFollowsTheWindowFromRunToRun)
{
    struct RunCase
    {
        const char* name; // what the user does in this run
        std::function<void(CChessApp&)> act;
        bool bOpenAfter;
    };
    auto choose
        = [](CChessApp& app) { app.m_pMainWnd->MenuAction(ids::ID_VIEW_MOVE_LIST)->trigger(); };
    const RunCase kRuns[] = {
        {"opens it from the menu", choose, true},
        {"leaves it open", [](CChessApp&) {}, true},
        {"closes it from the menu", choose, false},
        {"opens it again", choose, true},
        {"closes it by its close box", [](CChessApp& app) { app.m_pViewAids->MoveList().close(); },
            false},
    };
    Start();
    CChessApp* pApp = &m_app;
    std::unique_ptr<CChessApp> pNext;
    bool bOpen = false;
    for (const RunCase& run : kRuns) {
        SCOPED_TRACE(run.name);
        EXPECT_EQ(pApp->m_pViewAids->MoveList().isVisible(), bOpen);
        EXPECT_EQ(Checked(*pApp->m_pMainWnd, ids::ID_VIEW_MOVE_LIST), bOpen);
        run.act(*pApp);
        EXPECT_EQ(pApp->m_pViewAids->MoveList().isVisible(), run.bOpenAfter);
        EXPECT_EQ(Checked(*pApp->m_pMainWnd, ids::ID_VIEW_MOVE_LIST), run.bOpenAfter);
        Quit(*pApp);
        pNext = std::make_unique<CChessApp>(0);
        m_script.m_steps.push_back(PlayLocally());
        pNext->InitInstance();
        pApp = pNext.get();
        bOpen = run.bOpenAfter;
    }
    EXPECT_EQ(pApp->m_pViewAids->MoveList().isVisible(), bOpen);
}

// The list starts in Chinese where the program speaks Chinese and in coordinates under English,
// until the player chooses; the choice is kept whatever the language. Only a choice is kept: the
// other items' settings do not fix the notation of the moment.
TEST(MoveListNotation, StartsInTheLanguagesNotationUntilThePlayerChooses)
{
    struct NotationCase
    {
        const char* name;
        QStringList languages;
        const char* szChosen; // in an earlier run; null: never chosen
        MoveNotation notation;
    };
    const NotationCase kCases[] = {
        {"Simplified Chinese", {"zh-CN"}, nullptr, MoveNotation::Chinese},
        {"English", {"en-US"}, nullptr, MoveNotation::Coordinate},
        {"Traditional Chinese", {"zh-TW"}, nullptr, MoveNotation::Chinese},
        {"German, shown in English", {"de-DE"}, nullptr, MoveNotation::Coordinate},
        {"English, Chinese chosen", {"en-US"}, "Chinese", MoveNotation::Chinese},
        {"Chinese, coordinates chosen", {"zh-CN"}, "Coordinate", MoveNotation::Coordinate},
    };
    const CTestMachine machine;
    CModalScript script;
    for (const NotationCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CFreshSettings fresh;
        if (c.szChosen)
            ChoseNotationEarlier(c.szChosen);
        InstallTranslations(c.languages);
        {
            CChessApp app(0);
            script.m_steps.push_back(PlayLocally());
            app.InitInstance();
            CMoveListWnd& list = app.m_pViewAids->MoveList();
            EXPECT_EQ(list.GetNotation(), c.notation);
            EXPECT_EQ(
                list.m_wndNotation->currentIndex(), c.notation == MoveNotation::Chinese ? 0 : 1);
            for (const int nId : {ids::ID_VIEW_MOVE_LIST, ids::ID_VIEW_FLIP_BOARD})
                app.m_pMainWnd->OnCommand(nId);
        }
        InstallTranslations({QStringLiteral("en-US")});
        EXPECT_EQ(QSettings().contains(QStringLiteral("View/Notation")), c.szChosen != nullptr);
    }
}

TEST_F(ViewAids, WarnOfAttackSaysWhoseGeneralMayBeTakenUntilTheNextMove)
{
    Start();
    Frame().activateWindow();
    Frame().OnCommand(ids::ID_VIEW_WARN_OF_ATTACK);
    // The raid: red's chariot up the file, then across and up to the palace.
    for (std::size_t i = 0; i < 5; ++i)
        Drag(m_app, kRaid[i]);
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    Drag(m_app, kRaid[5]);
    Drag(m_app, kRaid[6]); // takes an advisor, beside the black general
    EXPECT_EQ(Pane(), QStringLiteral("Black's general is under attack."));

    // A menu's prompt shows over it while the menu is open; the word returns after.
    QMenu* pView = OpenMenuOf(Frame(), Frame().MenuAction(ids::ID_VIEW_FLIP_BOARD));
    QTest::mouseMove(
        pView, pView->actionGeometry(Frame().MenuAction(ids::ID_VIEW_FLIP_BOARD)).center());
    EXPECT_EQ(Pane(), QStringLiteral("Turn the board half a turn"));
    pView->hide();
    EXPECT_EQ(Pane(), QStringLiteral("Black's general is under attack."));

    Drag(m_app, kRaid[7]); // black lets it be
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    Frame().OnCommand(ids::ID_VIEW_WARN_OF_ATTACK);
    Drag(m_app, kRaid[8]); // and loses
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_RED_WINS});
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
}
