#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QString>

class QLineEdit;

// Network Config (template 134): this machine's host name, address and port, read-only.
class CNetConfigDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CNetConfigDlg)

public:
    CNetConfigDlg(const QString& strHostName, const QString& strIPAddress, int nPort,
        QWidget* pParent = nullptr);

    QString m_strHostName; // edit 1003
    QString m_strIPAddress; // edit 1004
    int m_nPort; // edit 1005

protected:
    bool DoDataExchange(bool bSaveAndValidate) override;

private:
    QLineEdit* m_pHostName; // 1003
    QLineEdit* m_pIPAddress; // 1004
    QLineEdit* m_pPort; // 1005
};
