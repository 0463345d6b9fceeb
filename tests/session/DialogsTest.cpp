/*
 * Runs the session's dialogs modally on real Qt widgets and checks what they show, what they
 * accept and what their members hold once they have ended. A test builds a dialog and hands
 * RunModal a step; the step clicks, types or presses keys while the dialog is open, and the modal
 * result and the members are checked after RunModal returns. Case tables feed the parameterized
 * tests, with factories so that one table can hold dialogs of different classes. The computer-game
 * tests also go through the application's QSettings, which their fixture clears before each test,
 * so none of them may build on what another stored.
 */
#include "engine/EngineLevels.h"
#include "platform/core/ResourceIds.h"
#include "session/ComputerGameDlg.h"
#include "session/ConnectDlg.h"
#include "session/MoveStepDlg.h"
#include "session/NetConfigDlg.h"
#include "session/NewGameDlg.h"
#include "tests/support/Controls.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Opens `dlg` through DoModal and lets `drive` work the shown widgets, as a user would.
int RunModal(CDialog& dlg, DialogStep drive)
{
    // The step has to be queued before DoModal, which does not return until the dialog has ended.
    // The script lives for this one call, so steps cannot leak into the next dialog.
    CModalScript script;
    script.m_steps.push_back(std::move(drive));
    return dlg.DoModal();
}

// Every way a radio button can come to be checked.
enum class Way
{
    Click,
    SetChecked, // code
    AccessibleToggle, // assistive technology, through the button's accessible "toggle" action
    Mnemonic // Alt and the letter or digit marked in the button's text
};

// These names become parts of googletest test names, so they must stay unique and hold nothing but
// letters, digits and underscores.
const char* NameOf(Way way)
{
    switch (way) {
    case Way::Click:
        return "Click";
    case Way::SetChecked:
        return "SetChecked";
    case Way::AccessibleToggle:
        return "AccessibleToggle";
    case Way::Mnemonic:
        return "Mnemonic";
    }
    // A new value of Way without its own case would end up here, and "?" is not allowed in a test
    // name.
    return "?";
}

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// Way.
void PrintTo(Way way, std::ostream* pOut)
{
    *pOut << NameOf(way);
}

// Makes the shown dialog the active window, so that keys go where its focus is, as typed.
void Activate(CDialog& dlg)
{
    dlg.activateWindow();
    // Activation reaches the window as an event, so the check below would come too early without
    // this. A failed ASSERT leaves just this function; the caller's step goes on.
    QApplication::processEvents();
    ASSERT_TRUE(dlg.isActiveWindow());
}

// Brings the button to its checked state in the given way. The ways differ in what the dialog gets
// to notice: a click emits clicked and toggled, while setChecked emits toggled alone, so a dialog
// that listened for clicks would keep a stale choice.
void CheckButton(CDialog& dlg, int nId, Way way)
{
    QAbstractButton* pButton = Control<QAbstractButton>(dlg, nId);
    switch (way) {
    case Way::Click:
        QTest::mouseClick(pButton, Qt::LeftButton);
        break;
    case Way::SetChecked:
        // This works on a greyed button too, which is why the greyed cases leave this way out.
        pButton->setChecked(true);
        break;
    case Way::AccessibleToggle: {
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pButton);
        ASSERT_TRUE(pAccessible && pAccessible->actionInterface());
        // A greyed button offers no action.
        ASSERT_EQ(pAccessible->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::toggleAction()),
            pButton->isEnabled());
        // The action is asked for even when the button is greyed and does not list it; the greyed
        // cases rely on that to show that nothing changes.
        pAccessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case Way::Mnemonic: {
        const QString strText = pButton->text();
        // In "&4 Club Player" the mark is at 0 and the key is the character after it, 4. Letters
        // are raised to capitals because Qt::Key values of letters are the codes of the capitals:
        // "&Red" gives Qt::Key_R.
        const qsizetype nMark = strText.indexOf(u'&');
        ASSERT_TRUE(nMark >= 0 && nMark + 1 < strText.size()) << strText.toStdString();
        Activate(dlg);
        // A null widget sends the key to wherever the focus is, so the dialog must be active
        // first. The cast chooses between the overloads for QWidget and QWindow, which a bare
        // nullptr would leave ambiguous.
        QTest::keyClick(static_cast<QWidget*>(nullptr),
            static_cast<Qt::Key>(strText.at(nMark + 1).toUpper().unicode()), Qt::AltModifier);
        // The key presses the button and lets it go a moment later, as a click would.
        EXPECT_TRUE(ProcessEventsUntil([pButton] { return pButton->isChecked(); }));
        // The mnemonic has to bring the focus along with the check, so that Tab and the arrow keys
        // go on from the chosen button.
        EXPECT_EQ(QApplication::focusWidget(), pButton);
        break;
    }
    }
}

// A key typed by the user: it goes to the focused control of the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Unlike Type, which names its field, this follows the focus; call Activate first or the key
    // has no dialog to go to.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Controls carry their resource id as a decimal object name. No focus at all gives -1, and a
// focused widget without a numeric name gives 0.
int FocusedId()
{
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus ? pFocus->objectName().toInt() : -1;
}

void Type(CDialog& dlg, int nId, const QString& strText)
{
    QLineEdit* pEdit = Control<QLineEdit>(dlg, nId);
    // Selecting everything and deleting it makes the new text replace the old: typing "4123" into
    // a port field that shows "4000" leaves "4123". An empty text just clears the field.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    // The test library types ASCII keys only; other text arrives as a paste would.
    if (std::all_of(strText.begin(), strText.end(), [](QChar ch) { return ch.unicode() < 128; }))
        QTest::keyClicks(pEdit, strText);
    else
        pEdit->insert(strText);
}

std::string Text(CDialog& dlg, int nId)
{
    return Control<QLineEdit>(dlg, nId)->text().toStdString();
}

