#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class IPlayerBrowser;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
struct DiscoveredPlayer;

// Connect To Other Program (template 135): the partner's address (dotted IP address or host
// name) and port. OK refuses a port that is not an integer from 1 to 65535 and stays open.
// Below them, while it is open, the players waiting on this network: choosing one fills in its
// address and port, a double-click or Enter connects to it. Where nobody can be found that
// way, one line says so and the rest works as before.
class CConnectDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CConnectDlg)

public:
    explicit CConnectDlg(QWidget* pParent = nullptr);
    ~CConnectDlg() override;

    // The dialog's own checks of `strAddress` and `strPort` as if they had been typed and OK
    // pressed, without showing it: a refused field shows its message and yields false.
    bool TakeTyped(const QString& strAddress, const QString& strPort, bool bByIPAddress);

    int m_nPort = 4000; // edit 1005
    QString m_strAddress; // edit 1014
    int m_bByIPAddress = 1; // 1 "IP Address", 0 "Host Name"

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;

private:
    void OnHostName();
    void OnIPAddress();
    void StartSearch();
    void OnPlayerFound(const DiscoveredPlayer& player);
    void OnPlayerGone(const QString& strName);
    void OnPlayerRenamed(const QString& strOldName, const DiscoveredPlayer& player);
    void OnPlayerChosen(const QListWidgetItem* pItem);
    void OnSearchUnavailable();

    QLineEdit* m_pAddress; // 1014
    QLineEdit* m_pPort; // 1005
    QRadioButton* m_pByIPAddress; // 1009
    QListWidget* m_pPlayers; // 1015
    QLabel* m_pUnavailable; // 1016
    // Looks for waiting players while the dialog is open.
    std::unique_ptr<IPlayerBrowser> m_pBrowser;
};
