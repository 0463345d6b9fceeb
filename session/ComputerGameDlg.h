#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>
#include <vector>

class QRadioButton;

// Play Against the Computer (template 140): the player's side and the computer's level, one
// of kEngineLevels. It opens on the choice last made with OK, remembered in the settings
// (Red and the weakest level before any, or when what is stored is not a side or a level);
// Cancel, Esc and the close box leave both the members and the settings as they were. It only
// returns the choice: the game is started by whoever opened it.
class CComputerGameDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CComputerGameDlg)

public:
    explicit CComputerGameDlg(QWidget* pParent = nullptr);

    int m_bPlayerRed = 1; // 1 the player is red and moves first, 0 black
    int m_nLevel = 0; // index into kEngineLevels

protected:
    bool DoDataExchange(bool bSaveAndValidate) override;
    void OnOK() override;

private:
    void LoadChoice();
    void SaveChoice() const;

    QRadioButton* m_pRed; // 1040
    QRadioButton* m_pBlack; // 1041
    std::vector<QRadioButton*> m_levels; // 1042 on, weakest first
};