// Failure messages name the table row instead of dumping its bytes.
template <class TCase>
requires requires(const TCase& c)
{
    // Having a member `name` is the whole requirement, so a new case struct needs no printer of
    // its own, and Way, which has no such member, keeps the one above.
    c.name;
}
void PrintTo(const TCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

using DialogFactory = std::function<std::unique_ptr<CDialog>()>;

// Each factory makes a fresh dialog that the caller owns, returned as the base class so that the
// tables can mix dialogs.
std::unique_ptr<CDialog> MakeNewGame()
{
    return std::make_unique<CNewGameDlg>();
}
std::unique_ptr<CDialog> MakeConnect()
{
    return std::make_unique<CConnectDlg>();
}
std::unique_ptr<CDialog> MakeNetConfig()
{
    // The same three values are expected in the NetConfig row of the template table; change both
    // together.
    return std::make_unique<CNetConfigDlg>("here", "127.0.0.1", 4000);
}
std::unique_ptr<CDialog> MakeMoveStep()
{
    return std::make_unique<CMoveStepDlg>();
}
std::unique_ptr<CDialog> MakeComputerGame()
{
    return std::make_unique<CComputerGameDlg>();
}

// A control's id and the text TextOf must read from it. For a list the empty text means that it
// has no entries.
struct ControlText
{
    int nId;
    const char* szText;
};

// What one dialog must look like when it opens.
struct TemplateCase
{
    const char* name;
    DialogFactory make;
    const char* szCaption;
    // Compared by id without regard to order, but completely: a named child of the dialog that is
    // not listed here fails the test as surely as a missing one.
    std::vector<ControlText> controls;
    // Every label in the order the dialog holds them, including one that has an id and so stands
    // among the controls as well, like the search notice of the Connect dialog.
    std::vector<const char*> labels;
    // Ids along the focus chain, starting after the dialog itself. Greyed controls count, since
    // they keep their focus policy; group boxes and labels are not in it.
    std::vector<int> tabOrder;
};

class DialogTemplate : public ::testing::TestWithParam<TemplateCase>
{
};

std::string TextOf(QWidget* pControl)
{
    if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
        return pButton->text().toStdString();
    if (auto* pGroup = qobject_cast<QGroupBox*>(pControl))
        return pGroup->title().toStdString();
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        return pEdit->text().toStdString();
    if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        return pLabel->text().toStdString();
    // An entry in a list that should be empty turns into "?", which differs from the expected ""
    // and fails the comparison. The same mark stands for a kind of widget that is not known here.
    if (auto* pList = qobject_cast<QListWidget*>(pControl))
        return pList->count() ? "?" : "";
    return "?";
}

TEST_P(DialogTemplate, ShowsItsControlsInTemplateOrder)
{
    const TemplateCase& c = GetParam();
    std::unique_ptr<CDialog> pDlg = c.make();
    RunModal(*pDlg, [&](CDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), c.szCaption);
        EXPECT_TRUE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
        // The templates' 8-point face, or the one the system gives for it where it is missing.
        QFont templateFont(QStringLiteral("MS Sans Serif"), 8);
        templateFont.setStyleHint(QFont::SansSerif);
        // QFontInfo tells which font is really used. Comparing two resolved fonts holds on a
        // machine without the named face too, where comparing the requested names would prove
        // little.
        const QFontInfo expected(templateFont);
        const QFontInfo actual(dlg.font());
        EXPECT_EQ(actual.family(), expected.family());
        EXPECT_EQ(actual.pixelSize(), expected.pixelSize());
        EXPECT_EQ(actual.style(), expected.style());

        std::vector<int> controlIds;
        // Direct children only, because a list widget has named inner parts of its own, such as
        // its viewport, whose names are not ids and would turn up as 0.
        for (QWidget* pChild : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!pChild->objectName().isEmpty())
                controlIds.push_back(pChild->objectName().toInt());
        }
        std::vector<int> expectedIds;
        for (const ControlText& control : c.controls) {
            expectedIds.push_back(control.nId);
            SCOPED_TRACE(control.nId);
            EXPECT_EQ(TextOf(Control<QWidget>(dlg, control.nId)), control.szText);
        }
        // Creation order does not matter for this check, so both lists are sorted; the order that
        // matters to the user is checked through the focus chain below.
        std::sort(controlIds.begin(), controlIds.end());
        std::sort(expectedIds.begin(), expectedIds.end());
        EXPECT_EQ(controlIds, expectedIds);

        std::vector<std::string> labels;
        for (QLabel* pLabel : dlg.findChildren<QLabel*>())
            labels.push_back(pLabel->text().toStdString());
        EXPECT_EQ(labels, std::vector<std::string>(c.labels.begin(), c.labels.end()));

        // Of a set of radio buttons only the checked one is a tab stop; the chain keeps them all.
        std::vector<int> tabOrder;
        // The focus chain is a ring, so the walk begins after the dialog and is done when it comes
        // back to it.
        for (QWidget* p = dlg.nextInFocusChain(); p != &dlg; p = p->nextInFocusChain()) {
            if (p->focusPolicy() != Qt::NoFocus && !p->objectName().isEmpty()) {
                tabOrder.push_back(p->objectName().toInt());
                // Nothing covers the control where the user clicks it (a list's own viewport
                // is part of it).
                QWidget* pHit = dlg.childAt(p->geometry().center());
                // childAt gives the innermost widget at the point, or null where there is none;
                // null fails the check, as does another control lying on top.
                EXPECT_TRUE(pHit == p || p->isAncestorOf(pHit)) << p->objectName().toStdString();
            }
        }
        EXPECT_EQ(tabOrder, c.tabOrder);
    });
}

