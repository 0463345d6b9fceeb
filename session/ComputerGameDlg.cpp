/*
 * Builds the dialog in which the player picks a side and a computer level, and remembers the
 * choice between runs. The constructor lays out one radio button per entry of kEngineLevels and
 * reads the last choice into m_bPlayerRed and m_nLevel. DoDataExchange carries those two members
 * to the buttons and back, and OK stores them in the settings before the dialog closes.
 */
#include "ComputerGameDlg.h"

#include "engine/EngineLevels.h"
#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSettings>
#include <algorithm>

namespace {

// Loading and saving share these strings, so changing one makes choices already stored unreadable.
constexpr const char* kGroup = "Computer";
constexpr const char* kSideKey = "Side";
constexpr const char* kLevelKey = "Level";
constexpr const char* kRed = "Red";
constexpr const char* kBlack = "Black";

// The rows of the level buttons, in dialog units.
constexpr int nFirstLevelY = 51;
constexpr int nLevelStepY = 12;

} // namespace

CComputerGameDlg::CComputerGameDlg(QWidget* pParent)
    : CDialog(ids::IDD_COMPUTER_GAME, pParent)
{
    constexpr int nLevels = static_cast<int>(kEngineLevels.size());
    // The layout below grows with the number of levels. Five levels, for example, would give 51 +
    // 5 * 12 = 111: a dialog 142 units high, with the buttons at 121.
    const int nLevelsBottom = nFirstLevelY + nLevels * nLevelStepY;
    CDialogTemplate dlgTemplate(*this, tr("Play Against the Computer"), 160, nLevelsBottom + 31);
    m_pRed = dlgTemplate.AddRadio(ids::IDC_SIDE_RED, tr("&Red"), 16, 19, 50, 10);
    m_pBlack = dlgTemplate.AddRadio(ids::IDC_SIDE_BLACK, tr("&Black"), 82, 19, 50, 10);
    dlgTemplate.AddGroupBox(0, tr("Your Side"), 7, 7, 146, 27);
    // The level's number is its mnemonic: it stays the same in every language.
    for (int i = 0; i < nLevels; ++i) {
        const QString strName = QCoreApplication::translate("EngineLevel", kEngineLevels[i].szName);
        m_levels.push_back(dlgTemplate.AddRadio(ids::IDC_LEVEL + i,
            QStringLiteral("&%1 %2").arg(i + 1).arg(strName), 16, nFirstLevelY + i * nLevelStepY,
            64, 10));
    }
    dlgTemplate.AddGroupBox(0, tr("Level"), 7, 40, 146, nLevelsBottom - 36);
    dlgTemplate.AddButton(ids::IDOK, tr("OK"), 33, nLevelsBottom + 10, 40, 14, true);
    dlgTemplate.AddButton(ids::IDCANCEL, tr("Cancel"), 87, nLevelsBottom + 10, 40, 14);

    // The buttons are all siblings, so each choice needs a group of its own.
    auto* pSideGroup = new QButtonGroup(this);
    pSideGroup->addButton(m_pRed);
    pSideGroup->addButton(m_pBlack);
    auto* pLevelGroup = new QButtonGroup(this);
    for (QRadioButton* pLevel : m_levels)
        pLevelGroup->addButton(pLevel);

    // This fills only the members; the buttons are checked when DoDataExchange runs with false.
    LoadChoice();
}

bool CComputerGameDlg::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        // Red is the fallback: it also results when neither side button is checked.
        m_bPlayerRed = m_pBlack->isChecked() ? 0 : 1;
        // The buttons were added in the order of kEngineLevels, so a button's index is its level.
        // With none checked, m_nLevel keeps its value.
        for (std::size_t i = 0; i < m_levels.size(); ++i) {
            if (m_levels[i]->isChecked())
                m_nLevel = static_cast<int>(i);
        }
    } else {
        (m_bPlayerRed ? m_pRed : m_pBlack)->setChecked(true);
        // Keeps the index below within m_levels, whatever value the member holds.
        m_nLevel = std::clamp(m_nLevel, 0, static_cast<int>(m_levels.size()) - 1);
        m_levels[static_cast<std::size_t>(m_nLevel)]->setChecked(true);
    }
    return true;
}

void CComputerGameDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // Must follow UpdateData, since it stores the members and not the buttons.
    SaveChoice();
    EndDialog(ids::IDOK);
}

// The level is stored by its English name, so that a level added or retuned later does not
// turn a remembered choice into another one.
void CComputerGameDlg::LoadChoice()
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kGroup));
    m_bPlayerRed
        = settings.value(QString::fromLatin1(kSideKey)).toString() == QLatin1String(kBlack) ? 0 : 1;
    const QString strLevel = settings.value(QString::fromLatin1(kLevelKey)).toString();
    // A missing or unknown name leaves the first level selected, just as anything but the stored
    // black gives red.
    m_nLevel = 0;
    for (std::size_t i = 0; i < kEngineLevels.size(); ++i) {
        if (strLevel == QLatin1String(kEngineLevels[i].szName))
            m_nLevel = static_cast<int>(i);
    }
}

void CComputerGameDlg::SaveChoice() const
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kGroup));
    settings.setValue(
        QString::fromLatin1(kSideKey), QString::fromLatin1(m_bPlayerRed ? kRed : kBlack));
    // Takes the untranslated name, unlike the button's label, so the choice survives a change of
    // language.
    settings.setValue(QString::fromLatin1(kLevelKey),
        QString::fromLatin1(kEngineLevels.at(static_cast<std::size_t>(m_nLevel)).szName));
}
