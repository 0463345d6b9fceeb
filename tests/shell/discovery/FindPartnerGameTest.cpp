// Two copies of the program find each other between the two machines of tools/avahi-sandbox:
// the waiting one on machine a announces itself through a's daemon, the other one's Connect to
// lists it through b's, and a choice in that list starts the game. Both copies live in this
// process, in a's network; each reaches its own machine's bus.
#include "platform/DiscoveryModule.h"
#include "platform/HostIdentity.h"
#include "tests/session/NetTestSupport.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/QStringPrinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kPort = 4321; // machine a's own network: nothing else listens there

void ChooseMenuItem(CMainFrame& frame, int nId)
{
    QAction* pItem = frame.MenuAction(nId);
    ASSERT_TRUE(pItem);
    OpenMenuOf(frame, pItem)->hide();
    ASSERT_TRUE(pItem->isEnabled());
    pItem->trigger();
}

class FindPartnerGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString strWhy = sandbox::UnavailableReason(); !strWhy.isEmpty())
            GTEST_SKIP() << "needs the two machines of tools/avahi-sandbox: "
                         << strWhy.toStdString();
        m_pBrowser = Browse();
    }

    // A browser of machine b's, as another program there would look.
    std::unique_ptr<IPlayerBrowser> Browse()
    {
        const CSystemBusAt bus(sandbox::Bus('b'));
        return DiscoveryModule()->NewBrowser(m_browsed.BrowserEventsInto());
    }

    // The announcements b sees of a's waiting copy, as found and gone so far.
    int Seen() const
    {
        return static_cast<int>(std::ranges::count_if(
            m_browsed.found, [](const DiscoveredPlayer& p) { return p.nPort == kPort; }));
    }
    int Gone() const { return static_cast<int>(m_browsed.gone.size()); }

    void StartAcceptor()
    {
        m_script.m_steps.push_back(PlayNetwork(true));
        m_pAcceptor->InitInstance();
        ASSERT_EQ(m_pAcceptor->m_pDocument->GetIPAddress(), sandbox::Address('a'));
    }

    void StartConnector()
    {
        m_script.m_steps.push_back(PlayNetwork(false));
        m_pConnector->InitInstance();
    }

    // Connect to on the connector, whose dialog looks through machine b; `step` works it.
    void ConnectFromB(DialogStep step)
    {
        const CSystemBusAt bus(sandbox::Bus('b'));
        m_script.m_steps.push_back(std::move(step));
        ChooseMenuItem(*m_pConnector->m_pMainWnd, ids::ID_NETWORK_CONNECT);
    }

    QString Pane() const { return m_pAcceptor->m_pMainWnd->m_wndMessagePane->text(); }

    bool BothPlay() const
    {
        return m_pAcceptor->m_pDocument->GetGame() && m_pConnector->m_pDocument->GetGame();
    }

    CTestMachine m_machine;
    CFreshSettings m_freshSettings;
    CFakeMessageBox m_messages;
    CModalScript m_script;
    CScopedSeam<SetHostIdentityProvider> m_identity{[] {
        return HostIdentity{QStringLiteral("machine-a"), sandbox::Address('a')};
    }};
    CDiscoveryRecord m_browsed;
    std::unique_ptr<IPlayerBrowser> m_pBrowser;
    std::unique_ptr<CChessApp> m_pAcceptor = std::make_unique<CChessApp>(kPort);
    std::unique_ptr<CChessApp> m_pConnector = std::make_unique<CChessApp>(0);
};

