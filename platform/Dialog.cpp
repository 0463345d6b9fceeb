/*
 * Carries a modal dialog from filling its controls to an IDOK or IDCANCEL result. DoModal runs
 * OnInitDialog, then the installed handler or exec(). Closing passes through accept or reject to
 * OnOK or OnCancel and on to EndDialog, whose result DoModal reads back. The handler and the main
 * window are shared by the whole process.
 */
#include "Dialog.h"

#include "platform/core/ResourceIds.h"

#include <QApplication>
#include <QPointer>

namespace {
ModalHandler g_modalHandler;
// Becomes null by itself when the window is destroyed.
QPointer<QWidget> g_pMainWnd;
} // namespace

CDialog::CDialog(QWidget* pParent)
    : QDialog(pParent)
{
}

CDialog::CDialog(int nIDTemplate, QWidget* pParent)
    : QDialog(pParent)
{
    setObjectName(QString::number(nIDTemplate));
}

int CDialog::DoModal()
{
    if (!parentWidget()) {
        // The flags are passed along because setParent without them would turn the dialog into a
        // child widget inside its owner.
        if (QWidget* pOwner = GetSafeOwner(); pOwner && pOwner != this)
            setParent(pOwner, windowFlags() | Qt::Dialog);
    }
    // Clears the result of an earlier run, which a handler that closes nothing would otherwise
    // return again.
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
    // Calls done() directly: accept() and reject() lead back to OnOK and OnCancel, and would
    // recurse.
    QDialog::done(nResult == ids::IDOK ? QDialog::Accepted : QDialog::Rejected);
}

ModalHandler SetModalHandler(ModalHandler handler)
{
    ModalHandler previous = std::move(g_modalHandler);
    g_modalHandler = std::move(handler);
    return previous;
}

void SetMainWindow(QWidget* pMainWnd)
{
    g_pMainWnd = pMainWnd;
}

QWidget* AfxGetMainWnd()
{
    return g_pMainWnd;
}

QWidget* GetSafeOwner()
{
    if (QWidget* pModal = QApplication::activeModalWidget())
        return pModal;
    // A window owned by the hidden frame would be placed over a window that is not yet there.
    if (g_pMainWnd && g_pMainWnd->isVisible())
        return g_pMainWnd;
    return nullptr;
}
