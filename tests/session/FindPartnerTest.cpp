// Finding a partner on the local network as the document and Connect To use it, with a
// stand-in for the discovery module: what a waiting acceptor announces and when it takes it
// back, what Connect To lists and does with a choice, and a network game begun at once.
#include "NetTestSupport.h"
#include "platform/DiscoveryModule.h"
#include "platform/core/ResourceIds.h"
#include "session/ConnectDlg.h"
#include "tests/support/Controls.h"
#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using ::testing::ElementsAre;

namespace {

// Compared as a whole by the defaulted operator==, so one EXPECT_EQ checks address, port and
// player name together, also against the std::optional that holds the current announcement.
struct Announcement
{
    QString strAddress;
    int nPort = 0;
    QString strPlayer;
    bool operator==(const Announcement&) const = default;
};

// The local network as the stand-in module shows it: what is announced now, every
// announcement made, and the browsers looking.
class CStandInDiscovery final : public IDiscoveryModule
{
public:
    class CPublisher final : public IPlayerPublisher
    {
    public:
        // Registers by raw pointer so that Accept can reach it. The document owns the publisher,
        // so the network must outlive each one it hands out.
        CPublisher(CStandInDiscovery& network, PublisherEvents events)
            : m_network(network)
            , m_events(std::move(events))
        {
            m_network.m_publishers.push_back(this);
        }
        // Withdraws first, so destroying a live publisher also clears the current announcement.
        // Erasing the pointer keeps Accept from calling an object that is gone.
        ~CPublisher() override
        {
            Withdraw();
            std::erase(m_network.m_publishers, this);
        }
        // Replaces this publisher's earlier announcement, yet appends to the history on each call,
        // even for identical data. That is how a test can tell one announcement from two equal
        // ones.
        void Publish(const QString& strAddress, int nPort, const QString& strPlayer) override
        {
            Withdraw();
            m_network.m_current = Announcement{strAddress, nPort, strPlayer};
            m_network.m_history.push_back(*m_network.m_current);
            m_bLive = true;
        }
        void Withdraw() override
        {
            // The guard makes a second Withdraw, or one before any Publish, do nothing. An idle
            // publisher therefore cannot clear what another has announced in the shared slot.
            if (m_bLive)
                m_network.m_current.reset();
            m_bLive = false;
        }
        QString PublishedName() const override { return {}; }

        CStandInDiscovery& m_network;
        PublisherEvents m_events;
        // True from Publish until Withdraw; Accept passes over publishers where it is false.
        bool m_bLive = false;
    };

    class CBrowser final : public IPlayerBrowser
    {
    public:
        CBrowser(CStandInDiscovery& network, BrowserEvents events)
            : m_network(network)
            , m_events(std::move(events))
        {
            // One slot for the browser at work: tests call its events through this pointer, and
            // null tells them that no search is running.
            m_network.m_pBrowser = this;
        }
        ~CBrowser() override { m_network.m_pBrowser = nullptr; }

        CStandInDiscovery& m_network;
        BrowserEvents m_events;
    };

    // Ownership goes to the caller; the network keeps just the raw pointer that the constructor
    // stores and the destructor removes.
    std::unique_ptr<IPlayerPublisher> NewPublisher(PublisherEvents events) override
    {
        return std::make_unique<CPublisher>(*this, std::move(events));
    }
    std::unique_ptr<IPlayerBrowser> NewBrowser(BrowserEvents events) override
    {
        return std::make_unique<CBrowser>(*this, std::move(events));
    }

    // The network accepted the announcement now made under `strName`.
    void Accept(const QString& strName)
    {
        // Publish itself reports nothing back, so a test can look at the time between announcing
        // and acceptance. The callback runs inside this loop and must not create or destroy a
        // publisher, since that would change the vector being walked.
        for (CPublisher* pPublisher : m_publishers) {
            if (pPublisher->m_bLive)
                pPublisher->m_events.onPublished(strName);
        }
    }

