#pragma once

#include "platform/Dialog.h"
#include "platform/Screen.h"
#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "rules/MoveText.h"
#include "shell/ChessApp.h"
#include "shell/MainFrame.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MoveScript.h"
#include "tests/support/ScopedSeam.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <gtest/gtest.h>
#include <vector>

// The machine the program runs on in these tests: a 1280 x 1024 screen and no audio output,
// the frequency of every tone recorded.
struct CTestMachine
{
    std::vector<unsigned> m_tones;
    CScopedSeam<SetScreenSizeSource> m_screen{[] { return QSize(1280, 1024); }};
    CScopedSeam<SetToneSink> m_toneSink{
        [this](unsigned nFrequency, unsigned) { m_tones.push_back(nFrequency); }};
};

// A drag with the mouse on `app`'s board from one red-frame point to another, turned into the
// board's own frame.
inline void Drag(CChessApp& app, const MoveCoords& move)
{
    const CChessGame* pGame = app.m_pDocument->GetGame();
    const MoveCoords own = OwnFrame(move, pGame ? pGame->m_bNearSideRed : 1);
    CChessView& view = *app.m_pView;
    DragWithMouse(view, QPoint(view.FileToX(own.nFromX), view.RankToY(own.nFromY)),
        QPoint(view.FileToX(own.nToX), view.RankToY(own.nToY)));
}

// The pop-up of `frame`'s menu bar that holds `pItem`, or null.
inline QMenu* MenuOf(const CMainFrame& frame, const QAction* pItem)
{
    for (QAction* pMenu : frame.menuBar()->actions()) {
        if (pMenu->menu()->actions().contains(pItem))
            return pMenu->menu();
    }
    return nullptr;
}

// Opens the pop-up that holds `pItem`, as a click on its title would, and returns it: the
// states of its items are fresh then.
inline QMenu* OpenMenuOf(CMainFrame& frame, const QAction* pItem)
{
    QMenu* pMenu = MenuOf(frame, pItem);
    pMenu->popup(frame.mapToGlobal(QPoint(0, 0)));
    return pMenu;
}

// Forgets the settings an earlier test of this run kept, before the program reads them.
struct CFreshSettings
{
    CFreshSettings() { QSettings().clear(); }
};

// The notation a player chose for the move list in an earlier run ("Chinese", "Coordinate"),
// for the program started after this.
inline void ChoseNotationEarlier(const char* szNotation)
{
    QSettings().setValue(QStringLiteral("View/Notation"), QString::fromLatin1(szNotation));
}

// The whole program in one object: the application started with a scripted New Game dialog.
class CShellTest : public ::testing::Test
{
protected:
    // Starts the program, answering the first New Game dialog with `step`.
    void Start(DialogStep step = PlayLocally())
    {
        m_script.m_steps.push_back(std::move(step));
        m_app.InitInstance();
    }

    CMainFrame& Frame() { return *m_app.m_pMainWnd; }
    CChessView& View() { return *m_app.m_pView; }
    // What the status bar's message pane shows.
    QString Pane() const { return m_app.m_pMainWnd->m_wndMessagePane->text(); }

    CTestMachine m_machine;
    CFreshSettings m_freshSettings;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CChessApp m_app{0};
};
