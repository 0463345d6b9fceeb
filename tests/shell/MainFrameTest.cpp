/*
 * Checks the main window's menus, status bar, prompts and keys against a running program. A table
 * of the expected menu items is the common reference: the tests look an action up by its command
 * id, open its menu so that its state is brought up to date, and compare what they see with the
 * table row. Most tests run on a started game through the fixture. The ones that need a seam in
 * place first, or a frame not yet shown, build a bare CMainFrame themselves. Dialogs and message
 * boxes are read back from the fixture's records.
 */
#include "ShellFixture.h"
#include "shell/KeyLockState.h"
#include "tests/support/ChessDocProbe.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <optional>
#include <tuple>

namespace {

// One expected row: where the item is, what it says, and its state before and after network
// set-up. The text holds the shortcut after a tab, as QAction::text() gives it back.
struct MenuItem
{
    const char* menu;
    const char* text;
    int nId;
    const char* prompt;
    bool bEnabled; // before any network set-up
    bool bNetEnabled; // after one succeeded
    int nCheck; // -1: no check mark
};

// The rows stand in the order of the menu bar and, within a menu, from top to bottom;
// MenusHoldTheirItemsInOrder compares them as a sequence, so a new item must go in at its own
// place. Separators have no row. Only the two Network items differ between the two enabled
// columns.
constexpr MenuItem kMenuItems[] = {
    {"&Game", "&New Game\tCtrl+N", ids::ID_FILE_NEW, "Create a new document", true, true, -1},
    {"&Game", "&Play Against the Computer…\tCtrl+Shift+N", ids::ID_PLAY_COMPUTER,
        "Play a game against the computer", true, true, -1},
    {"&Game", "&Open…\tCtrl+O", ids::ID_FILE_OPEN, "Open a saved game", true, true, -1},
    {"&Game", "&Continue From Here", ids::ID_GAME_CONTINUE, "Play on from the position shown",
        false, false, -1},
    {"&Game", "Continue &Against the Computer…", ids::ID_GAME_CONTINUE_COMPUTER,
        "Play on from the position shown against the computer", false, false, -1},
    {"&Game", "E&xit", ids::ID_APP_EXIT, "Quit the application; prompts to save documents", true,
        true, -1},
    {"&Network", "Config", ids::ID_NETWORK_CONFIG, "", false, true, -1},
    {"&Network", "Connect to", ids::ID_NETWORK_CONNECT, "", false, true, -1},
    {"&Action", "&Undo\tCtrl+Z", ids::ID_EDIT_UNDO, "Undo the last action", false, false, -1},
    {"&Action", "Redo\tCtrl+Y", ids::ID_EDIT_REDO, "Redo the previously undone action", false,
        false, -1},
    {"&Action", "Move Piece", ids::ID_MOVE_PIECE, "Move Chess Piece", true, true, -1},
    {"&Action", "Beep", ids::ID_OPTION_BEEP, "", true, true, 1},
    // A local game runs: the computer thinks about nothing, but can be asked for a hint.
    {"&Action", "Move &Now", ids::ID_MOVE_NOW, "Make the computer play its move at once", false,
        false, -1},
    {"&Action", "&Hint", ids::ID_HINT, "Suggest a move for the side to move", true, true, -1},
    {"&View", "&Status Bar", ids::ID_VIEW_STATUS_BAR, "Show or hide the status bar", true, true, 1},
    {"&View", "&Move List", ids::ID_VIEW_MOVE_LIST, "Show or hide the moves of the game", true,
        true, 0},
    {"&View", "&Highlight Last Move", ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
        "Mark where the last move came from and went to", true, true, 0},
    {"&View", "Show &Legal Moves", ids::ID_VIEW_SHOW_LEGAL_MOVES,
        "Mark the piece picked up and every point it may go to", true, true, 0},
    {"&View", "&Warn of Attack", ids::ID_VIEW_WARN_OF_ATTACK,
        "Tell when the general of the side to move may be captured", true, true, 0},
    {"&View", "&Flip Board", ids::ID_VIEW_FLIP_BOARD, "Turn the board half a turn", true, true, 0},
    {"&View", "&Click to Move", ids::ID_VIEW_CLICK_TO_MOVE,
        "Move a picked-up piece with a click on where it goes", true, true, 0},
    {"&View", "&Board Labels", ids::ID_VIEW_BOARD_LABELS,
        "Number the files along each side's edge and name the river", true, true, 0},
    {"&View", "&Drag the Piece", ids::ID_VIEW_DRAG_THE_PIECE,
        "Let the dragged piece follow the mouse", true, true, 0},
    {"&View", "Fit Board to Wi&ndow", ids::ID_VIEW_FIT_BOARD_TO_WINDOW,
        "Scale the board to the window, which can then be resized", true, true, 0},
    {"&Help", "&About chess...", ids::ID_APP_ABOUT,
        "Display program information, version number and copyright", true, true, -1},
};

class MainFrame : public CShellTest
{
protected:
    void SetUp() override { Start(); }