    // Empty when nothing is announced. All publishers share it, so the latest Publish is what it
    // shows.
    std::optional<Announcement> m_current;
    // Grows with each Publish and is not shortened by Withdraw; a test that counts announcements
    // reads its size.
    std::vector<Announcement> m_history;
    std::vector<CPublisher*> m_publishers;
    CBrowser* m_pBrowser = nullptr;
};

// The same text goes into the first two fields, so the tests can use one string both as the text
// expected in the list and as the name passed to onRenamed and onGone.
DiscoveredPlayer Player(const char* szName, const char* szAddress, int nPort)
{
    return {QString::fromUtf8(szName), QString::fromUtf8(szName), QString::fromLatin1(szAddress),
        nPort, false};
}

// Two documents in one process, one waiting and one connecting, talk over loopback. Member order
// matters: the network and its seam are declared before the documents, so the documents are
// destroyed first and their publishers still find the network alive.
class FindPartnerTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // usable port.
        ASSERT_NE(m_nPort, 0);
        m_acceptor.SetView(&m_acceptorView);
        m_connector.SetView(&m_connectorView);
    }

    // Puts m_acceptor into the waiting role. The dialog's answer has to be queued before NewGame,
    // which opens the dialog and returns once the answer is used. A failed assertion here leaves
    // this helper, not the test that called it.
    void Wait()
    {
        m_dialogs.m_steps.push_back(PlayNetwork(true));
        m_acceptor.NewGame();
        ASSERT_EQ(m_acceptor.IsNetReady(), 1);
    }

    // The last text the acceptor's status bar was given.
    std::string AcceptorStatus() const
    {
        // Gives "" both when no text was ever set and when the last text was empty. A test that
        // must tell these apart looks at m_messages itself.
        return m_acceptorView.m_messages.empty() ? "" : m_acceptorView.m_messages.back();
    }

    // What m_acceptor should announce, built from the fixture's port and LocalPlayerName() so that
    // it holds on whatever machine the tests run.
    Announcement Waiting() const
    {
        return {QStringLiteral("127.0.0.1"), m_nPort, LocalPlayerName()};
    }

    CStandInDiscovery m_network;
    // In force for the whole test; tests that need another module, or none, put a second seam over
    // it in their own scope.
    CScopedSeam<SetDiscoveryModule> m_module{[this] { return &m_network; }};
    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
    // Declared before m_acceptor because members are initialised in declaration order and the
    // acceptor is constructed with this port.
    const int m_nPort = FreeLoopbackPort();
    CRecordingView m_acceptorView;
    CRecordingView m_connectorView;
    CChessDoc m_acceptor{m_nPort};
    CChessDoc m_connector{FreeLoopbackPort()};
};

