/*
 * Builds the dialog that asks for the partner's address and port and carries both between the
 * edits and the public members. The constructor creates the controls and connects the radio
 * buttons, OnInitDialog then checks one of them, and DoDataExchange moves the texts in either
 * direction. The radio handlers write m_bByIPAddress as soon as a button is checked, so that flag
 * can change even when the dialog ends with Cancel.
 */
#include "ConnectDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {
// Any other number would reach the connection as some other port.
constexpr int nMinPort = 1;
constexpr int nMaxPort = 65535;
} // namespace

CConnectDlg::CConnectDlg(QWidget* pParent)
    : CDialog(ids::IDD_CONNECT, pParent)
{
    CDialogTemplate dlgTemplate(*this, QStringLiteral("Connect To Other Program"), 157, 84);
    dlgTemplate.AddButton(ids::IDOK, QStringLiteral("OK"), 33, 60, 37, 14, true);
    dlgTemplate.AddButton(ids::IDCANCEL, QStringLiteral("Cancel"), 87, 60, 37, 14);
    m_pAddress = dlgTemplate.AddEdit(ids::IDC_ADDRESS, 69, 15, 71, 13);
    dlgTemplate.AddLabel(QStringLiteral("Port Number:"), 19, 40, 42, 8, true);
    m_pPort = dlgTemplate.AddEdit(ids::IDC_PORT, 69, 38, 71, 13);
    QRadioButton* pByHostName
        = dlgTemplate.AddRadio(ids::IDC_BY_HOST_NAME, QStringLiteral("Host Name"), 18, 22, 44, 10);
    m_pByIPAddress = dlgTemplate.AddRadio(
        ids::IDC_BY_IP_ADDRESS, QStringLiteral("IP Address"), 18, 12, 44, 10);

    ConnectChecked(pByHostName, this, &CConnectDlg::OnHostName);
    ConnectChecked(m_pByIPAddress, this, &CConnectDlg::OnIPAddress);
}

void CConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The dialog opens on "IP Address" whatever value the caller left in m_bByIPAddress.
    m_pByIPAddress->setChecked(true);
}

bool CConnectDlg::DoDataExchange(bool bSaveAndValidate)
{
    // The port goes first and && stops at a failure: with 70000 typed, the exchange fails and
    // m_strAddress is not read.
    return ExchangeInt(bSaveAndValidate, m_pPort, m_nPort, nMinPort, nMaxPort)
        && ExchangeText(bSaveAndValidate, m_pAddress, m_strAddress);
}

void CConnectDlg::OnHostName()
{
    m_bByIPAddress = 0;
}

void CConnectDlg::OnIPAddress()
{
    m_bByIPAddress = 1;
}