    // Looks an action up by command id. A missing one is recorded as a failure with its id; the
    // ASSERT_ macros return void, so they cannot stand in a function with a result.
    QAction* Item(int nId)
    {
        QAction* pItem = Frame().MenuAction(nId);
        EXPECT_TRUE(pItem) << "no item " << nId;
        return pItem;
    }

    // Enabling and check mark of every item as the opened menus show them.
    void ExpectStates(bool bNetReady)
    {
        for (const MenuItem& item : kMenuItems) {
            SCOPED_TRACE(item.text);
            QAction* pItem = Item(item.nId);
            // Opening the menu is part of the check, since the states wanted are those a user sees
            // in the open menu. It is closed again below, so the next row starts from a fresh
            // opening even in the same menu.
            QMenu* pMenu = OpenMenuOf(Frame(), pItem);
            EXPECT_EQ(pItem->isEnabled(), bNetReady ? item.bNetEnabled : item.bEnabled);
            EXPECT_EQ(pItem->isCheckable(), item.nCheck >= 0);
            // The guard matters: for a row with -1 the comparison below would read -1 != 0 and
            // expect a check mark on an item that cannot have one.
            if (item.nCheck >= 0) {
                EXPECT_EQ(pItem->isChecked(), item.nCheck != 0);
            }
            pMenu->hide();
        }
    }
};

TEST_F(MainFrame, MenusHoldTheirItemsInOrder)
{
    std::vector<std::tuple<QString, QString, int>> shown;
    for (QAction* pMenu : Frame().menuBar()->actions()) {
        for (QAction* pItem : pMenu->menu()->actions()) {
            // Separators have no text or id to compare, so they are left out here and checked by
            // position further down.
            if (!pItem->isSeparator())
                shown.emplace_back(pMenu->text(), pItem->text(), pItem->data().toInt());
        }
    }
    std::vector<std::tuple<QString, QString, int>> expected;
    for (const MenuItem& item : kMenuItems)
        expected.emplace_back(QString::fromUtf8(item.menu), QString::fromUtf8(item.text), item.nId);
    // Comparing whole sequences catches a missing, extra, misplaced or renamed item, and one with
    // another command's id.
    EXPECT_EQ(shown, expected);
    // Two menus have separators: Action between Redo and Move Piece and between Beep and the
    // computer's items, View between Status Bar and the aids and between the aids and the
    // board's look.
    const QList<QAction*> action = MenuOf(Frame(), Item(ids::ID_MOVE_PIECE))->actions();
    // Six items and two separators: Undo 0, Redo 1, separator 2, Move Piece 3, Beep 4, separator
    // 5, Move Now 6, Hint 7. The size is asserted, as the indexing below relies on it.
    ASSERT_EQ(action.size(), 8);
    EXPECT_TRUE(action[2]->isSeparator());
    EXPECT_TRUE(action[5]->isSeparator());
    const QList<QAction*> view = MenuOf(Frame(), Item(ids::ID_VIEW_STATUS_BAR))->actions();
    // Ten items and two separators: Status Bar 0, separator 1, the six aids from Move List to
    // Click to Move 2 to 7, separator 8, then Board Labels, Drag the Piece and Fit Board to Window
    // 9 to 11.
    ASSERT_EQ(view.size(), 12);
    EXPECT_TRUE(view[1]->isSeparator());
    EXPECT_TRUE(view[8]->isSeparator());
}

TEST_F(MainFrame, NetworkItemsAreEnabledOnceASetUpHasSucceeded)
{
    ExpectStates(false);
    // Sets the document's state through the probe instead of running a set-up, so the test needs
    // no network. The menus are opened anew afterwards and must pick the change up.
    CChessDocProbe(*m_app.m_pDocument).NetReady() = 1;
    ExpectStates(true);
}

TEST_F(MainFrame, HighlightedItemShowsItsPromptAndReadyReturnsWithTheMenuClosed)
{
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    for (const MenuItem& item : kMenuItems) {
        SCOPED_TRACE(item.text);
        QAction* pItem = Item(item.nId);
        QTest::mouseMove(&View(), View().rect().center()); // away from where the menus open
        QMenu* pMenu = OpenMenuOf(Frame(), pItem);
        // Under the mouse, greyed items included.
        QTest::mouseMove(pMenu, pMenu->actionGeometry(pItem).center());
        EXPECT_EQ(Pane(), QString::fromUtf8(item.prompt));
        QEvent leave(QEvent::Leave); // the mouse leaves the open menu: no item is highlighted
        // sendEvent delivers before it returns, so an event on the stack is fine and the pane can
        // be read on the next line.
        QApplication::sendEvent(pMenu, &leave);
        EXPECT_EQ(Pane(), QStringLiteral("Ready"));
        // One pixel beside the earlier point: still on the same item, but a real change of
        // position for the mouse.
        QTest::mouseMove(pMenu, pMenu->actionGeometry(pItem).center() + QPoint(1, 0));
        EXPECT_EQ(Pane(), QString::fromUtf8(item.prompt));
        pMenu->hide();
        EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    }
    // The prompts must not go through QStatusBar's own temporary message, which hides the ordinary
    // widgets of the bar while it shows.
    EXPECT_TRUE(Frame().m_wndStatusBar->currentMessage().isEmpty());
}

// A note for the status bar (a refused move, a warning) that arrives while a menu is open waits
// under the highlighted item's prompt, and shows once the menu closes.
TEST_F(MainFrame, ANoteWhileAMenuIsOpenShowsOnceItCloses)
{
    QAction* pItem = Item(ids::ID_VIEW_FLIP_BOARD);
    QTest::mouseMove(&View(), View().rect().center());
    QMenu* pMenu = OpenMenuOf(Frame(), pItem);
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pItem).center());
    // Asserted first: the test means something only if a prompt is on display when the note
    // arrives.
    ASSERT_EQ(Pane(), QStringLiteral("Turn the board half a turn"));
    Frame().SetMessageText(QStringLiteral("Black's general is under attack."));
    EXPECT_EQ(Pane(), QStringLiteral("Turn the board half a turn"));
    pMenu->hide();
    // Closing brings back the latest message, not a fixed "Ready".
    EXPECT_EQ(Pane(), QStringLiteral("Black's general is under attack."));
}

