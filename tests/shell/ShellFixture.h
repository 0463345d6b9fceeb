#pragma once

#include "platform/Dialog.h"
#include "platform/Screen.h"
#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "session/ConnectDlg.h"
#include "session/MoveStepDlg.h"
#include "session/NetConfigDlg.h"
#include "session/NewGameDlg.h"
#include "session/WaitReplyDlg.h"
#include "shell/ChessApp.h"
#include "shell/MainFrame.h"
#include "tests/support/FakeMessageBox.h"
#include "view/ChessView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// One dialog as the test saw it open: its template id and whether the main frame was visible.
struct ShownDialog
{
    int nTemplate;
    bool bFrameExists;
    bool bFrameVisible;
};

// The template a dialog is built from, which it carries as its object name (0: none).
inline int TemplateOf(const CDialog& dlg)
{
    return dlg.objectName().toInt();
}

inline const CMainFrame* FindMainFrame()
{
    for (const QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pFrame = dynamic_cast<const CMainFrame*>(pWidget))
            return pFrame;
    }
    return nullptr;
}

using DialogStep = std::function<void(CDialog&)>;

inline void ClickButton(CDialog& dlg, int nId)
{
    auto* pButton = dlg.findChild<QAbstractButton*>(QString::number(nId));
    ASSERT_TRUE(pButton) << "no button " << nId;
    pButton->click();
}

// New Game answered with OK after choosing local play, or network play in role `bAcceptor`.
inline DialogStep NewGameOk(int bLocal = 1, int bAcceptor = 1)
{
    return [=](CDialog& dlg) {
        ClickButton(dlg, bLocal ? ids::IDC_PLAY_LOCALLY : ids::IDC_PLAY_NETWORK);
        if (!bLocal)
            ClickButton(dlg, bAcceptor ? ids::IDC_WAIT_CONNECTION : ids::IDC_CONNECT_OTHER);
        ClickButton(dlg, ids::IDOK);
    };
}

inline void Dismiss(CDialog&) { }

// Scripts every modal dialog (each step answers the next one; none left: Cancel), records
// them, and pretends a 1280 x 1024 screen and no audio output.
class CModalScript
{
public:
    CModalScript()
    {
        SetModalHandler([this](CDialog& dlg) {
            dlg.show();
            const CMainFrame* pFrame = FindMainFrame();
            m_shown.push_back({TemplateOf(dlg), pFrame != nullptr, pFrame && pFrame->isVisible()});
            if (dynamic_cast<CWaitReplyDlg*>(&dlg)) {
                m_onWait(dlg);
                return;
            }
            if (m_steps.empty())
                return;
            DialogStep step = std::move(m_steps.front());
            m_steps.pop_front();
            step(dlg);
        });
        SetScreenSizeSource([] { return QSize(1280, 1024); });
        SetToneSink([this](unsigned nFrequency, unsigned) { m_tones.push_back(nFrequency); });
    }
    ~CModalScript()
    {
        SetModalHandler({});
        SetScreenSizeSource({});
        SetToneSink({});
    }
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    std::deque<DialogStep> m_steps;
    // The connector's wait for the side reply takes no step: this plays it, by default waiting
    // until it ends by itself.
    DialogStep m_onWait = [](CDialog& dlg) {
        QElapsedTimer waited;
        waited.start();
        while (dlg.result() != QDialog::Accepted && !waited.hasExpired(10000))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    std::vector<ShownDialog> m_shown;
    std::vector<unsigned> m_tones;
};

// Forgets the settings an earlier test of this run kept, before the program reads them.
struct CFreshSettings
{
    CFreshSettings() { QSettings().clear(); }
};

// The whole program in one object: the application started with a scripted New Game dialog.
class CShellTest : public ::testing::Test
{
protected:
    // Starts the program, answering the first New Game dialog with `step`.
    void Start(DialogStep step = NewGameOk())
    {
        m_script.m_steps.push_back(std::move(step));
        m_app.InitInstance();
    }

    CMainFrame& Frame() { return *m_app.m_pMainWnd; }
    CChessView& View() { return *m_app.m_pView; }

    CFreshSettings m_freshSettings;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CChessApp m_app{0};
};