// The list shows the waiting copy under the name its status bar gives; choosing it fills in
// a's address and port, a double-click connects, and the two play a game to its end. The
// announcement goes when the partner is accepted, comes back when the acceptor waits again,
// and goes when it chooses another game and when it quits.
TEST_F(FindPartnerGame, FoundChosenPlayedAndWithdrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartAcceptor());
    ASSERT_TRUE(ProcessEventsUntil([&] { return Seen() == 1; }));
    const QString strName = m_browsed.found.back().strName;
    EXPECT_EQ(m_browsed.found.back().strPlayer, LocalPlayerName());
    EXPECT_EQ(m_browsed.found.back().strAddress, sandbox::Address('a'));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Pane() != QStringLiteral("Ready"); }));
    EXPECT_EQ(Pane(),
        QStringLiteral("Waiting for a partner: others on this network can see this machine as "
                       "\"%1\".")
            .arg(strName));

    ASSERT_NO_FATAL_FAILURE(StartConnector());
    m_messages.m_answers.push_back(ids::IDYES);
    ConnectFromB([&](CDialog& dlg) {
        auto* pList = Control<QListWidget>(dlg, ids::IDC_PLAYERS);
        ASSERT_TRUE(ProcessEventsUntil([&] { return pList->count() == 1; }));
        EXPECT_EQ(pList->item(0)->text(), strName);
        pList->setCurrentRow(0);
        EXPECT_EQ(Control<QLineEdit>(dlg, ids::IDC_ADDRESS)->text(), sandbox::Address('a'));
        EXPECT_EQ(Control<QLineEdit>(dlg, ids::IDC_PORT)->text(), QString::number(kPort));
        Q_EMIT pList->itemDoubleClicked(pList->item(0));
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return BothPlay(); }));
    EXPECT_TRUE(ProcessEventsUntil([&] { return Gone() == 1; }));
    EXPECT_EQ(Pane(), QStringLiteral("Ready"));

    m_script.m_steps.push_back(Dismiss); // the New Game dialog after the winning move
    for (std::size_t i = 0; i < std::size(kRaid); ++i) {
        SCOPED_TRACE(i);
        CChessApp& mover = i % 2 == 0 ? *m_pAcceptor : *m_pConnector;
        CChessApp& partner = i % 2 == 0 ? *m_pConnector : *m_pAcceptor;
        const std::string strBefore = RedFrameBoard(*partner.m_pDocument);
        Drag(mover, kRaid[i]);
        if (i + 1 == std::size(kRaid))
            break;
        ASSERT_TRUE(
            ProcessEventsUntil([&] { return RedFrameBoard(*partner.m_pDocument) != strBefore; }));
    }
    ASSERT_TRUE(ProcessEventsUntil([&] {
        return !m_pAcceptor->m_pDocument->GetGame() && !m_pConnector->m_pDocument->GetGame();
    }));
    EXPECT_EQ(m_messages.ShownIds(),
        (std::vector<int>{
            ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK, ids::IDP_RED_WINS, ids::IDP_RED_WINS}));

    // Waiting again, seen again; another game at this board takes it back.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Seen() == 2; }));
    m_script.m_steps.push_back(PlayLocally());
    ChooseMenuItem(*m_pAcceptor->m_pMainWnd, ids::ID_FILE_NEW);
    EXPECT_TRUE(ProcessEventsUntil([&] { return Gone() == 2; }));

    // Waiting once more; quitting takes it back.
    m_messages.m_answers.push_back(ids::IDYES); // quit the game at this board
    m_script.m_steps.push_back(PlayNetwork(true));
    ChooseMenuItem(*m_pAcceptor->m_pMainWnd, ids::ID_FILE_NEW);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Seen() == 3; }));
    m_pAcceptor->m_pMainWnd->OnCommand(ids::ID_APP_EXIT);
    m_pAcceptor.reset();
    EXPECT_TRUE(ProcessEventsUntil([&] { return Gone() == 3; }));
}

// Machine b's daemon stops while Connect to is open: the list empties, the quiet line shows,
// no box opens, and the address typed by hand still connects.
TEST_F(FindPartnerGame, ADaemonThatStopsLeavesTheTypedAddress)
{
    ASSERT_NO_FATAL_FAILURE(StartAcceptor());
    ASSERT_NO_FATAL_FAILURE(StartConnector());
    ASSERT_TRUE(ProcessEventsUntil([&] { return Seen() == 1; }));
    m_messages.m_answers.push_back(ids::IDNO);
    ConnectFromB([&](CDialog& dlg) {
        auto* pList = Control<QListWidget>(dlg, ids::IDC_PLAYERS);
        ASSERT_TRUE(ProcessEventsUntil([&] { return pList->count() == 1; }));
        ASSERT_TRUE(sandbox::Tool({QStringLiteral("stop"), QStringLiteral("b")}));
        auto* pLine = Control<QLabel>(dlg, ids::IDC_SEARCH_UNAVAILABLE);
        EXPECT_TRUE(ProcessEventsUntil([&] { return pLine->isVisibleTo(&dlg); }));
        EXPECT_EQ(pList->count(), 0);
        EXPECT_TRUE(m_messages.m_shown.empty());
        SetFieldText(dlg, ids::IDC_ADDRESS, sandbox::Address('a'));
        SetFieldText(dlg, ids::IDC_PORT, QString::number(kPort));
        ClickOk(dlg);
    });
    EXPECT_TRUE(ProcessEventsUntil([&] { return BothPlay(); }));
    EXPECT_TRUE(sandbox::Tool({QStringLiteral("start"), QStringLiteral("b")}));
}

} // namespace