// While the acceptor waits it is announced at the address and port it listens on, and the
// status bar says so once the network has it; whatever ends the wait takes both back.
TEST_F(FindPartnerTest, TheWaitIsAnnouncedUntilItEnds)
{
    struct Case
    {
        // Names the case in the trace; `end` is one way to finish the wait and gets the fixture as
        // its argument.
        const char* szWhat;
        std::function<void(FindPartnerTest&)> end;
    };
    const Case kCases[] = {
        {"a new game at one board",
            [](FindPartnerTest& t) {
                t.m_dialogs.m_steps.push_back(PlayLocally());
                t.m_acceptor.NewGame();
            }},
        {"the role of the one who connects",
            [](FindPartnerTest& t) {
                t.m_dialogs.m_steps.push_back(PlayNetwork(false));
                t.m_acceptor.NewGame();
            }},
        {"a partner accepted",
            [](FindPartnerTest& t) {
                t.m_dialogs.m_steps.push_back(PlayNetwork(false));
                t.m_connector.NewGame();
                // Answers the acceptor's question about sides. It is queued before OnConnectTo
                // because the game is already there when that call returns, with no event loop run
                // by the test in between.
                t.m_boxes.m_answers.push_back(ids::IDYES);
                t.m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), t.m_nPort));
                t.m_connector.OnConnectTo();
                ASSERT_TRUE(t.m_acceptor.GetGame());
            }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szWhat);
        Wait();
        // Announced already, while the status bar is still silent: the text has to wait for the
        // network's acceptance, which Accept delivers next.
        ASSERT_EQ(m_network.m_current, Waiting());
        EXPECT_EQ(AcceptorStatus(), "");
        m_network.Accept(QStringLiteral("Wang Wei@testhost"));
        EXPECT_EQ(AcceptorStatus(),
            "Waiting for a partner: others on this network can see this machine as "
            "\"Wang Wei@testhost\".");
        c.end(*this);
        // Both must be gone as soon as the ending call returns; no events are processed before
        // these checks.
        EXPECT_FALSE(m_network.m_current);
        EXPECT_EQ(AcceptorStatus(), "");
        m_connector.EndGame();
        m_acceptor.EndGame();
        // The condition is never true, so this runs the event loop for the full 50 ms and lets
        // what the closed connection left behind arrive before the next case waits again.
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(50));
        m_network.m_history.clear();
        // The next case expects an empty status before acceptance, so texts from this one must not
        // carry over.
        m_acceptorView.m_messages.clear();
    }
}

// After a game the acceptor waits again, and says so again; another set-up for the same wait
// is no second announcement.
TEST_F(FindPartnerTest, EachWaitIsAnnouncedOnce)
{
    Wait();
    Wait();
    EXPECT_EQ(m_network.m_history.size(), 1u);
    m_dialogs.m_steps.push_back(PlayNetwork(false));
    m_connector.NewGame();
    // No starts a game just as Yes does in the other tests; the answer settles the sides, not
    // whether to play.
    m_boxes.m_answers.push_back(ids::IDNO);
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    m_connector.OnConnectTo();
    ASSERT_TRUE(m_acceptor.GetGame());
    EXPECT_FALSE(m_network.m_current);
    m_connector.EndGame(); // the partner leaves; the acceptor waits again
    // Queued after EndGame because the acceptor learns of the departure from the event loop below,
    // and its message box opens there.
    m_boxes.m_answers.push_back(ids::IDOK);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !m_acceptor.GetGame(); }));
    EXPECT_EQ(m_network.m_current, Waiting());
    // One for the two calls of Wait at the top and one for the wait resumed after the game; had
    // the second Wait announced again, this would be 3.
    EXPECT_EQ(m_network.m_history.size(), 2u);
}

// Uses a document of its own because the fixture's live until after the test body. No EndGame is
// called, so destruction alone has to take the announcement back.
TEST_F(FindPartnerTest, TheProgramsEndTakesTheAnnouncementBack)
{
    auto pAcceptor = std::make_unique<CChessDoc>(FreeLoopbackPort());
    m_dialogs.m_steps.push_back(PlayNetwork(true));
    pAcceptor->NewGame();
    ASSERT_TRUE(m_network.m_current);
    pAcceptor.reset();
    EXPECT_FALSE(m_network.m_current);
}

// Nobody can see the wait: the status bar says nothing, and the game is found by address.
TEST_F(FindPartnerTest, WithoutTheModuleTheWaitIsNotAnnounced)
{
    // Covers the fixture's module with a provider that returns null, the case in which no module
    // is there to ask.
    const CScopedSeam<SetDiscoveryModule> noModule([]() -> IDiscoveryModule* { return nullptr; });
    Wait();
    // Checks the list and not AcceptorStatus(), which would also give "" if an empty text had been
    // set.
    EXPECT_TRUE(m_acceptorView.m_messages.empty());
    m_dialogs.m_steps.push_back(PlayNetwork(false));
    m_connector.NewGame();
    m_boxes.m_answers.push_back(ids::IDYES);
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
    m_connector.OnConnectTo();
    EXPECT_TRUE(m_acceptor.GetGame() && m_connector.GetGame());
}