// The levels take consecutive ids from IDC_LEVEL on, so a further level needs an entry both among
// the controls and in the tab order. The New Game row has no IDCANCEL, because that dialog offers
// no Cancel button.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTemplate,
    ::testing::Values(TemplateCase{"NewGame", MakeNewGame, "New Game",
                          {{ids::IDOK, "OK"}, {ids::IDC_PLAY_LOCALLY, "Play Game Locally"},
                              {ids::IDC_PLAY_NETWORK, "Play Game Through Network"},
                              {ids::IDC_WAIT_CONNECTION, "Wait for Other Player's Connection"},
                              {ids::IDC_CONNECT_OTHER, "Connect to Other Player"},
                              {ids::IDC_GROUP_NETWORK, "Through Network"}},
                          {},
                          {ids::IDOK, ids::IDC_PLAY_LOCALLY, ids::IDC_PLAY_NETWORK,
                              ids::IDC_WAIT_CONNECTION, ids::IDC_CONNECT_OTHER}},
        TemplateCase{"Connect", MakeConnect, "Connect To Other Program",
            {{ids::IDOK, "OK"}, {ids::IDCANCEL, "Cancel"}, {ids::IDC_ADDRESS, ""},
                {ids::IDC_PORT, "4000"}, {ids::IDC_BY_HOST_NAME, "Host Name"},
                {ids::IDC_BY_IP_ADDRESS, "IP Address"}, {ids::IDC_PLAYERS, ""},
                {ids::IDC_SEARCH_UNAVAILABLE,
                    "Automatic search is unavailable; type the address."}},
            {"Port Number:", "Players on this network:",
                "Automatic search is unavailable; type the address."},
            {ids::IDOK, ids::IDCANCEL, ids::IDC_ADDRESS, ids::IDC_PORT, ids::IDC_BY_HOST_NAME,
                ids::IDC_BY_IP_ADDRESS, ids::IDC_PLAYERS}},
        TemplateCase{"NetConfig", MakeNetConfig, "Network Config",
            {{ids::IDOK, "OK"}, {ids::IDCANCEL, "Cancel"}, {ids::IDC_HOST_NAME, "here"},
                {ids::IDC_IP_ADDRESS, "127.0.0.1"}, {ids::IDC_PORT, "4000"}},
            {"Host Name:", "IP Address:", "Port Number:"},
            {ids::IDOK, ids::IDCANCEL, ids::IDC_HOST_NAME, ids::IDC_IP_ADDRESS, ids::IDC_PORT}},
        TemplateCase{"MoveStep", MakeMoveStep, "Move Step",
            {{ids::IDOK, "OK"}, {ids::IDCANCEL, "Cancel"}, {ids::IDC_STEP, ""}}, {"Enter step:"},
            {ids::IDOK, ids::IDCANCEL, ids::IDC_STEP}},
        TemplateCase{"ComputerGame", MakeComputerGame, "Play Against the Computer",
            {{ids::IDC_SIDE_RED, "&Red"}, {ids::IDC_SIDE_BLACK, "&Black"},
                {ids::IDC_LEVEL, "&1 Beginner"}, {ids::IDC_LEVEL + 1, "&2 Casual"},
                {ids::IDC_LEVEL + 2, "&3 Amateur"}, {ids::IDC_LEVEL + 3, "&4 Club Player"},
                {ids::IDC_LEVEL + 4, "&5 Expert"}, {ids::IDC_LEVEL + 5, "&6 Master"},
                {ids::IDOK, "OK"}, {ids::IDCANCEL, "Cancel"}},
            {},
            {ids::IDC_SIDE_RED, ids::IDC_SIDE_BLACK, ids::IDC_LEVEL, ids::IDC_LEVEL + 1,
                ids::IDC_LEVEL + 2, ids::IDC_LEVEL + 3, ids::IDC_LEVEL + 4, ids::IDC_LEVEL + 5,
                ids::IDOK, ids::IDCANCEL}}),
    [](const auto& row) { return std::string(row.param.name); });

// The ways a dialog can end without OK.
enum class Dismissal
{
    Escape,
    CloseBox,
    CancelButton,
    // The step returns with the dialog still open, and the run is expected to end as Cancel all
    // the same.
    NoButton
};

struct CancelCase
{
    const char* name;
    DialogFactory make;
    Dismissal how;
};

class DialogCancel : public ::testing::TestWithParam<CancelCase>
{
};

TEST_P(DialogCancel, EndsWithCancel)
{
    const CancelCase& c = GetParam();
    std::unique_ptr<CDialog> pDlg = c.make();
    const int nResult = RunModal(*pDlg, [&](CDialog& dlg) {
        switch (c.how) {
        case Dismissal::Escape:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case Dismissal::CloseBox:
            dlg.close();
            break;
        case Dismissal::CancelButton:
            ClickButton(dlg, ids::IDCANCEL);
            break;
        case Dismissal::NoButton:
            // Not used in this table: the dialog would still be visible and the check below would
            // fail.
            break;
        }
        // The dialog is already hidden while the step is still running; the result comes later,
        // when DoModal returns.
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(nResult, ids::IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogCancel,
    ::testing::Values(CancelCase{"NewGameEscape", MakeNewGame, Dismissal::Escape},
        CancelCase{"NewGameCloseBox", MakeNewGame, Dismissal::CloseBox},
        CancelCase{"ConnectEscape", MakeConnect, Dismissal::Escape},
        CancelCase{"ConnectCancel", MakeConnect, Dismissal::CancelButton},
        CancelCase{"NetConfigCloseBox", MakeNetConfig, Dismissal::CloseBox},
        CancelCase{"NetConfigCancel", MakeNetConfig, Dismissal::CancelButton},
        CancelCase{"MoveStepEscape", MakeMoveStep, Dismissal::Escape},
        CancelCase{"MoveStepCancel", MakeMoveStep, Dismissal::CancelButton}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NewGameDlg, OpensOnLocalPlayWithTheNetworkPartGreyed)
{
    CNewGameDlg dlgNewGame;
    RunModal(dlgNewGame, [](CDialog& dlg) {
        EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_PLAY_LOCALLY)->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(dlg, ids::IDC_PLAY_NETWORK)->isChecked());
        // The role has its default even while it is greyed, so choosing network play leaves no
        // moment without a role.
        EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_WAIT_CONNECTION)->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(dlg, ids::IDC_CONNECT_OTHER)->isChecked());
        for (int nId : {ids::IDC_GROUP_NETWORK, ids::IDC_WAIT_CONNECTION, ids::IDC_CONNECT_OTHER})
            EXPECT_FALSE(Control<QWidget>(dlg, nId)->isEnabled()) << nId;
        EXPECT_TRUE(Control<QPushButton>(dlg, ids::IDOK)->isDefault());
        EXPECT_EQ(dlg.findChild<QWidget*>(QString::number(ids::IDCANCEL)), nullptr);

        // The network part must follow each change of the choice at once and in both directions,
        // not just as the dialog opens.
        ClickButton(dlg, ids::IDC_PLAY_NETWORK);
        for (int nId : {ids::IDC_GROUP_NETWORK, ids::IDC_WAIT_CONNECTION, ids::IDC_CONNECT_OTHER})
            EXPECT_TRUE(Control<QWidget>(dlg, nId)->isEnabled()) << nId;
        ClickButton(dlg, ids::IDC_PLAY_LOCALLY);
        for (int nId : {ids::IDC_GROUP_NETWORK, ids::IDC_WAIT_CONNECTION, ids::IDC_CONNECT_OTHER})
            EXPECT_FALSE(Control<QWidget>(dlg, nId)->isEnabled()) << nId;
    });
}

// Buttons to check in a New Game dialog that has just opened, and the choice that must result.
struct ChoiceCase
{
    const char* name;
    // Checked in this order. The roles are greyed until network play is chosen, so a click on one
    // takes effect only after IDC_PLAY_NETWORK.
    std::vector<int> checks;
    // 1 for local play, 0 for play through the network.
    int bLocal;
    // 1 for waiting for a connection, 0 for connecting to the other player. It holds a value
    // during local play too.
    int bAcceptor;
};

class NewGameChoice : public ::testing::TestWithParam<std::tuple<Way, ChoiceCase>>
{
};

