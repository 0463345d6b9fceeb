#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>

class QGroupBox;
class QRadioButton;

// New Game (template 133): local or network play and, for the network, the role. Opens on
// "Play Game Locally" with the network part greyed and "Wait for Other Player's Connection"
// preselected. Only OK; Esc and the close box end it with Cancel.
class CNewGameDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CNewGameDlg)

public:
    explicit CNewGameDlg(QWidget* pParent = nullptr);

    QGroupBox* m_groupNetwork = nullptr; // control 1013
    int m_bLocal = 1; // 1 "Play Game Locally", 0 "Play Game Through Network"
    int m_bAcceptor = 1; // 1 "Wait for Other Player's Connection", 0 "Connect to Other Player"

protected:
    void OnInitDialog() override;

private:
    void OnPlayLocally();
    void OnPlayNetwork();
    void OnWaitForConnection();
    void OnConnectToOther();
    void EnableNetworkPart(bool bEnable); // the group box 1013 with 1006 and 1007

    QRadioButton* m_pPlayLocally; // 1001
    QRadioButton* m_pPlayNetwork; // 1002
    QRadioButton* m_pWaitForConnection; // 1006
    QRadioButton* m_pConnectToOther; // 1007
};