// Opens `dlg` through DoModal and lets `drive` work the shown widgets.
int RunModal(CDialog& dlg, DialogStep drive)
{
    // A script of its own with a single step, apart from the fixture's queue. The step runs while
    // DoModal is on the stack, so `drive` may capture the caller's locals by reference.
    CModalScript script;
    script.m_steps.push_back(std::move(drive));
    return dlg.DoModal();
}

// Makes the shown dialog the active window, so that keys go where its focus is.
void Activate(CDialog& dlg)
{
    dlg.activateWindow();
    // Activation reaches the window through events, so they are processed before it is checked.
    QApplication::processEvents();
    ASSERT_TRUE(dlg.isActiveWindow());
}

// With a null widget QTest sends the key to whatever holds the keyboard focus, so Activate must
// come first. The cast picks the QWidget overload over the one for QWindow.
void Press(Qt::Key key)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}

QListWidget* Players(CDialog& dlg)
{
    return Control<QListWidget>(dlg, ids::IDC_PLAYERS);
}

// Collected from the top row down, so comparing the result checks the order of the entries as well
// as their texts.
QStringList Names(CDialog& dlg)
{
    QStringList names;
    for (int i = 0; i < Players(dlg)->count(); ++i)
        names << Players(dlg)->item(i)->text();
    return names;
}

// The list follows the network while the dialog is open; a choice fills in the address as
// an IP address, and its port.
TEST_F(FindPartnerTest, ConnectToListsThePlayersWaitingAndFillsInTheChosen)
{
    CConnectDlg dlgConnect;
    const int nResult = RunModal(dlgConnect, [&](CDialog& dlg) {
        ASSERT_TRUE(m_network.m_pBrowser);
        // Refers into the browser, which goes away with the dialog, so it must not be used outside
        // this step.
        const BrowserEvents& events = m_network.m_pBrowser->m_events;
        EXPECT_TRUE(Names(dlg).isEmpty());
        events.onFound(Player("Li Na@b", "10.0.0.2", 4000));
        events.onFound(Player("Zhao@c", "10.0.0.3", 4321));
        EXPECT_EQ(Names(dlg), (QStringList{"Li Na@b", "Zhao@c"}));
        // Switches away from the IP address mode first; otherwise the check below that choosing a
        // player selects that mode would prove nothing.
        ClickButton(dlg, ids::IDC_BY_HOST_NAME);
        Players(dlg)->setCurrentRow(1);
        EXPECT_EQ(Control<QLineEdit>(dlg, ids::IDC_ADDRESS)->text(), "10.0.0.3");
        EXPECT_EQ(Control<QLineEdit>(dlg, ids::IDC_PORT)->text(), "4321");
        EXPECT_TRUE(Control<QRadioButton>(dlg, ids::IDC_BY_IP_ADDRESS)->isChecked());
        // The first argument is the old name. The entry must change in place: row 1 keeps its
        // position and stays the current one.
        events.onRenamed(QStringLiteral("Zhao@c"), Player("Zhao #2@c", "10.0.0.3", 4321));
        EXPECT_EQ(Names(dlg), (QStringList{"Li Na@b", "Zhao #2@c"}));
        EXPECT_EQ(Players(dlg)->currentRow(), 1);
        // Removes the player that was not chosen, so the address and port of the chosen one must
        // survive until OK.
        events.onGone(QStringLiteral("Li Na@b"));
        EXPECT_EQ(Names(dlg), QStringList{"Zhao #2@c"});
        EXPECT_FALSE(Control<QLabel>(dlg, ids::IDC_SEARCH_UNAVAILABLE)->isVisibleTo(&dlg));
        ClickOk(dlg);
    });
    EXPECT_EQ(nResult, ids::IDOK);
    EXPECT_EQ(dlgConnect.m_strAddress, "10.0.0.3");
    EXPECT_EQ(dlgConnect.m_nPort, 4321);
    EXPECT_EQ(dlgConnect.m_bByIPAddress, 1);
    // The search ends with the dialog.
    EXPECT_FALSE(m_network.m_pBrowser);
}

