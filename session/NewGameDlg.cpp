/*
 * Asks whether to play locally or through the network and, for the network, which side waits and
 * which connects. Each radio button has a handler that writes the choice straight into m_bLocal or
 * m_bAcceptor, so there is no data exchange at the end and the members are current at any moment.
 * The play handlers also enable or grey the network controls.
 */
#include "NewGameDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

CNewGameDlg::CNewGameDlg(QWidget* pParent)
    : CDialog(ids::IDD_NEW_GAME, pParent)
{
    CDialogTemplate dlgTemplate(*this, QStringLiteral("New Game"), 167, 122);
    dlgTemplate.AddButton(ids::IDOK, QStringLiteral("OK"), 64, 97, 38, 14, true);
    m_pPlayLocally = dlgTemplate.AddRadio(
        ids::IDC_PLAY_LOCALLY, QStringLiteral("Play Game Locally"), 11, 7, 88, 10);
    m_pPlayNetwork = dlgTemplate.AddRadio(
        ids::IDC_PLAY_NETWORK, QStringLiteral("Play Game Through Network"), 11, 22, 102, 10);
    m_pWaitForConnection = dlgTemplate.AddRadio(ids::IDC_WAIT_CONNECTION,
        QStringLiteral("Wait for Other Player's Connection"), 28, 52, 116, 10);
    m_pConnectToOther = dlgTemplate.AddRadio(
        ids::IDC_CONNECT_OTHER, QStringLiteral("Connect to Other Player"), 28, 67, 111, 10);
    m_groupNetwork = dlgTemplate.AddGroupBox(
        ids::IDC_GROUP_NETWORK, QStringLiteral("Through Network"), 16, 38, 136, 46);

    // All four buttons are siblings, so the two choices need groups of their own.
    auto* pPlayGroup = new QButtonGroup(this);
    // With one group per question, checking a role leaves the play choice alone; in a single
    // exclusive group it would uncheck "Play Game Through Network".
    pPlayGroup->addButton(m_pPlayLocally);
    pPlayGroup->addButton(m_pPlayNetwork);
    auto* pRoleGroup = new QButtonGroup(this);
    pRoleGroup->addButton(m_pWaitForConnection);
    pRoleGroup->addButton(m_pConnectToOther);

    ConnectChecked(m_pPlayLocally, this, &CNewGameDlg::OnPlayLocally);
    ConnectChecked(m_pPlayNetwork, this, &CNewGameDlg::OnPlayNetwork);
    ConnectChecked(m_pWaitForConnection, this, &CNewGameDlg::OnWaitForConnection);
    ConnectChecked(m_pConnectToOther, this, &CNewGameDlg::OnConnectToOther);
}

void CNewGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pPlayLocally->setChecked(true);
    m_pWaitForConnection->setChecked(true);
    // setChecked signals only a change, so a button that is already checked would not call its
    // handler. The direct call greys the network part in that case too.
    OnPlayLocally();
}

void CNewGameDlg::OnPlayLocally()
{
    // m_bAcceptor keeps its last value here, so it means something only while m_bLocal is 0.
    m_bLocal = 1;
    EnableNetworkPart(false);
}

void CNewGameDlg::OnPlayNetwork()
{
    m_bLocal = 0;
    EnableNetworkPart(true);
}

void CNewGameDlg::OnWaitForConnection()
{
    m_bAcceptor = 1;
}

void CNewGameDlg::OnConnectToOther()
{
    m_bAcceptor = 0;
}

void CNewGameDlg::EnableNetworkPart(bool bEnable)
{
    m_groupNetwork->setEnabled(bEnable);
    // The radio buttons are siblings of the group box, not its children, so disabling the box does
    // not reach them.
    m_pWaitForConnection->setEnabled(bEnable);
    m_pConnectToOther->setEnabled(bEnable);
}
