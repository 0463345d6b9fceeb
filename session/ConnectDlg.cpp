/*
 * Lets the user name a partner by address and port, typed or picked from a list of players found
 * on the network. Opening the dialog selects the IP address choice and starts a search, whose
 * callbacks add, rename and remove list entries. Choosing an entry copies its address and port
 * into the same two edits that typing uses, so the data exchange reads one source either way. The
 * search object lives until the dialog finishes; without a search, the edits still work alone.
 */
#include "ConnectDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/DiscoveryModule.h"
#include "platform/core/ResourceIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {
// Any other number would reach the connection as some other port.
constexpr int nMinPort = 1;
constexpr int nMaxPort = 65535;

// What an entry of the list keeps of the player it shows; its text is the name it is
// announced under, unique on the network.
constexpr int kAddressRole = Qt::UserRole;
constexpr int kPortRole = Qt::UserRole + 1;
} // namespace

CConnectDlg::CConnectDlg(QWidget* pParent)
    : CDialog(ids::IDD_CONNECT, pParent)
{
    CDialogTemplate dlgTemplate(*this, tr("Connect To Other Program"), 157, 150);
    dlgTemplate.AddButton(ids::IDOK, tr("OK"), 33, 126, 37, 14, true);
    dlgTemplate.AddButton(ids::IDCANCEL, tr("Cancel"), 87, 126, 37, 14);
    m_pAddress = dlgTemplate.AddEdit(ids::IDC_ADDRESS, 69, 15, 71, 13);
    dlgTemplate.AddLabel(tr("Port Number:"), 19, 40, 42, 8, true);
    m_pPort = dlgTemplate.AddEdit(ids::IDC_PORT, 69, 38, 71, 13);
    QRadioButton* pByHostName
        = dlgTemplate.AddRadio(ids::IDC_BY_HOST_NAME, tr("Host Name"), 18, 22, 44, 10);
    m_pByIPAddress = dlgTemplate.AddRadio(ids::IDC_BY_IP_ADDRESS, tr("IP Address"), 18, 12, 44, 10);
    QLabel* pPlayersLabel
        = dlgTemplate.AddLabel(tr("Players on this network:"), 18, 58, 122, 8, false);
    m_pPlayers = dlgTemplate.AddList(ids::IDC_PLAYERS, 18, 68, 122, 40);
    pPlayersLabel->setBuddy(m_pPlayers);
    m_pUnavailable = dlgTemplate.AddLabel(
        tr("Automatic search is unavailable; type the address."), 18, 111, 122, 8, false);
    m_pUnavailable->setObjectName(QString::number(ids::IDC_SEARCH_UNAVAILABLE));
    m_pUnavailable->setWordWrap(false);
    m_pUnavailable->hide();

    ConnectChecked(pByHostName, this, &CConnectDlg::OnHostName);
    ConnectChecked(m_pByIPAddress, this, &CConnectDlg::OnIPAddress);
    // Covers keyboard selection as well as clicks, because it follows the current item and not the
    // mouse.
    connect(m_pPlayers, &QListWidget::currentItemChanged, this,
        [this](const QListWidgetItem* pItem) { OnPlayerChosen(pItem); });
    connect(
        m_pPlayers, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* pItem) {
            // Fills the edits again before accepting: a double-click on the entry that is already
            // current changes no selection, so text typed over since then would otherwise be what
            // is accepted.
            OnPlayerChosen(pItem);
            accept();
        });
    // The search ends with the dialog, not with the connect that may follow it.
    connect(this, &QDialog::finished, this, [this] { m_pBrowser.reset(); });
}

// Defined here, where the browser type's header is included; the class header only
// forward-declares it, and unique_ptr needs the complete type to delete it.
CConnectDlg::~CConnectDlg() = default;

void CConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pByIPAddress->setChecked(true);
    StartSearch();
}

bool CConnectDlg::TakeTyped(const QString& strAddress, const QString& strPort, bool bByIPAddress)
{
    // Calls the base version directly, so no network search starts for a dialog that is never
    // shown.
    CDialog::OnInitDialog();
    m_pAddress->setText(strAddress);
    m_pPort->setText(strPort);
    m_bByIPAddress = bByIPAddress ? 1 : 0;
    return UpdateData(true);
}

bool CConnectDlg::DoDataExchange(bool bSaveAndValidate)
{
    // The port goes first and && stops at a refusal: with port 70000 typed, the address is not
    // exchanged and m_strAddress keeps its earlier value.
    return ExchangeInt(bSaveAndValidate, m_pPort, m_nPort, nMinPort, nMaxPort)
        && ExchangeText(bSaveAndValidate, m_pAddress, m_strAddress);
}

void CConnectDlg::OnHostName()
{
    m_bByIPAddress = 0;
}

void CConnectDlg::OnIPAddress()
{
    m_bByIPAddress = 1;
}

// Loads the discovery module at the first opening; every answer comes from the event loop.
void CConnectDlg::StartSearch()
{
    IDiscoveryModule* pDiscovery = DiscoveryModule();
    if (!pDiscovery) {
        OnSearchUnavailable();
        return;
    }
    m_pBrowser = pDiscovery->NewBrowser({
        [this](const DiscoveredPlayer& player) { OnPlayerFound(player); },
        [this](const QString& strName) { OnPlayerGone(strName); },
        [this](const QString& strOldName, const DiscoveredPlayer& player) {
            OnPlayerRenamed(strOldName, player);
        },
        [this] { OnSearchUnavailable(); },
    });
}

void CConnectDlg::OnPlayerFound(const DiscoveredPlayer& player)
{
    // Passing the list as parent appends the item and gives the list ownership of it.
    auto* pItem = new QListWidgetItem(player.strName, m_pPlayers);
    pItem->setData(kAddressRole, player.strAddress);
    pItem->setData(kPortRole, player.nPort);
}

// Renamed in place, so that a player chosen stays chosen.
void CConnectDlg::OnPlayerRenamed(const QString& strOldName, const DiscoveredPlayer& player)
{
    const QList<QListWidgetItem*> items = m_pPlayers->findItems(strOldName, Qt::MatchExactly);
    // A rename for a name not listed counts as a new player, so the entry is not lost.
    if (items.isEmpty()) {
        OnPlayerFound(player);
        return;
    }
    items.front()->setText(player.strName);
}

void CConnectDlg::OnPlayerGone(const QString& strName)
{
    // findItems returns its own list of pointers, so deleting items does not disturb the loop; a
    // deleted item takes itself out of the widget.
    for (QListWidgetItem* pItem : m_pPlayers->findItems(strName, Qt::MatchExactly))
        delete pItem;
}

void CConnectDlg::OnPlayerChosen(const QListWidgetItem* pItem)
{
    // There is no current item once the list empties; the edits then keep what they hold.
    if (!pItem)
        return;
    m_pAddress->setText(pItem->data(kAddressRole).toString());
    // setText leaves the cursor at the end, which would scroll a long address so that its start is
    // hidden.
    m_pAddress->setCursorPosition(0);
    m_pPort->setText(QString::number(pItem->data(kPortRole).toInt()));
    m_pByIPAddress->setChecked(true);
}

void CConnectDlg::OnSearchUnavailable()
{
    // Entries found before the search failed go too, since nothing would update them any more.
    m_pPlayers->clear();
    m_pPlayers->setEnabled(false);
    m_pUnavailable->show();
}