// A separator is never highlighted: with the mouse on it no item is, and the pane says so.
TEST_F(MainFrame, SeparatorUnderTheMouseShowsReady)
{
    QAction* pRedo = Item(ids::ID_EDIT_REDO);
    QAction* pMovePiece = Item(ids::ID_MOVE_PIECE);
    QTest::mouseMove(&View(), View().rect().center());
    QMenu* pMenu = OpenMenuOf(Frame(), pRedo);
    QAction* pSeparator = pMenu->actions().at(2);
    ASSERT_TRUE(pSeparator->isSeparator());
    // Starting on Redo puts a prompt in the pane, so the "Ready" that follows must come from
    // reaching the separator. It is approached from both sides, from Redo above and from Move
    // Piece below.
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pRedo).center());
    EXPECT_EQ(Pane(), QStringLiteral("Redo the previously undone action"));
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pSeparator).center());
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pMovePiece).center());
    EXPECT_EQ(Pane(), QStringLiteral("Move Chess Piece"));
    QTest::mouseMove(pMenu, pMenu->actionGeometry(pSeparator).center() + QPoint(1, 0));
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));
    pMenu->hide();
}

// While another application is active no window of the program is, and the frame still owns
// the dialogs and boxes that open over it.
TEST_F(MainFrame, OwnsDialogsAndBoxesWhileAnotherApplicationIsActive)
{
    EXPECT_EQ(AfxGetMainWnd(), &Frame());
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* pOwner = nullptr;
    // The parent is noted while the dialog is up. If no dialog ran this step, pOwner would stay
    // null and the comparison with the frame would fail.
    m_script.m_steps.push_back([&](CDialog& dlg) { pOwner = dlg.parentWidget(); });
    Item(ids::ID_MOVE_PIECE)->trigger();
    // The last entry is the one wanted: start-up has already put a dialog on the record, which the
    // Keys tests count as 1.
    ASSERT_EQ(m_script.m_shown.back().nTemplate, ids::IDD_MOVE_STEP);
    EXPECT_EQ(pOwner, &Frame());
    EXPECT_EQ(GetSafeOwner(), &Frame());
}