TEST_P(NewGameChoice, OkReturnsTheChoiceChecked)
{
    const auto& [way, c] = GetParam();
    CNewGameDlg dlgNewGame;
    const int nResult = RunModal(dlgNewGame, [&](CDialog& dlg) {
        for (int nId : c.checks)
            CheckButton(dlg, nId, way);
        // Each pair shows exactly the choice that its member holds, and the network part is
        // greyed exactly while local play is chosen.
        EXPECT_EQ(dlgNewGame.m_bLocal, c.bLocal);
        EXPECT_EQ(dlgNewGame.m_bAcceptor, c.bAcceptor);
        EXPECT_EQ(Control<QRadioButton>(dlg, ids::IDC_PLAY_LOCALLY)->isChecked(), c.bLocal == 1);
        EXPECT_EQ(Control<QRadioButton>(dlg, ids::IDC_PLAY_NETWORK)->isChecked(), c.bLocal == 0);
        EXPECT_EQ(
            Control<QRadioButton>(dlg, ids::IDC_WAIT_CONNECTION)->isChecked(), c.bAcceptor == 1);
        EXPECT_EQ(
            Control<QRadioButton>(dlg, ids::IDC_CONNECT_OTHER)->isChecked(), c.bAcceptor == 0);
        for (int nId : {ids::IDC_GROUP_NETWORK, ids::IDC_WAIT_CONNECTION, ids::IDC_CONNECT_OTHER})
            EXPECT_EQ(Control<QWidget>(dlg, nId)->isEnabled(), c.bLocal == 0) << nId;
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    // The members were right while the dialog was open; OK must not change them on its way out.
    EXPECT_EQ(dlgNewGame.m_bLocal, c.bLocal);
    EXPECT_EQ(dlgNewGame.m_bAcceptor, c.bAcceptor);
}

// Going back to local play greys the role but does not reset it: after network, connect and local,
// bLocal is 1 again while bAcceptor stays 0.
const ChoiceCase kChoices[] = {ChoiceCase{"Untouched", {}, 1, 1},
    ChoiceCase{"NetworkWaiting", {ids::IDC_PLAY_NETWORK}, 0, 1},
    ChoiceCase{"NetworkConnecting", {ids::IDC_PLAY_NETWORK, ids::IDC_CONNECT_OTHER}, 0, 0},
    ChoiceCase{"ConnectThenBackToLocal",
        {ids::IDC_PLAY_NETWORK, ids::IDC_CONNECT_OTHER, ids::IDC_PLAY_LOCALLY}, 1, 0},
    ChoiceCase{"ConnectThenWaitAgain",
        {ids::IDC_PLAY_NETWORK, ids::IDC_CONNECT_OTHER, ids::IDC_WAIT_CONNECTION}, 0, 1}};

// Joins the way and the row into one test name, such as ClickNetworkWaiting.
std::string ChoiceName(const ::testing::TestParamInfo<std::tuple<Way, ChoiceCase>>& info)
{
    return std::string(NameOf(std::get<0>(info.param))) + std::get<1>(info.param).name;
}

// Three ways times five rows. Mnemonic is left out because the texts of these buttons have no "&",
// and CheckButton would fail looking for one.
INSTANTIATE_TEST_SUITE_P(NewGameDlg, NewGameChoice,
    ::testing::Combine(::testing::Values(Way::Click, Way::SetChecked, Way::AccessibleToggle),
        ::testing::ValuesIn(kChoices)),
    ChoiceName);
// A greyed button takes neither a click nor a toggle (code may still check it).
INSTANTIATE_TEST_SUITE_P(NewGameDlgGreyed, NewGameChoice,
    ::testing::Combine(::testing::Values(Way::Click, Way::AccessibleToggle),
        ::testing::Values(ChoiceCase{"GreyedRoleTakesNothing", {ids::IDC_CONNECT_OTHER}, 1, 1})),
    ChoiceName);

TEST(ConnectDlg, ReturnsAddressKindAndPortAndOpensAfreshEachTime)
{
    // The second opening must show the defaults again, not the host name and port that the first
    // one returned.
    for (int nOpening = 0; nOpening < 2; ++nOpening) {
        SCOPED_TRACE(nOpening);
        CConnectDlg dlgConnect;
        const int nResult = RunModal(dlgConnect, [](CDialog& dlg) {
            EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_BY_IP_ADDRESS)->isChecked());
            EXPECT_FALSE(Control<QRadioButton>(dlg, ids::IDC_BY_HOST_NAME)->isChecked());
            EXPECT_EQ(Text(dlg, ids::IDC_ADDRESS), "");
            EXPECT_EQ(Text(dlg, ids::IDC_PORT), "4000");
            ClickButton(dlg, ids::IDC_BY_HOST_NAME);
            EXPECT_FALSE(Control<QRadioButton>(dlg, ids::IDC_BY_IP_ADDRESS)->isChecked());
            Type(dlg, ids::IDC_ADDRESS, "partner.example");
            Type(dlg, ids::IDC_PORT, "4123");
            ClickButton(dlg, ids::IDOK);
        });
        EXPECT_EQ(nResult, ids::IDOK);
        EXPECT_EQ(dlgConnect.m_bByIPAddress, 0);
        EXPECT_EQ(dlgConnect.m_strAddress.toStdString(), "partner.example");
        EXPECT_EQ(dlgConnect.m_nPort, 4123);
    }
    // Going to the host name and back must return the kind to 1, with the port field left at its
    // default.
    CConnectDlg dlgConnect;
    RunModal(dlgConnect, [](CDialog& dlg) {
        ClickButton(dlg, ids::IDC_BY_HOST_NAME);
        ClickButton(dlg, ids::IDC_BY_IP_ADDRESS);
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(dlgConnect.m_bByIPAddress, 1);
    EXPECT_EQ(dlgConnect.m_nPort, 4000);
}

class ConnectAddressKind : public ::testing::TestWithParam<Way>
{
};

TEST_P(ConnectAddressKind, FollowsTheCheckedButton)
{
    // The dialog opens on the IP address, so the first list makes one change and the second makes
    // it and takes it back. The last button checked decides: 0 for the first list, 1 for the
    // second.
    for (const std::vector<int>& checks : {std::vector<int>{ids::IDC_BY_HOST_NAME},
             std::vector<int>{ids::IDC_BY_HOST_NAME, ids::IDC_BY_IP_ADDRESS}}) {
        SCOPED_TRACE(checks.size());
        CConnectDlg dlgConnect;
        RunModal(dlgConnect, [&](CDialog& dlg) {
            for (int nId : checks)
                CheckButton(dlg, nId, GetParam());
            ClickButton(dlg, ids::IDOK);
        });
        EXPECT_EQ(dlgConnect.m_bByIPAddress, checks.back() == ids::IDC_BY_IP_ADDRESS ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ConnectDlg, ConnectAddressKind,
    ::testing::Values(Way::Click, Way::SetChecked, Way::AccessibleToggle),
    [](const auto& row) { return std::string(NameOf(row.param)); });

// Tab enters a pair of radio buttons at its checked one, however it was checked; Space there
// changes nothing, and the arrow keys move the check within the pair.
TEST(ConnectDlg, TabLandsOnTheCheckedAddressKind)
{
    CConnectDlg dlgConnect;
    RunModal(dlgConnect, [](CDialog& dlg) {
        Activate(dlg);
        // The port field comes right before the pair in the focus chain, so one Tab shows which of
        // the two buttons is the stop.
        Control<QLineEdit>(dlg, ids::IDC_PORT)->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), ids::IDC_BY_IP_ADDRESS);
        Press(Qt::Key_Space);
        EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_BY_IP_ADDRESS)->isChecked());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedId(), ids::IDC_PORT);

        // The toggle checks the button but leaves the focus in the port field, so the next Tab
        // again enters the pair from outside.
        CheckButton(dlg, ids::IDC_BY_HOST_NAME, Way::AccessibleToggle);
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), ids::IDC_BY_HOST_NAME);
        Press(Qt::Key_Up); // "IP Address" is above "Host Name"
        EXPECT_EQ(FocusedId(), ids::IDC_BY_IP_ADDRESS);
        EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_BY_IP_ADDRESS)->isChecked());
        // The empty players list follows the pair in the focus chain, yet Tab is expected to pass
        // it and come round to OK.
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), ids::IDOK);
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(dlgConnect.m_bByIPAddress, 1);
}