TEST_F(FindPartnerTest, ADoubleClickOrEnterOnAPlayerConnectsToIt)
{
    for (const bool bDoubleClick : {true, false}) {
        SCOPED_TRACE(bDoubleClick ? "double-click" : "Enter");
        CConnectDlg dlgConnect;
        const int nResult = RunModal(dlgConnect, [&](CDialog& dlg) {
            // Needed for the Enter case, where the key goes to the focused widget of the active
            // window.
            Activate(dlg);
            m_network.m_pBrowser->m_events.onFound(Player("Li Na@b", "10.0.0.2", 4100));
            QListWidget* pList = Players(dlg);
            if (bDoubleClick) {
                // What the list makes of a double-click on the entry.
                Q_EMIT pList->itemDoubleClicked(pList->item(0));
            } else {
                // Neither branch clicks OK, so the IDOK and the address checked below must come
                // from the double-click or the Enter key itself.
                pList->setFocus(Qt::TabFocusReason);
                pList->setCurrentRow(0);
                Press(Qt::Key_Return);
            }
        });
        EXPECT_EQ(nResult, ids::IDOK);
        EXPECT_EQ(dlgConnect.m_strAddress, "10.0.0.2");
        EXPECT_EQ(dlgConnect.m_nPort, 4100);
    }
}

