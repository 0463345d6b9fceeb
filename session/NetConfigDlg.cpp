/*
 * Shows a host name, an address and a port in edits the user cannot change. The constructor stores
 * the caller's values and builds the controls, and DoDataExchange later moves the values between
 * members and edits.
 */
#include "NetConfigDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"

#include <QLineEdit>
#include <limits>

// The strings are copied into members, so the caller's own need not outlive the call. Nothing is
// written to the edits here; that is left to the exchange, which takes whatever the members hold
// by then.
CNetConfigDlg::CNetConfigDlg(
    const QString& strHostName, const QString& strIPAddress, int nPort, QWidget* pParent)
    : CDialog(ids::IDD_NET_CONFIG, pParent)
    , m_strHostName(strHostName)
    , m_strIPAddress(strIPAddress)
    , m_nPort(nPort)
{
    CDialogTemplate dlgTemplate(*this, QStringLiteral("Network Config"), 179, 71);
    dlgTemplate.AddButton(ids::IDOK, QStringLiteral("OK"), 136, 9, 37, 14, true);
    dlgTemplate.AddButton(ids::IDCANCEL, QStringLiteral("Cancel"), 136, 28, 37, 14);
    dlgTemplate.AddLabel(QStringLiteral("Host Name:"), 15, 10, 39, 8, true);
    // The last argument makes the edit read-only, as for the two below. DoDataExchange relies on
    // it: it checks nothing that it reads back, so an editable field would let any text into the
    // members.
    m_pHostName = dlgTemplate.AddEdit(ids::IDC_HOST_NAME, 56, 8, 71, 13, true);
    dlgTemplate.AddLabel(QStringLiteral("IP Address:"), 15, 28, 39, 8, true);
    m_pIPAddress = dlgTemplate.AddEdit(ids::IDC_IP_ADDRESS, 56, 26, 71, 13, true);
    dlgTemplate.AddLabel(QStringLiteral("Port Number:"), 12, 46, 42, 8, true);
    m_pPort = dlgTemplate.AddEdit(ids::IDC_PORT, 56, 44, 71, 13, true);
}

bool CNetConfigDlg::DoDataExchange(bool bSaveAndValidate)
{
    // The fields are read-only, so reading them back gives the values shown; whatever port
    // the document holds is shown and accepted.
    return ExchangeText(bSaveAndValidate, m_pHostName, m_strHostName)
        && ExchangeText(bSaveAndValidate, m_pIPAddress, m_strIPAddress)
        && ExchangeInt(bSaveAndValidate, m_pPort, m_nPort, std::numeric_limits<int>::min(),
            std::numeric_limits<int>::max());
}
