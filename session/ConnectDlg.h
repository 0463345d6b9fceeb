#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QString>

class QLineEdit;
class QRadioButton;

// Connect To Other Program (template 135): the partner's address (dotted IP address or host
// name) and port. OK refuses a port that is not an integer from 1 to 65535 and stays open.
class CConnectDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CConnectDlg)

public:
    explicit CConnectDlg(QWidget* pParent = nullptr);

    int m_nPort = 4000; // edit 1005
    QString m_strAddress; // edit 1014
    int m_bByIPAddress = 1; // 1 "IP Address", 0 "Host Name"

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;

private:
    void OnHostName();
    void OnIPAddress();

    QLineEdit* m_pAddress; // 1014
    QLineEdit* m_pPort; // 1005
    QRadioButton* m_pByIPAddress; // 1009
};