// Where nobody can be found, one quiet line says so and no box opens; what is typed connects.
TEST_F(FindPartnerTest, WithoutTheSearchOneLineSaysSo)
{
    struct Case
    {
        const char* szWhat;
        bool bModule;
    };
    for (const Case& c : {Case{"the module cannot be loaded", false},
             Case{"the search reports itself unavailable", true}}) {
        SCOPED_TRACE(c.szWhat);
        const CScopedSeam<SetDiscoveryModule> module(
            [&]() -> IDiscoveryModule* { return c.bModule ? &m_network : nullptr; });
        CConnectDlg dlgConnect;
        const int nResult = RunModal(dlgConnect, [&](CDialog& dlg) {
            if (c.bModule) {
                // A player is found first so that the empty list checked below shows that losing
                // the search also clears earlier entries.
                m_network.m_pBrowser->m_events.onFound(Player("Li Na@b", "10.0.0.2", 4100));
                m_network.m_pBrowser->m_events.onUnavailable();
            }
            const QLabel* pLine = Control<QLabel>(dlg, ids::IDC_SEARCH_UNAVAILABLE);
            EXPECT_TRUE(pLine->isVisibleTo(&dlg));
            EXPECT_EQ(pLine->text(), "Automatic search is unavailable; type the address.");
            EXPECT_TRUE(Names(dlg).isEmpty());
            EXPECT_FALSE(Players(dlg)->isEnabled());
            // The list is disabled at this point, yet the address field and OK must go on working
            // without it.
            SetFieldText(dlg, ids::IDC_ADDRESS, QStringLiteral("10.0.0.9"));
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, ids::IDOK);
        EXPECT_EQ(dlgConnect.m_strAddress, "10.0.0.9");
        EXPECT_TRUE(m_boxes.ShownIds().empty());
    }
}

// With the real module: a bus without Avahi, or no bus, gives the quiet line from the event
// loop, no box, and the typed address still connects.
TEST_F(FindPartnerTest, WithoutAvahiTheQuietLineAndTheTypedAddress)
{
    // An empty provider, unlike one that returns null, leaves DiscoveryModule() to give the real
    // module, as the next line asserts.
    const CScopedSeam<SetDiscoveryModule> realModule({});
    ASSERT_TRUE(DiscoveryModule());
    // An empty directory, so the socket path "no-bus" inside it does not exist and connecting to
    // that bus fails.
    const QTemporaryDir noBusDir;
    CBusWithoutAvahi busWithoutAvahi;
    ASSERT_FALSE(busWithoutAvahi.Address().isEmpty()) << "dbus-daemon did not start";
    Wait();
    for (const QString& strBus :
        {QStringLiteral("unix:path=") + noBusDir.filePath("no-bus"), busWithoutAvahi.Address()}) {
        SCOPED_TRACE(strBus.toStdString());
        // Set before OnConnectTo, as the search starts with the dialog and has to meet this bus.
        const CSystemBusAt bus(strBus);
        m_dialogs.m_steps.push_back(PlayNetwork(false));
        m_connector.NewGame();
        m_boxes.m_answers.push_back(ids::IDYES);
        m_dialogs.m_steps.push_back([&](CDialog& dlg) {
            const QLabel* pLine = Control<QLabel>(dlg, ids::IDC_SEARCH_UNAVAILABLE);
            EXPECT_TRUE(ProcessEventsUntil([&] { return pLine->isVisibleTo(&dlg); }));
            EXPECT_TRUE(m_boxes.m_shown.empty());
            SetFieldText(dlg, ids::IDC_ADDRESS, QStringLiteral("127.0.0.1"));
            SetFieldText(dlg, ids::IDC_PORT, QString::number(m_nPort));
            ClickOk(dlg);
        });
        m_connector.OnConnectTo();
        EXPECT_TRUE(m_acceptor.GetGame() && m_connector.GetGame());
        m_connector.EndGame();
        // Acknowledges the acceptor's box about the partner who left. The loop then runs until its
        // game is gone, so it is waiting again when the second bus is tried.
        m_boxes.m_answers.push_back(ids::IDOK);
        ASSERT_TRUE(ProcessEventsUntil([&] { return !m_acceptor.GetGame(); }));
        // The next round checks that no box has been shown, so those of this round must go.
        m_boxes.Clear();
    }
    // Looking for players on the second bus must not have caused the bus to start Avahi.
    EXPECT_FALSE(busWithoutAvahi.WasAvahiStarted());
}

// A game begun at once, as the command line asks: what it does, and what each refusal shows
// before the New Game dialog opens as usual.
TEST_F(FindPartnerTest, AGameBegunAtOnce)
{
    struct Case
    {
        const char* szWhat;
        bool bAcceptor;
        QString strAddress;
        QString strPort;
        std::vector<int> boxes; // with the acceptor's side question answered
        bool bNewGameDialog;
    };
    const QString strPort = QString::number(m_nPort);
    const Case kCases[] = {
        {"wait", true, {}, {}, {}, false},
        {"wait on the address given", true, QStringLiteral("127.0.0.1"), {}, {}, false},
        {"wait on no address", true, QStringLiteral("127.0.0.300"), {},
            {ids::IDP_LISTEN_FAILED, ids::IDP_LOCAL_ONLY}, true},
        {"wait on a port that is no number", true, {}, QStringLiteral("x"),
            {ids::AFX_IDP_PARSE_INT}, true},
        {"wait on a port out of range", true, {}, QStringLiteral("65536"),
            {ids::AFX_IDP_PARSE_INT_RANGE}, true},
        {"connect to an address", false, QStringLiteral("127.0.0.1"), strPort,
            {ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK}, false},
        {"connect to a host name", false, QStringLiteral("partner"), strPort,
            {ids::IDP_ASK_RED, ids::IDP_YOU_ARE_BLACK}, false},
        {"connect to a name that is nobody's", false, QStringLiteral("nowhere"), strPort,
            {ids::IDP_CONNECT_ERROR}, true},
        {"connect on a port that is no number", false, QStringLiteral("127.0.0.1"),
            QStringLiteral("40x"), {ids::AFX_IDP_PARSE_INT}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szWhat);
        // The last case may have left the acceptor in a game. It has to wait afresh at m_nPort so
        // that the connecting cases find a partner there.
        m_acceptor.EndGame();
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(20));
        Wait();
        // Cleared after Wait, because Wait opens a New Game dialog itself and would spoil the
        // counts below.
        m_boxes.Clear();
        m_dialogs.m_shown.clear();
        CChessDoc doc(FreeLoopbackPort());
        doc.SetView(&m_connectorView);
        if (!c.bAcceptor)
            m_boxes.m_answers.push_back(ids::IDYES);
        doc.StartAtOnce({c.bAcceptor, c.strAddress, c.strPort});
        // Queued just for the refusals, where the dialog opens after the message boxes; a step
        // left unused would fail the check for an empty queue further down.
        if (c.bNewGameDialog)
            m_dialogs.m_steps.push_back(Dismiss);
        doc.NewGame();
        EXPECT_EQ(m_boxes.ShownIds(), c.boxes);
        EXPECT_EQ(
            std::ranges::count(m_dialogs.Templates(), ids::IDD_NEW_GAME), c.bNewGameDialog ? 1 : 0);
        if (c.bNewGameDialog) {
            EXPECT_FALSE(doc.GetGame());
        } else if (c.bAcceptor) {
            EXPECT_EQ(doc.IsNetReady(), 1);
            EXPECT_EQ(doc.IsLocal(), 0);
            EXPECT_EQ(doc.GetIPAddress(), "127.0.0.1");
        } else {
            EXPECT_TRUE(doc.GetGame() && m_acceptor.GetGame());
            // The two documents play opposite sides, so their boards are compared in the same
            // frame, Red's.
            EXPECT_EQ(RedFrameBoard(doc), RedFrameBoard(m_acceptor));
        }
        // Only the first New Game begins at once.
        const auto nNewGames = std::ranges::count(m_dialogs.Templates(), ids::IDD_NEW_GAME);
        // The count so far is 0 after a start that worked and 1 after a refusal; the second
        // NewGame must open the dialog in both cases, making it 1 or 2.
        m_dialogs.m_steps.push_back(Dismiss);
        doc.NewGame();
        EXPECT_EQ(std::ranges::count(m_dialogs.Templates(), ids::IDD_NEW_GAME), nNewGames + 1);
        EXPECT_TRUE(m_dialogs.m_steps.empty());
        doc.EndGame();
        // The view belongs to the fixture and is given to the next case's document, so this one
        // lets go of it before it is destroyed.
        doc.SetView(nullptr);
    }
}

// The port given to the one who waits is the one it listens on and announces.
TEST_F(FindPartnerTest, AWaitBegunAtOnceListensOnThePortGiven)
{
    // A different call from the one that gives the document its own port, so the checks can tell
    // the port given to StartAtOnce from the constructor's.
    const int nPort = FreeLoopbackPort();
    CChessDoc doc(FreeLoopbackPort());
    doc.StartAtOnce({true, {}, QString::number(nPort)});
    doc.NewGame();
    EXPECT_EQ(doc.GetPort(), nPort);
    // The fixture's acceptor does not wait in this test, so the announcement can only be this
    // document's.
    ASSERT_TRUE(m_network.m_current);
    EXPECT_EQ(m_network.m_current->nPort, nPort);
    // A real connection to the port shows that the document listens there and does not merely
    // report it.
    m_dialogs.m_steps.push_back(PlayNetwork(false));
    m_connector.NewGame();
    m_boxes.m_answers.push_back(ids::IDYES);
    m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), nPort));
    m_connector.OnConnectTo();
    EXPECT_TRUE(doc.GetGame() && m_connector.GetGame());
    m_connector.EndGame();
    doc.EndGame();
}

} // namespace
