/*
 * Tests what the program does between its start and a running game, and how New Game, Exit and the
 * close box behave afterwards. A test queues its dialog steps and message box answers first and
 * then triggers the command, because the dialogs and boxes are answered from those queues while
 * the command is still running. It then checks the recorded dialogs and boxes together with the
 * state of frame, document and clocks. Tests that need several fresh programs build a local
 * CChessApp for each case and leave the fixture's own one unstarted.
 */
#include "ShellFixture.h"
#include "platform/core/TickCount.h"
#include "view/Clock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

struct StartUpCase
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    DialogStep answer;
    bool bGame; // a game runs afterwards
};

class StartUp : public CShellTest, public ::testing::WithParamInterface<StartUpCase>
{
};

// The frame measures 584 x 632 at spacing 48 and stands centred on the 1280 x 1024 screen.
void ExpectSizedAndCentred(const CMainFrame& frame)
{
    // Centred means (1280 - 584) / 2 = 348 across and (1024 - 632) / 2 = 196 down.
    EXPECT_EQ(frame.frameGeometry(), QRect(348, 196, 584, 632));
}

TEST_P(StartUp, NewGameDialogComesBeforeTheFrame)
{
    Start(GetParam().answer);

    ASSERT_EQ(m_script.m_shown.size(), 1u);
    EXPECT_EQ(m_script.m_shown[0].nTemplate, ids::IDD_NEW_GAME);
    // While the dialog is open the frame has been created but is still hidden; it is shown only
    // after the answer.
    EXPECT_TRUE(m_script.m_shown[0].bFrameExists);
    EXPECT_FALSE(m_script.m_shown[0].bFrameVisible);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
    EXPECT_EQ(Frame().centralWidget(), &View());
    ExpectSizedAndCentred(Frame());
    EXPECT_EQ(m_app.m_pDocument->GetGame() != nullptr, GetParam().bGame);
    EXPECT_EQ(m_app.m_bBeep, 1);
    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

// Only OK starts a game. The third case closes the dialog's window directly instead of going
// through Dismiss.
INSTANTIATE_TEST_SUITE_P(Answers, StartUp,
    ::testing::Values(StartUpCase{"Ok", PlayLocally(), true}, StartUpCase{"Cancel", Dismiss, false},
        StartUpCase{"CloseBox", [](CDialog& dlg) { dlg.close(); }, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CShellTest, SmallScreensGetTheSmallBoardCentredOrAtTheTop)
{
    struct ScreenCase
    {
        QSize screen;
        // Centred while it fits: 800 x 600 gives (800 - 476) / 2 = 162 and (600 - 512) / 2 = 44.
        QRect frame;
    };
    // 512 pixels do not fit 480: the frame's top goes to 0 and it passes the bottom by 32.
    const ScreenCase kScreens[]
        = {{{640, 480}, {82, 0, 476, 512}}, {{800, 600}, {162, 44, 476, 512}}};
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.screen.width());
        // Installed before the program starts, so that the frame is placed by this size and not by
        // the fixture's 1280 x 1024.
        const CScopedSeam<SetScreenSizeSource> screen([&] { return c.screen; });
        CChessApp app(0);
        app.InitInstance();
        EXPECT_EQ(app.m_pMainWnd->frameGeometry(), c.frame);

        // Help > About highlighted, with its long prompt in the status bar, then opened: the
        // frame keeps the size of the board.
        QAction* pAbout = app.m_pMainWnd->MenuAction(ids::ID_APP_ABOUT);
        // An action in no menu gives null here, which the assertion below catches.
        auto* pHelp = qobject_cast<QMenu*>(pAbout->associatedObjects().value(0));
        ASSERT_TRUE(pHelp);
        pHelp->popup(app.m_pMainWnd->mapToGlobal(QPoint(0, 0)));
        QTest::mouseMove(pHelp, pHelp->actionGeometry(pAbout).center());
        ASSERT_EQ(app.m_pMainWnd->m_wndMessagePane->text(), pAbout->statusTip());
        // A resize caused by the long prompt would arrive through the event loop, so events are
        // processed before the frame is measured again.
        QApplication::processEvents();
        EXPECT_EQ(app.m_pMainWnd->frameGeometry(), c.frame);
        pHelp->hide();
        app.m_pMainWnd->OnCommand(ids::ID_APP_ABOUT);
        QApplication::processEvents();
        EXPECT_EQ(app.m_pMainWnd->frameGeometry(), c.frame);
    }
}

// The program's boxes are Qt message boxes from start-up on; a test's presenter stands in
// front of them while it is installed.
TEST_F(CShellTest, StartUpMakesTheQtMessageBoxTheDefault)
{
    Start();
    // Removes the fixture's fake and keeps the pointer, so the box below is a real one.
    IMessageBoxPresenter* pFake = SetMessageBoxPresenter(nullptr);
    QString strCaption, strText;
    // AfxMessageBox blocks until the box is answered, so the reading and the click are queued
    // beforehand and run in the box's own event loop.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                strCaption = pBox->windowTitle();
                strText = pBox->text();
                pBox->button(QMessageBox::Ok)->click();
            }
        },
        Qt::QueuedConnection);
    EXPECT_EQ(AfxMessageBox(ids::IDP_LOCAL_ONLY), ids::IDOK);
    QApplication::processEvents(); // where no box was open, the step finds none
    SetMessageBoxPresenter(pFake);
    EXPECT_EQ(strCaption.toStdString(), "chess");
    EXPECT_EQ(strText.toStdString(), "You can only play game locally.");
    // The fake recorded nothing, so the text came from the Qt box.
    EXPECT_TRUE(m_messages.m_shown.empty());
}

