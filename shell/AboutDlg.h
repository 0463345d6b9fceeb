#pragma once

#include "platform/Dialog.h"

#include <QPoint>

class QLabel;
class QRect;
class QSize;

// Help > About (template 100): the description, product version and copyright text of the
// build (shell/VersionInfo.h), and the program's icon. OK, Enter, Esc and the close box end it.
class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    QLabel* m_wndDescription = nullptr; // control 1010
    QLabel* m_wndVersion = nullptr; // control 1011
    QLabel* m_wndCopyright = nullptr; // control 1012

protected:
    void OnInitDialog() override;
};

// Where a dialog of size `dialog` goes to stand centred over `owner` (a window rectangle):
// the halves rounded toward zero, pushed back to the left or top edge of `screen` when it
// would start before it, else pulled back inside `screen` at its right and bottom edges.
QPoint CenterOver(const QRect& owner, const QSize& dialog, const QRect& screen);
