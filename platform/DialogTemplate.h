#pragma once

#include <QAbstractButton>
#include <QString>

class CDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// Builds a dialog as its resource template describes it: caption, modal frame with system menu
// (Esc and the close box cancel), the 8-point dialog font, a fixed size, and the controls in
// template order, which is also the tab order. Places and sizes are in dialog units: a quarter
// of the font's average character width across, an eighth of its height down. Every control
// with an id carries it as its objectName ("1005").
class CDialogTemplate
{
public:
    // Gives `dlg` its caption, frame, font and the fixed size cx x cy.
    CDialogTemplate(CDialog& dlg, const QString& strCaption, int cx, int cy);

    // The push button that OK or Cancel ends the dialog with; the default one answers Enter.
    QPushButton* AddButton(
        int nId, const QString& strText, int x, int y, int cx, int cy, bool bDefault = false);
    // A radio button; buttons put in one QButtonGroup exclude each other.
    QRadioButton* AddRadio(int nId, const QString& strText, int x, int y, int cx, int cy);
    // A one-line edit; it scrolls horizontally when the text outgrows it.
    QLineEdit* AddEdit(int nId, int x, int y, int cx, int cy, bool bReadOnly = false);
    // A list box of one column; it scrolls when its entries outgrow it.
    QListWidget* AddList(int nId, int x, int y, int cx, int cy);
    // A label without id, left- or right-aligned.
    QLabel* AddLabel(const QString& strText, int x, int y, int cx, int cy, bool bRightAligned);
    // A group box; it only frames the controls placed inside it and never takes their clicks.
    QGroupBox* AddGroupBox(int nId, const QString& strText, int x, int y, int cx, int cy);

private:
    void Place(QWidget* pControl, int nId, int x, int y, int cx, int cy);
    void FitText(QWidget* pControl, bool bKeepRightEdge);
    void FollowInTabOrder(QWidget* pControl);

    CDialog& m_dlg;
    int m_nBaseX; // average character width in pixels
    int m_nBaseY; // character height in pixels
    QWidget* m_pLastTabStop = nullptr;
};

// Makes room for texts longer than the template was drawn for, as translated ones may be: a
// label, radio button, push button or group box whose text outgrows it widens (a right-aligned
// label to the left, a push button to both sides), then the controls move right and the dialog
// widens so that every control lies within it, by its template margin. A dialog whose texts
// fit stays exactly as built; calling it again changes nothing. DoModal calls it after
// OnInitDialog; a dialog that places itself by its size calls it first.
void GrowToFit(QWidget& dlg);

// Data exchange of an edit with a member: bSave = false writes the member into the edit,
// true reads the edit back. Reading an int refuses a text that is not a decimal integer
// (surrounding blanks and a sign allowed) with "Please enter an integer.", and one outside
// nMin..nMax with "Please enter an integer between nMin and nMax."; a refused field keeps
// its member unchanged, gets the focus with its text selected, and yields false.
bool ExchangeText(bool bSave, QLineEdit* pEdit, QString& strValue);
bool ExchangeInt(bool bSave, QLineEdit* pEdit, int& nValue, int nMin, int nMax);

// Runs `pHandler` of `pDlg` each time `pButton` becomes checked: by the mouse, the keyboard,
// assistive technology or code alike, so that a member always follows the check shown.
template <class TDialog>
void ConnectChecked(QAbstractButton* pButton, TDialog* pDlg, void (TDialog::*pHandler)())
{
    QObject::connect(pButton, &QAbstractButton::toggled, pDlg, [pDlg, pHandler](bool bChecked) {
        if (bChecked)
            (pDlg->*pHandler)();
    });
}