class NewGame : public CShellTest
{
};

TEST_F(NewGame, AsksToQuitARunningGameThenReopensTheDialogAndResizesTheFrame)
{
    Start();
    // Geometry and title are spoilt here so that the checks at the end pass only if the command
    // sets both again.
    Frame().setGeometry(10, 20, 300, 200);
    Frame().setWindowTitle(QStringLiteral("moved"));
    m_messages.m_answers.push_back(ids::IDYES);
    m_script.m_steps.push_back(Dismiss);

    Frame().OnCommand(ids::ID_FILE_NEW);

    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    ASSERT_EQ(m_script.m_shown.size(), 2u);
    // Entry 0 is the start-up dialog, entry 1 the one this command opened.
    EXPECT_EQ(m_script.m_shown[1].nTemplate, ids::IDD_NEW_GAME);
    EXPECT_TRUE(m_script.m_shown[1].bFrameVisible);
    EXPECT_FALSE(m_app.m_pDocument->GetGame());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("chess - Untitled"));
    ExpectSizedAndCentred(Frame());
}

TEST_F(NewGame, KeepsTheGameWhenTheQuitQuestionIsAnsweredNo)
{
    Start();
    const CChessGame* pGame = m_app.m_pDocument->GetGame();
    m_messages.m_answers.push_back(ids::IDNO);
    m_script.m_steps.push_back(Dismiss);

    Frame().OnCommand(ids::ID_FILE_NEW);

    EXPECT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_QUIT_GAME});
    // Answering No still opens the dialog; the game survives because that dialog is then
    // dismissed.
    EXPECT_EQ(m_script.m_shown.size(), 2u);
    EXPECT_EQ(m_app.m_pDocument->GetGame(), pGame);
}

TEST_F(NewGame, ClocksKeepTheirTimesUnlessTheBoardIsClearedOrANewGameStarts)
{
    struct Case
    {
        // Shown only in the failure trace, so spaces and punctuation are allowed.
        const char* name;
        int nQuitAnswer;
        DialogStep dialog;
        const char* nearTime; // the clock that ran before
    };
    const Case kCases[] = {
        {"No, then Cancel: the game is kept", ids::IDNO, Dismiss, "00:00:05"},
        {"No, then OK: a new game", ids::IDNO, PlayLocally(), "00:00:00"},
        {"Yes, then Cancel: the board is cleared", ids::IDYES, Dismiss, "00:00:00"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::uint32_t dwNow = 1000;
        // Reads dwNow by reference, so raising the variable moves the program's time on.
        const CScopedSeam<SetTickSource> ticks([&] { return dwNow; });
        CChessApp app(0);
        m_script.m_steps.push_back(PlayLocally());
        app.InitInstance();
        CClock& nearClock = *app.m_pView->NearClock();
        ASSERT_EQ(nearClock.m_bRunning, 1) << "red, at the bottom, moves first";
        dwNow += 5000;
        // The timer is called by hand, without waiting: the ticks went from 1000 to 6000, which
        // the clock shows as five seconds.
        nearClock.OnTimer(ids::CLOCK_TIMER_ID);
        ASSERT_EQ(nearClock.Text(), "00:00:05");

        m_messages.m_answers.push_back(c.nQuitAnswer);
        m_script.m_steps.push_back(c.dialog);
        app.m_pMainWnd->OnCommand(ids::ID_FILE_NEW);
        EXPECT_EQ(nearClock.Text(), c.nearTime);
        // Black's clock has not run in any of the cases, so it reads zero throughout.
        EXPECT_EQ(app.m_pView->FarClock()->Text(), "00:00:00");
    }
}

TEST_F(NewGame, WithoutAGameGoesStraightToTheDialog)
{
    // Dismissing the first dialog leaves no game, so there is nothing to ask about quitting.
    Start(Dismiss);
    m_script.m_steps.push_back(PlayLocally());

    Frame().OnCommand(ids::ID_FILE_NEW);

    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_EQ(m_script.m_shown.size(), 2u);
    EXPECT_TRUE(m_app.m_pDocument->GetGame());
}

TEST_F(NewGame, ExitAndTheCloseBoxCloseAtOnceDuringAGame)
{
    for (const bool bExitCommand : {true, false}) {
        SCOPED_TRACE(bExitCommand ? "Exit" : "close box");
        CChessApp app(0);
        m_script.m_steps.push_back(PlayLocally());
        app.InitInstance();
        ASSERT_TRUE(app.m_pDocument->GetGame());

        if (bExitCommand)
            app.m_pMainWnd->OnCommand(ids::ID_APP_EXIT);
        else
            app.m_pMainWnd->close();

        EXPECT_FALSE(app.m_pMainWnd->isVisible());
        // Unlike New Game, neither way of closing asks the quit question.
        EXPECT_TRUE(m_messages.m_shown.empty());
        EXPECT_TRUE(app.m_pDocument->GetGame()); // not ended first
    }
}

} // namespace