TEST(NewGameDlg, TabLandsOnTheCheckedChoices)
{
    CNewGameDlg dlgNewGame;
    RunModal(dlgNewGame, [](CDialog& dlg) {
        Activate(dlg);
        Control<QWidget>(dlg, ids::IDOK)->setFocus(Qt::MouseFocusReason);
        // The greyed role is skipped.
        for (int nId : {ids::IDC_PLAY_LOCALLY, ids::IDOK}) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusedId(), nId);
        }
        // Network play comes first because it ungreys the roles; a toggle on a greyed button would
        // be without effect.
        CheckButton(dlg, ids::IDC_PLAY_NETWORK, Way::AccessibleToggle);
        CheckButton(dlg, ids::IDC_CONNECT_OTHER, Way::AccessibleToggle);
        for (int nId : {ids::IDC_PLAY_NETWORK, ids::IDC_CONNECT_OTHER, ids::IDOK}) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusedId(), nId);
        }
        // The loop above ended on OK, so going backwards meets the same two stops in reverse.
        for (int nId : {ids::IDC_CONNECT_OTHER, ids::IDC_PLAY_NETWORK}) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(FocusedId(), nId);
        }
    });
}

// A port text and its outcome: with a null szRefusal it is accepted and nPort counts, otherwise
// nPort is unused.
struct PortCase
{
    const char* name;
    const char* szTyped;
    int nPort; // the port returned, when accepted
    const char* szRefusal; // the message shown, when refused
};

class ConnectPort : public ::testing::TestWithParam<PortCase>
{
};

