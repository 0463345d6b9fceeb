#pragma once

#include "platform/Dialog.h"
#include "platform/ResourceIds.h"
#include "platform/Screen.h"
#include "platform/Tone.h"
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
    const CChessGame* pGame = app.m_pDocument->m_pGame.get();
    const MoveCoords own = OwnFrame(move, pGame ? pGame->m_bNearSideRed : 1);
    CChessView& view = *app.m_pView;
    DragWithMouse(view, QPoint(view.FileToX(own.nFromX), view.RankToY(own.nFromY)),
        QPoint(view.FileToX(own.nToX), view.RankToY(own.nToY)));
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

    CTestMachine m_machine;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CChessApp m_app{0};
};