TEST_F(MainFrame, BeepAndStatusBarToggleWithTheirCheckMarks)
{
    QAction* pBeep = Item(ids::ID_OPTION_BEEP);
    QAction* pStatusBar = Item(ids::ID_VIEW_STATUS_BAR);
    // The second round repeats the first from the state it left, so switching back on must restore
    // everything needed to switch off again.
    for (const int nRound : {0, 1}) {
        SCOPED_TRACE(nRound);
        // Opening and closing the menu refreshes the check mark before it is read; the same is
        // done after the triggers below.
        OpenMenuOf(Frame(), pBeep)->hide();
        EXPECT_TRUE(pBeep->isChecked());
        pBeep->trigger();
        EXPECT_EQ(m_app.m_bBeep, 0);
        OpenMenuOf(Frame(), pBeep)->hide();
        EXPECT_FALSE(pBeep->isChecked());
        pBeep->trigger();
        EXPECT_EQ(m_app.m_bBeep, 1);

        pStatusBar->trigger();
        EXPECT_TRUE(Frame().m_wndStatusBar->isHidden());
        OpenMenuOf(Frame(), pStatusBar)->hide();
        EXPECT_FALSE(pStatusBar->isChecked());
        pStatusBar->trigger();
        EXPECT_TRUE(Frame().m_wndStatusBar->isVisible());
        OpenMenuOf(Frame(), pStatusBar)->hide();
        EXPECT_TRUE(pStatusBar->isChecked());
    }
}

TEST_F(MainFrame, BeepOffSilencesTheClock)
{
    // The red clock started with the game's first turn, with the option on.
    EXPECT_EQ(m_machine.m_tones, std::vector<unsigned>{1000});
    Item(ids::ID_OPTION_BEEP)->trigger();
    // Both clocks are switched with the option off and neither adds a tone: the count stays 1.
    // With the option back on, a single switch takes it to 2.
    View().SwitchClocks(0);
    View().SwitchClocks(1);
    EXPECT_EQ(m_machine.m_tones.size(), 1u);
    Item(ids::ID_OPTION_BEEP)->trigger();
    View().SwitchClocks(0);
    EXPECT_EQ(m_machine.m_tones.size(), 2u);
}

