#include "Dialog.h"

#include "ResourceIds.h"

#include <QApplication>

namespace {
ModalHandler g_modalHandler;
}

CDialog::CDialog(QWidget* pParent)
    : QDialog(pParent)
{
}

int CDialog::DoModal()
{
    if (!parentWidget()) {
        if (QWidget* pOwner = QApplication::activeWindow(); pOwner && pOwner != this)
            setParent(pOwner, windowFlags() | Qt::Dialog);
    }
    setResult(QDialog::Rejected);
    OnInitDialog();
    if (g_modalHandler) {
        ModalHandler handler = g_modalHandler; // the handler may install another while it runs
        handler(*this);
        if (isVisible())
            hide();
    } else {
        exec();
    }
    return result() == QDialog::Accepted ? ids::IDOK : ids::IDCANCEL;
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    return DoDataExchange(bSaveAndValidate);
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

void CDialog::OnInitDialog()
{
    UpdateData(false);
}

bool CDialog::DoDataExchange(bool)
{
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(ids::IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(ids::IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    QDialog::done(nResult == ids::IDOK ? QDialog::Accepted : QDialog::Rejected);
}

ModalHandler SetModalHandler(ModalHandler handler)
{
    ModalHandler previous = std::move(g_modalHandler);
    g_modalHandler = std::move(handler);
    return previous;
}