TEST_P(ConnectPort, AcceptsOnlyAPortNumber)
{
    const PortCase& c = GetParam();
    // Takes the place of the real message box, which would wait for a user, and records each
    // message. It must exist before OK is clicked.
    CFakeMessageBox box;
    CConnectDlg dlgConnect;
    const int nResult = RunModal(dlgConnect, [&](CDialog& dlg) {
        Type(dlg, ids::IDC_PORT, QString::fromUtf8(c.szTyped));
        ClickButton(dlg, ids::IDOK);
        if (!c.szRefusal)
            return;
        // A failure here leaves the step with the dialog open, so the run ends as Cancel and the
        // result check below fails as well.
        ASSERT_EQ(box.m_shown.size(), 1u);
        EXPECT_EQ(box.m_shown[0].strText, c.szRefusal);
        EXPECT_TRUE(dlg.isVisible());
        QLineEdit* pPort = Control<QLineEdit>(dlg, ids::IDC_PORT);
        // The dialog's own focus widget is asked, not the application's, so this holds even though
        // the test does not activate the window.
        EXPECT_EQ(dlg.focusWidget(), pPort);
        // The refused text is selected as a whole, so the user's next typing replaces it.
        EXPECT_EQ(pPort->selectedText(), pPort->text());
        // A refused text must not reach the member, which still holds the default.
        EXPECT_EQ(dlgConnect.m_nPort, 4000);
        // 4001 differs from the default 4000, so finding it afterwards shows that the second OK
        // really read the field.
        Type(dlg, ids::IDC_PORT, "4001");
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgConnect.m_nPort, c.szRefusal ? 4001 : c.nPort);
    EXPECT_EQ(box.m_shown.size(), c.szRefusal ? 1u : 0u);
}

constexpr const char* szNotInteger = "Please enter an integer.";
constexpr const char* szOutOfRange = "Please enter an integer between 1 and 65535.";

// A text that is no plain decimal integer gets the first message; a whole number outside 1 to
// 65535 gets the second, even one with more digits than an int can hold. So "-" is not an integer,
// while "-4000" is one out of range. Blanks around the number, a plus sign and leading zeros are
// accepted: "0080" gives 80.
INSTANTIATE_TEST_SUITE_P(ConnectDlg, ConnectPort,
    ::testing::Values(PortCase{"Plain", "4000", 4000, nullptr},
        PortCase{"SurroundingBlanks", " 4100 ", 4100, nullptr},
        PortCase{"PlusSign", "+4200", 4200, nullptr}, PortCase{"LeadingZeros", "0080", 80, nullptr},
        PortCase{"Lowest", "1", 1, nullptr}, PortCase{"Highest", "65535", 65535, nullptr},
        PortCase{"Letters", "abc", 0, szNotInteger},
        PortCase{"TrailingLetter", "40a", 0, szNotInteger}, PortCase{"Empty", "", 0, szNotInteger},
        PortCase{"Blanks", "   ", 0, szNotInteger}, PortCase{"SignOnly", "-", 0, szNotInteger},
        PortCase{"Decimal", "4.5", 0, szNotInteger},
        PortCase{"Hexadecimal", "0x10", 0, szNotInteger},
        PortCase{"InnerBlank", "40 00", 0, szNotInteger},
        PortCase{"OtherScriptDigits", "\u0664\u0660\u0660\u0660", 0, szNotInteger},
        PortCase{"Zero", "0", 0, szOutOfRange}, PortCase{"Negative", "-4000", 0, szOutOfRange},
        PortCase{"AbovePorts", "65536", 0, szOutOfRange},
        PortCase{"AboveAnyInt", "99999999999999999999999", 0, szOutOfRange}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NetConfigDlg, ShowsTheValuesReadOnly)
{
    // Port 0 is shown as it is here, although the Connect dialog refuses it as input.
    CNetConfigDlg dlgConfig("here.example", "127.0.0.1", 0);
    const int nResult = RunModal(dlgConfig, [](CDialog& dlg) {
        const std::vector<std::pair<int, std::string>> fields
            = {{ids::IDC_HOST_NAME, "here.example"}, {ids::IDC_IP_ADDRESS, "127.0.0.1"},
                {ids::IDC_PORT, "0"}};
        for (const auto& [nId, strShown] : fields) {
            SCOPED_TRACE(nId);
            QLineEdit* pEdit = Control<QLineEdit>(dlg, nId);
            EXPECT_TRUE(pEdit->isReadOnly());
            // Both a deletion and an insertion are tried, since either alone could be blocked
            // while the other still changed the text.
            QTest::keyClick(pEdit, Qt::Key_Backspace);
            QTest::keyClicks(pEdit, "x");
            EXPECT_EQ(pEdit->text().toStdString(), strShown);
        }
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgConfig.m_nPort, 0);
}

// The colour a field's empty right end is painted in.
QColor FieldBackground(CDialog& dlg, int nId)
{
    QLineEdit* pEdit = Control<QLineEdit>(dlg, nId);
    const QImage image = pEdit->grab().toImage();
    // Six pixels in from the right edge, at half height: inside the frame and clear of the text,
    // as long as the text is short.
    return image.pixelColor(image.width() - 6, image.height() / 2);
}

TEST(NetConfigDlg, FieldsLookReadOnlyUnlikeEditableOnes)
{
    // One-character values keep the sampled pixel free of letters.
    CNetConfigDlg dlgConfig("h", "1", 4);
    RunModal(dlgConfig, [](CDialog& dlg) {
        for (int nId : {ids::IDC_HOST_NAME, ids::IDC_IP_ADDRESS, ids::IDC_PORT}) {
            SCOPED_TRACE(nId);
            EXPECT_EQ(FieldBackground(dlg, nId), dlg.palette().color(QPalette::Window));
        }
    });
    // The counterpart: an editable field is painted in the Base colour. The check that this
    // differs from the Window colour keeps the first half meaningful, as in a theme where both
    // were equal it would pass for any field.
    CConnectDlg dlgConnect;
    RunModal(dlgConnect, [](CDialog& dlg) {
        EXPECT_NE(FieldBackground(dlg, ids::IDC_ADDRESS), dlg.palette().color(QPalette::Window));
        EXPECT_EQ(FieldBackground(dlg, ids::IDC_ADDRESS), dlg.palette().color(QPalette::Base));
    });
}

// The player who opens Move Step types the move at once and presses Enter.
TEST(MoveStepDlg, OpensWithTheFocusInTheField)
{
    CMoveStepDlg dlgStep;
    const int nResult = RunModal(dlgStep, [](CDialog& dlg) {
        Activate(dlg);
        EXPECT_EQ(FocusedId(), ids::IDC_STEP);
        // The keys are sent to no particular widget, so they reach the field only if the dialog
        // opened with the focus there.
        QTest::keyClicks(static_cast<QWidget*>(nullptr), "r(1,0)(2,2)");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgStep.m_strStep.toStdString(), "r(1,0)(2,2)");
}

TEST(MoveStepDlg, ReturnsTheTypedTextUnchecked)
{
    // The dialog hands back whatever was typed, even an empty text; judging it is left to the
    // caller, so none of these may be refused or trimmed.
    const std::vector<const char*> steps = {"r(1,0)(2,2).", "not a move", ""};
    for (const char* szStep : steps) {
        SCOPED_TRACE(szStep);
        CMoveStepDlg dlgStep;
        const int nResult = RunModal(dlgStep, [&](CDialog& dlg) {
            EXPECT_EQ(Text(dlg, ids::IDC_STEP), "");
            Type(dlg, ids::IDC_STEP, szStep);
            QTest::keyClick(Control<QLineEdit>(dlg, ids::IDC_STEP), Qt::Key_Return);
        });
        EXPECT_EQ(nResult, ids::IDOK);
        EXPECT_EQ(dlgStep.m_strStep.toStdString(), szStep);
    }
}

// OK takes the typed text from the field once, then ends the dialog.
TEST(MoveStepDlg, ReadsTheFieldOnceOnOk)
{
    // Counts the exchanges on their way through to the real dialog, so its behaviour stays the
    // same.
    class CCountingMoveStepDlg final : public CMoveStepDlg
    {
    public:
        int m_nReads = 0;

    protected:
        bool DoDataExchange(bool bSaveAndValidate) override
        {
            // Only the direction from the controls to the members is counted; filling the controls
            // passes false and adds nothing.
            m_nReads += bSaveAndValidate ? 1 : 0;
            return CMoveStepDlg::DoDataExchange(bSaveAndValidate);
        }
    };
    CCountingMoveStepDlg dlgStep;
    const int nResult = RunModal(dlgStep, [](CDialog& dlg) {
        Type(dlg, ids::IDC_STEP, "r(1,0)(2,2)");
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgStep.m_strStep.toStdString(), "r(1,0)(2,2)");
    // 0 would mean that the text came some other way, 2 that OK ran the exchange twice.
    EXPECT_EQ(dlgStep.m_nReads, 1);
}

// The computer game's settings as a test begins: none, or those given.
class ComputerGameTest : public ::testing::Test
{
protected:
    // Clears before each test rather than after it, so that values left by an aborted run do no
    // harm either.
    ComputerGameTest() { QSettings().clear(); }

    // Takes QVariant rather than text, so any type that the settings can hold may be stored.
    static void Store(const QVariant& side, const QVariant& level)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Computer/Side"), side);
        settings.setValue(QStringLiteral("Computer/Level"), level);
    }
    // Reads through a new QSettings object; a key that is not there gives an empty string.
    static std::string Stored(const char* szKey)
    {
        return QSettings()
            .value(QStringLiteral("Computer/") + QLatin1String(szKey))
            .toString()
            .toStdString();
    }
};

// The side and the level the open dialog shows checked, each exactly once.
void ExpectShown(CDialog& dlg, int bPlayerRed, int nLevel)
{
    EXPECT_EQ(Control<QRadioButton>(dlg, ids::IDC_SIDE_RED)->isChecked(), bPlayerRed == 1);
    EXPECT_EQ(Control<QRadioButton>(dlg, ids::IDC_SIDE_BLACK)->isChecked(), bPlayerRed == 0);
    // Looking at each level, not just the expected one, also catches a second button left checked.
    for (int i = 0; i < static_cast<int>(kEngineLevels.size()); ++i)
        EXPECT_EQ(Control<QRadioButton>(dlg, ids::IDC_LEVEL + i)->isChecked(), i == nLevel) << i;
}

class ComputerGameChoice : public ComputerGameTest,
                           public ::testing::WithParamInterface<std::tuple<Way, bool, int>>
{
};

// Every side and level, chosen through the real buttons from a remembered choice that differs
// in both, comes back from OK, is stored, and is what the next opening offers.
TEST_P(ComputerGameChoice, OkReturnsRemembersAndOffersTheChoice)
{
    const auto& [way, bRed, nLevel] = GetParam();
    // With six levels, a shift by three always lands on a different one: 0 gives 3 and 5 gives 2.
    // A list of three levels would make it the same level and the test would prove nothing.
    const int nOtherLevel = (nLevel + 3) % static_cast<int>(kEngineLevels.size());
    Store(QLatin1String(bRed ? "Black" : "Red"), QLatin1String(kEngineLevels[nOtherLevel].szName));
    CComputerGameDlg dlgComputer;
    // The constructor has already read the settings; the dialog need not be open for its members
    // to hold the remembered choice.
    EXPECT_EQ(dlgComputer.m_bPlayerRed, bRed ? 0 : 1);
    EXPECT_EQ(dlgComputer.m_nLevel, nOtherLevel);
    const int nResult = RunModal(dlgComputer, [&](CDialog& dlg) {
        ExpectShown(dlg, bRed ? 0 : 1, nOtherLevel);
        CheckButton(dlg, bRed ? ids::IDC_SIDE_RED : ids::IDC_SIDE_BLACK, way);
        CheckButton(dlg, ids::IDC_LEVEL + nLevel, way);
        ExpectShown(dlg, bRed ? 1 : 0, nLevel);
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgComputer.m_bPlayerRed, bRed ? 1 : 0);
    EXPECT_EQ(dlgComputer.m_nLevel, nLevel);
    EXPECT_EQ(Stored("Side"), bRed ? "Red" : "Black");
    EXPECT_EQ(Stored("Level"), kEngineLevels[nLevel].szName);

    // A new object can know the choice from the settings alone, so this covers the way from
    // storing to offering.
    CComputerGameDlg dlgAgain;
    EXPECT_EQ(dlgAgain.m_bPlayerRed, bRed ? 1 : 0);
    EXPECT_EQ(dlgAgain.m_nLevel, nLevel);
    RunModal(dlgAgain, [&](CDialog& dlg) { ExpectShown(dlg, bRed ? 1 : 0, nLevel); });
}

// Three ways, two sides and six levels make 36 tests. The names are built from the level names,
// and the space in "Club Player" has to go because googletest does not allow it.
INSTANTIATE_TEST_SUITE_P(ComputerGameDlg, ComputerGameChoice,
    ::testing::Combine(::testing::Values(Way::Click, Way::AccessibleToggle, Way::Mnemonic),
        ::testing::Bool(), ::testing::Range(0, static_cast<int>(kEngineLevels.size()))),
    [](const auto& row) {
        std::string strName = std::string(NameOf(std::get<0>(row.param)))
            + (std::get<1>(row.param) ? "Red" : "Black")
            + kEngineLevels[std::get<2>(row.param)].szName;
        std::erase(strName, ' ');
        return strName;
    });

class ComputerGameCancel : public ComputerGameTest, public ::testing::WithParamInterface<Dismissal>
{
};

TEST_P(ComputerGameCancel, ChangesNothing)
{
    // Expert is level 4, counted from 0. The step then picks Red and level 0, so both settings
    // differ from the stored ones when the dialog is dismissed.
    Store(QStringLiteral("Black"), QStringLiteral("Expert"));
    CComputerGameDlg dlgComputer;
    const int nResult = RunModal(dlgComputer, [](CDialog& dlg) {
        ClickButton(dlg, ids::IDC_SIDE_RED);
        ClickButton(dlg, ids::IDC_LEVEL);
        switch (GetParam()) {
        case Dismissal::Escape:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case Dismissal::CloseBox:
            dlg.close();
            break;
        case Dismissal::CancelButton:
            ClickButton(dlg, ids::IDCANCEL);
            break;
        case Dismissal::NoButton:
            break;
        }
    });
    EXPECT_EQ(nResult, ids::IDCANCEL);
    // The buttons had moved, but after Cancel the members must still hold the remembered choice,
    // and so must the settings and the next dialog.
    EXPECT_EQ(dlgComputer.m_bPlayerRed, 0);
    EXPECT_EQ(dlgComputer.m_nLevel, 4);
    EXPECT_EQ(Stored("Side"), "Black");
    EXPECT_EQ(Stored("Level"), "Expert");
    CComputerGameDlg dlgAgain;
    RunModal(dlgAgain, [](CDialog& dlg) { ExpectShown(dlg, 0, 4); });
}

INSTANTIATE_TEST_SUITE_P(ComputerGameDlg, ComputerGameCancel,
    ::testing::Values(
        Dismissal::Escape, Dismissal::CloseBox, Dismissal::CancelButton, Dismissal::NoButton),
    [](const auto& row) {
        switch (row.param) {
        case Dismissal::Escape:
            return "Escape";
        case Dismissal::CloseBox:
            return "CloseBox";
        case Dismissal::CancelButton:
            return "CancelButton";
        case Dismissal::NoButton:
            return "NoButton";
        }
        return "?";
    });

// What the settings hold before the dialog is made, and what it must offer.
struct StoredCase
{
    const char* name;
    QVariant side; // null: nothing stored
    QVariant level;
    int bPlayerRed; // offered
    int nLevel;
};

class ComputerGameStored : public ComputerGameTest, public ::testing::WithParamInterface<StoredCase>
{
};

// Whatever the settings hold, the dialog opens on a side and a level: what was stored where it
// names one, else Red and the weakest level; OK then stores names it can read.
TEST_P(ComputerGameStored, OffersWhatItCanReadElseTheDefaults)
{
    const StoredCase& c = GetParam();
    QSettings settings;
    // A null value leaves the key out altogether, which is a different case from storing an empty
    // text.
    if (!c.side.isNull())
        settings.setValue(QStringLiteral("Computer/Side"), c.side);
    if (!c.level.isNull())
        settings.setValue(QStringLiteral("Computer/Level"), c.level);
    // Writes the values out to the settings store before the dialog is constructed and reads them.
    settings.sync();
    CComputerGameDlg dlgComputer;
    const int nResult = RunModal(dlgComputer, [&](CDialog& dlg) {
        ExpectShown(dlg, c.bPlayerRed, c.nLevel);
        ClickButton(dlg, ids::IDOK);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgComputer.m_bPlayerRed, c.bPlayerRed);
    EXPECT_EQ(dlgComputer.m_nLevel, c.nLevel);
    // OK replaces unreadable values with proper names, even when the user touched nothing.
    EXPECT_EQ(Stored("Side"), c.bPlayerRed ? "Red" : "Black");
    EXPECT_EQ(Stored("Level"), kEngineLevels[c.nLevel].szName);
}

// Names must match exactly: "master", "Expert " with its blank and the number 3 all fall back to
// level 0, and "BLACK" falls back to Red. The two keys are judged separately, so an unknown side
// still leaves "Amateur" at level 2.
INSTANTIATE_TEST_SUITE_P(ComputerGameDlg, ComputerGameStored,
    ::testing::Values(StoredCase{"NothingStored", {}, {}, 1, 0},
        StoredCase{"OnlyTheSide", QStringLiteral("Black"), {}, 0, 0},
        StoredCase{"OnlyTheLevel", {}, QStringLiteral("Master"), 1, 5},
        StoredCase{"UnknownSide", QStringLiteral("Purple"), QStringLiteral("Amateur"), 1, 2},
        StoredCase{"UnknownLevel", QStringLiteral("Black"), QStringLiteral("Grandmaster"), 0, 0},
        StoredCase{"LevelInOtherCase", QStringLiteral("Black"), QStringLiteral("master"), 0, 0},
        StoredCase{"SideInOtherCase", QStringLiteral("BLACK"), QStringLiteral("Casual"), 1, 1},
        StoredCase{"LevelWithBlank", QStringLiteral("Black"), QStringLiteral("Expert "), 0, 0},
        StoredCase{"LevelByNumber", QStringLiteral("Black"), 3, 0, 0},
        StoredCase{"Empty", QString(), QString(), 1, 0},
        StoredCase{"Bytes", QByteArray("\xff\x00\x01 Black", 9), QByteArray("\x80\xfe", 2), 1, 0},
        StoredCase{"Lists", QStringList{QStringLiteral("Black"), QStringLiteral("Red")},
            QStringList{QStringLiteral("Master"), QStringLiteral("Expert")}, 1, 0},
        StoredCase{"Long", QString(100000, u'B'), QString(100000, u'M'), 1, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// By keyboard alone: the focus starts on the checked side, Tab goes on to the checked level and
// then to OK; the arrow keys move each check, and Enter answers OK.
TEST_F(ComputerGameTest, KeyboardReachesEveryChoice)
{
    Store(QStringLiteral("Red"), QStringLiteral("Amateur"));
    CComputerGameDlg dlgComputer;
    const int nResult = RunModal(dlgComputer, [](CDialog& dlg) {
        Activate(dlg);
        EXPECT_EQ(FocusedId(), ids::IDC_SIDE_RED);
        // An arrow key moves the focus and the check together, so the side is now Black without
        // Space being pressed.
        Press(Qt::Key_Right);
        EXPECT_EQ(FocusedId(), ids::IDC_SIDE_BLACK);
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), ids::IDC_LEVEL + 2);
        Press(Qt::Key_Down);
        EXPECT_EQ(FocusedId(), ids::IDC_LEVEL + 3);
        ExpectShown(dlg, 0, 3);
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedId(), ids::IDOK);
        // Going back from OK must land on the level just chosen, not on the last button of the
        // group.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedId(), ids::IDC_LEVEL + 3);
        // The focus is on a radio button here, so Enter has to reach OK as the default button.
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgComputer.m_bPlayerRed, 0);
    EXPECT_EQ(dlgComputer.m_nLevel, 3);
}

// The level is remembered by its own name, not by the words it is shown in: chosen in one
// language it comes back in another.
TEST_F(ComputerGameTest, RemembersTheLevelWhateverTheLanguage)
{
    // Stands in for another language by putting the level names in capitals.
    class CLoudTranslator final : public QTranslator
    {
    public:
        QString translate(
            const char* szContext, const char* szSource, const char*, int) const override
        {
            // A null string means that there is no translation, so texts of other contexts stay as
            // they are in the source.
            return qstrcmp(szContext, "EngineLevel") == 0 ? QString::fromLatin1(szSource).toUpper()
                                                          : QString();
        }
        // The base class calls itself empty while it has no messages loaded; this one makes its
        // texts in code and must say that it has some.
        bool isEmpty() const override { return false; }
    };
    {
        // Declared before the dialog so that it outlives it, and installed first so that the
        // dialog builds its buttons with the changed names.
        CLoudTranslator translator;
        QCoreApplication::installTranslator(&translator);
        CComputerGameDlg dlgComputer;
        RunModal(dlgComputer, [](CDialog& dlg) {
            EXPECT_EQ(TextOf(Control<QWidget>(dlg, ids::IDC_LEVEL + 3)), "&4 CLUB PLAYER");
            ClickButton(dlg, ids::IDC_LEVEL + 3);
            ClickButton(dlg, ids::IDOK);
        });
        QCoreApplication::removeTranslator(&translator);
    }
    // The settings hold the untranslated name, which the next dialog can find in any language. Had
    // "CLUB PLAYER" been stored, the exact match would fail and the level would fall back to 0.
    EXPECT_EQ(Stored("Level"), "Club Player");
    CComputerGameDlg dlgAgain;
    RunModal(dlgAgain, [](CDialog& dlg) {
        EXPECT_EQ(TextOf(Control<QWidget>(dlg, ids::IDC_LEVEL + 3)), "&4 Club Player");
        ExpectShown(dlg, 1, 3);
    });
}

// A level set by the caller beyond the list is shown as the nearest one, never read past it.
TEST_F(ComputerGameTest, LevelSetOutsideTheListIsBroughtInside)
{
    for (const auto& [nSet, nShown] : {std::pair{-1, 0}, {99, 5}}) {
        SCOPED_TRACE(nSet);
        CComputerGameDlg dlgComputer;
        // Set after the constructor has read the settings and before the dialog opens, so it
        // overrides the level stored by the previous pass.
        dlgComputer.m_nLevel = nSet;
        RunModal(dlgComputer, [nShown = nShown](CDialog& dlg) {
            ExpectShown(dlg, 1, nShown);
            ClickButton(dlg, ids::IDOK);
        });
        // OK returns the level that was shown, so the caller gets back an index within the list:
        // -1 becomes 0 and 99 becomes 5.
        EXPECT_EQ(dlgComputer.m_nLevel, nShown);
    }
}

} // namespace