TEST_F(MainFrame, StatusBarHasTheMessagePaneAndTheThreeKeyIndicators)
{
    EXPECT_EQ(Frame().m_wndStatusBar->objectName(), QString::number(ids::ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(Frame().m_wndStatusBar->isVisible());
    ASSERT_EQ(Frame().m_indicatorPanes.size(), 3u);
    // The offscreen window system tells no lock state: the indicators stay empty.
    for (auto& [nId, pPane] : Frame().m_indicatorPanes) {
        SCOPED_TRACE(nId);
        EXPECT_EQ(pPane->parentWidget(), Frame().m_wndStatusBar);
        EXPECT_TRUE(pPane->text().isEmpty());
        // The width is kept even while the text is empty, so a pane has its place before its lock
        // comes on.
        EXPECT_GT(pPane->minimumWidth(), 0);
    }
    EXPECT_LT(Frame().m_wndMessagePane->x(), Frame().m_indicatorPanes[ids::ID_INDICATOR_CAPS]->x());
}

TEST(KeyIndicators, ShowWhileTheirLockIsOnAndFollowTheKeys)
{
    std::map<int, bool> locks{{ids::ID_INDICATOR_CAPS, true}};
    // Installed before the frame is made, because OnCreate already reads the locks. It captures
    // the map by reference, so assigning new values to the map changes the next answers.
    const CScopedSeam<SetLockStateSource> lockState([&](int nId) -> std::optional<bool> {
        if (nId == ids::ID_INDICATOR_SCRL)
            return std::nullopt; // a lock the window system does not tell
        // A key not in the map is inserted as false, so Num Lock starts as off. Off and unknown
        // both leave the pane empty.
        return locks[nId];
    });
    CMainFrame frame;
    frame.OnCreate();
    auto text = [&](int nId) { return frame.m_indicatorPanes.at(nId)->text(); };
    EXPECT_EQ(text(ids::ID_INDICATOR_CAPS), QStringLiteral("CAP"));
    EXPECT_EQ(text(ids::ID_INDICATOR_NUM), QString());
    EXPECT_EQ(text(ids::ID_INDICATOR_SCRL), QString());

    // Caps Lock pressed off, Num Lock on: the panes change as the keys come up.
    locks = {{ids::ID_INDICATOR_CAPS, false}, {ids::ID_INDICATOR_NUM, true}};
    // One key press refreshes more than its own pane: Num Lock is clicked, yet the changed Caps
    // Lock state must show as well.
    QTest::keyClick(&frame, Qt::Key_NumLock);
    EXPECT_EQ(text(ids::ID_INDICATOR_CAPS), QString());
    EXPECT_EQ(text(ids::ID_INDICATOR_NUM), QStringLiteral("NUM"));
}

// Adds an active frame to the started game, for tests that send real key presses.
class Keys : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        Frame().activateWindow();
        QApplication::processEvents();
        // Qt matches shortcuts against the active window, so without activation the "changes
        // nothing" test would pass for the wrong reason. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(Frame().isActiveWindow());
    }

    // Where every piece stands, and everything else a key might change.
    std::vector<std::tuple<int, int, int, int>> Snapshot() const
    {
        std::vector<std::tuple<int, int, int, int>> pieces;
        const CChessDoc& doc = *m_app.m_pDocument;
        for (auto pos = doc.GetFirstPiecePosition(); pos;) {
            const CChessPiece* pPiece = doc.GetNextPiece(pos);
            pieces.emplace_back(pPiece->m_nX, pPiece->m_nY, pPiece->m_nSide, pPiece->m_bRed);
        }
        return pieces;
    }
};

TEST_F(Keys, AcceleratorsWithoutACommandChangeNothing)
{
    struct Key
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key kKeys[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"F6", Qt::Key_F6, Qt::NoModifier},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier},
    };
    const auto before = Snapshot();
    // A full set is 16 pieces a side. The check also rules out an empty snapshot, which would
    // equal any other empty one.
    ASSERT_EQ(before.size(), 32u);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        // The keys run one after another in the same game and are compared with the same first
        // snapshot. Ctrl+Z and Ctrl+Y belong to Undo and Redo, which are disabled here because no
        // move has been made.
        QTest::keyClick(&View(), key.key, key.modifiers);
        EXPECT_EQ(Snapshot(), before);
        // The one dialog is from start-up; a second would mean that the key ran a command.
        EXPECT_EQ(m_script.m_shown.size(), 1u);
        EXPECT_TRUE(m_messages.m_shown.empty());
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_TRUE(Frame().m_wndStatusBar->isVisible());
        EXPECT_EQ(m_app.m_bBeep, 1);
    }
}

