#pragma once

#include <QDialog>
#include <functional>

// Base of the program's modal dialogs, in the shape the dialogs are specified: DoModal runs
// OnInitDialog and then the modal loop; OK runs OnOK, which exchanges and validates the
// controls' data (DoDataExchange) and ends the dialog only when every field was accepted.
class CDialog : public QDialog
{
public:
    explicit CDialog(QWidget* pParent = nullptr);
    // A dialog built from template `nIDTemplate`, which it carries as its objectName ("133").
    explicit CDialog(int nIDTemplate, QWidget* pParent = nullptr);

    // Shows the dialog modally (through the modal seam) and returns ids::IDOK or ids::IDCANCEL.
    // Without a parent, GetSafeOwner() becomes the owner.
    int DoModal();

    // Data exchange between members and controls: save = true reads and validates the
    // controls (a refused field shows its message and yields false), false fills them.
    bool UpdateData(bool bSaveAndValidate = true);

    void accept() override; // OK button, Enter: OnOK
    void reject() override; // Cancel, Esc, the close box: OnCancel

protected:
    virtual void OnInitDialog(); // fills the controls from the members
    virtual bool DoDataExchange(bool bSaveAndValidate);
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult); // ids::IDOK or ids::IDCANCEL
};

// The modal seam: production runs QDialog::exec(); a test installs a handler that gets the
// dialog after its OnInitDialog, works its real widgets (clicking OK or Cancel, or neither,
// which counts as Cancel) and returns. Returns the handler it replaces; an empty one
// restores exec().
using ModalHandler = std::function<void(CDialog&)>;
ModalHandler SetModalHandler(ModalHandler handler);

// The program's main window, which owns its boxes and dialogs; the main frame registers
// itself while it exists. Null before and after.
void SetMainWindow(QWidget* pMainWnd);
QWidget* AfxGetMainWnd();

// The owner of a box or dialog about to open: the modal dialog or box open at the moment, else
// the main window once it is shown. Never the active window, which is none while another
// application is active. Null at start-up, when the main window is still hidden.
QWidget* GetSafeOwner();
