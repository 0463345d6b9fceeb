#pragma once

#include "platform/Dialog.h"

#include <QString>

class QLineEdit;

// Move Step (template 132): one typed move text, not validated here. Opens with the focus in
// the field; OK (CDialog::OnOK) reads the field once and ends the dialog.
class CMoveStepDlg : public CDialog
{
public:
    explicit CMoveStepDlg(QWidget* pParent = nullptr);

    QString m_strStep; // edit 1000

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;

private:
    QLineEdit* m_pStep; // 1000
};