TEST_F(Keys, CtrlNRunsNewGame)
{
    // Queued before the key press, because the question is asked while the key is being handled.
    m_messages.m_answers.push_back(ids::IDNO);
    QTest::keyClick(&View(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    // Entry 0 is the start-up dialog, entry 1 the one the key opened. Questions and dialogs are
    // recorded separately, so the test does not say which came first.
    ASSERT_EQ(m_script.m_shown.size(), 2u);
    EXPECT_EQ(m_script.m_shown[1].nTemplate, ids::IDD_NEW_GAME);
}

TEST_F(Keys, CtrlShiftNRunsPlayAgainstTheComputer)
{
    // Shift alone tells this key from Ctrl+N, so the template checked below shows that the two are
    // not mixed up.
    QTest::keyClick(&View(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    ASSERT_EQ(m_script.m_shown.size(), 2u);
    EXPECT_EQ(m_script.m_shown[1].nTemplate, ids::IDD_COMPUTER_GAME);
}

// The frame is hidden before it first appears (and a minimised one may be): View > Status Bar
// then still follows the bar's own shown or hidden state, and the frame shows it so.
TEST(MainFrameHidden, StatusBarToggleFollowsTheBarWhileTheFrameIsHidden)
{
    CMainFrame frame;
    frame.OnCreate();
    QAction* pItem = frame.MenuAction(ids::ID_VIEW_STATUS_BAR);
    ASSERT_FALSE(frame.isVisible());
    // Brings the check marks up to date without opening a menu.
    frame.UpdateCommandUI();
    EXPECT_TRUE(pItem->isChecked());
    // The bar starts out shown, so the first trigger hides it, the second shows it and the third
    // leaves it hidden for the check after show().
    for (const bool bShown : {false, true, false}) {
        SCOPED_TRACE(bShown);
        pItem->trigger();
        // isVisible() is false for any child of a hidden frame; isVisibleTo() tells whether the
        // bar would appear if the frame did.
        EXPECT_EQ(frame.m_wndStatusBar->isVisibleTo(&frame), bShown);
        EXPECT_EQ(pItem->isChecked(), bShown);
    }
    frame.show();
    EXPECT_FALSE(frame.m_wndStatusBar->isVisible());
    pItem->trigger();
    EXPECT_TRUE(frame.m_wndStatusBar->isVisible());
    EXPECT_TRUE(pItem->isChecked());
}

// A bare frame, to see that a key consults the command's current state, menu never opened, in
// the frame and in a window of the frame's own that uses its keys, as the move list does.
TEST(MainFrameKeys, KeyUsesTheCommandStateOfTheMoment)
{
    CMainFrame frame;
    int bEnabled = 0;
    int nRuns = 0;
    // The first function runs the command, the second reports whether it is enabled. Both capture
    // by reference, so the test can change the state between key presses.
    frame.SetCommandHandler(
        ids::ID_FILE_NEW, {[&] { ++nRuns; }, [&](CCmdUI& cmdUI) { cmdUI.Enable(bEnabled != 0); }});
    // Declared after the frame and so destroyed before it. It then takes itself off the frame's
    // children, which the frame would otherwise delete although this one is on the stack.
    QWidget own(&frame, Qt::Window);
    auto* pList = new QListWidget(&own);
    frame.UseAcceleratorsIn(&own);
    frame.show();
    own.show();
    // The same steps run with the focus in the frame and then in the list, whose activateWindow()
    // activates the window it sits in.
    for (QWidget* pFocus : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(pList)}) {
        SCOPED_TRACE(pFocus == &frame ? "the frame" : "a window of its own");
        bEnabled = 0;
        nRuns = 0;
        pFocus->activateWindow();
        pFocus->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(pFocus->isActiveWindow());

        // Three presses with the command off, on and off give 0, 1 and 1 runs. Nothing refreshes
        // the action in between, so the key itself must ask for the state, both to start working
        // and to stop.
        QTest::keyClick(pFocus, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(nRuns, 0);
        bEnabled = 1;
        QTest::keyClick(pFocus, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(nRuns, 1);
        bEnabled = 0;
        QTest::keyClick(pFocus, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(nRuns, 1);
    }
}

} // namespace
