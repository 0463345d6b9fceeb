// The document over a stand-in network module: the refusal when the module cannot be loaded,
// and the acceptor's states step by step, without sockets or their timing.
#include "NetTestSupport.h"
#include "platform/NetworkModule.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/ChessDocProbe.h"
#include "tests/support/EventLoop.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RecordingView.h"
#include "tests/support/ScopedSeam.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// A partner connection that keeps what it is sent.
class CStandInLink final : public IPartnerLink
{
public:
    void SetNotify(SocketNotify notify) override { m_notify = std::move(notify); }
    void Connect(const QString&, int, int) override { }
    bool IsConnected() const override { return m_bConnected; }
    bool IsClosed() const override { return !m_bConnected; }
    void TakeInArrived() override { }
    qint64 BytesAvailable() const override { return static_cast<qint64>(m_strInbox.size()); }
    std::string Read() override { return std::exchange(m_strInbox, {}); }
    std::optional<char> Peek() const override
    {
        return m_strInbox.empty() ? std::nullopt : std::optional<char>(m_strInbox[0]);
    }
    void Skip() override { m_strInbox.erase(0, 1); }
    void Send(std::string_view bytes) override { *m_pSent += bytes; }
    void Abort() override { m_bConnected = false; }
    void Close(std::string_view lastWords) override
    {
        if (m_pClosedWith)
            *m_pClosedWith = std::string("closed:").append(lastWords);
        if (m_bConnected)
            *m_pSent += lastWords;
        m_bConnected = false;
        m_notify = {};
    }

    // The partner's side: bytes arrive, or the connection ends.
    void Arrive(std::string_view bytes)
    {
        m_strInbox += bytes;
        if (m_notify)
            m_notify(ids::FD_READ);
    }
    void Drop()
    {
        m_bConnected = false;
        if (m_notify)
            m_notify(ids::FD_CLOSE);
    }

    std::string* m_pSent = nullptr; // outlives the link
    std::string* m_pClosedWith = nullptr; // what the link was closed with, when set
    bool m_bConnected = true;

private:
    SocketNotify m_notify;
    std::string m_strInbox;
};

class CStandInListener final : public IPartnerListener
{
public:
    void SetNotify(SocketNotify notify) override { m_notify = std::move(notify); }
    void PostAccept() override { Queue(nullptr); }
    bool IsListening(const QString&) const override { return true; }
    int Port() const override { return 0; }
    void SetAccepting(bool bAccept) override { *m_pbAccepting = bAccept; }
    bool HasQueuedPartner() const override { return !m_queue.empty(); }
    std::unique_ptr<IPartnerLink> TakeQueuedPartner() override
    {
        if (m_queue.empty())
            return nullptr;
        std::unique_ptr<IPartnerLink> pLink = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        return pLink;
    }
    qint64 QueuedBytes() const override { return 0; }

    // A partner connects: queued, and announced when `pLink` is given.
    void Queue(std::unique_ptr<CStandInLink> pLink)
    {
        if (pLink)
            m_queue.push_back(std::move(pLink));
        if (m_notify)
            m_notify(ids::FD_ACCEPT);
    }

    bool* m_pbAccepting = nullptr;

private:
    SocketNotify m_notify;
    std::vector<std::unique_ptr<IPartnerLink>> m_queue;
};

class CStandInNetwork final : public INetworkModule
{
public:
    void LookUpIPv4(const QString&, QObject*, std::function<void(const QString&)> onFound) override
    {
        onFound({});
    }
    QString ReachableIPv4(const QString& strAddress) override { return strAddress; }
    QString ParseIPv4(const QString& strText) override { return strText; }
    std::unique_ptr<IPartnerListener> Listen(const QString&, int, qint64, QString&) override
    {
        auto pListener = std::make_unique<CStandInListener>();
        pListener->m_pbAccepting = &m_bAccepting;
        m_pListener = pListener.get();
        return pListener;
    }
    std::unique_ptr<IPartnerLink> NewLink(qint64) override
    {
        return std::make_unique<CStandInLink>();
    }

    CStandInListener* m_pListener = nullptr; // the last one made, owned by the document
    bool m_bAccepting = false;
};

class StandInNetwork : public ::testing::Test
{
protected:
    StandInNetwork() { m_doc.SetView(&m_view); }

    CLoopbackHost m_host;
    CFakeMessageBox m_boxes;
    CModalScript m_dialogs;
    CRecordingView m_view;
    CChessDoc m_doc{4000};
};

TEST_F(StandInNetwork, AModuleThatCannotBeLoadedRefusesBothRoles)
{
    const CScopedSeam<SetNetworkModule> missing{[]() -> INetworkModule* { return nullptr; }};
    for (bool bAcceptor : {true, false}) {
        SCOPED_TRACE(bAcceptor ? "acceptor" : "connector");
        m_boxes.Clear();
        m_dialogs.m_steps.push_back(PlayNetwork(bAcceptor));
        m_doc.NewGame();
        ASSERT_THAT(m_boxes.ShownIds(),
            ElementsAre(
                bAcceptor ? ids::IDP_LISTEN_FAILED : ids::IDP_CONNECT_ERROR, ids::IDP_LOCAL_ONLY));
        if (bAcceptor) {
            EXPECT_THAT(m_boxes.m_shown[0].args,
                ElementsAre("4000", "the network module could not be loaded"));
        }
        EXPECT_EQ(m_doc.IsNetReady(), 0);
        EXPECT_FALSE(m_doc.OnUpdateConnectTo());
        EXPECT_FALSE(m_doc.GetGame());
    }
}

// Listening, Asking, Playing and Listening again, with accepting paused exactly while the
// acceptor has a partner, and a second partner kept in the queue until then.
TEST_F(StandInNetwork, TheAcceptorsStates)
{
    CStandInNetwork network;
    const CScopedSeam<SetNetworkModule> seam{[&network] { return &network; }};
    const CChessDocProbe probe(m_doc);
    m_dialogs.m_steps.push_back(PlayNetwork(true));
    m_doc.NewGame();
    ASSERT_TRUE(network.m_pListener);
    EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Listening);
    EXPECT_TRUE(network.m_bAccepting);

    std::string strSentFirst;
    std::string strSentSecond;
    auto pFirst = std::make_unique<CStandInLink>();
    auto pSecond = std::make_unique<CStandInLink>();
    pFirst->m_pSent = &strSentFirst;
    pSecond->m_pSent = &strSentSecond;
    CStandInLink& first = *pFirst;
    bool bQueuedSecond = false;
    m_boxes.OnShow(ids::IDP_ASK_RED, [&] {
        EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Asking);
        EXPECT_FALSE(network.m_bAccepting);
        if (!std::exchange(bQueuedSecond, true))
            network.m_pListener->Queue(std::move(pSecond)); // waits behind the question
    });
    m_boxes.m_answers.push_back(ids::IDYES);
    network.m_pListener->Queue(std::move(pFirst));
    EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Playing);
    EXPECT_EQ(strSentFirst, "r");
    EXPECT_FALSE(network.m_bAccepting);
    ASSERT_TRUE(m_doc.GetGame());
    EXPECT_TRUE(network.m_pListener->HasQueuedPartner());
    EXPECT_TRUE(strSentSecond.empty());

    // Our move goes out in red's frame; the partner's comes through the received-move path.
    DropRed(m_doc, {7, 2, 4, 2});
    EXPECT_EQ(strSentFirst, "rr(7,2)(4,2).");
    first.Arrive("b(7,7)(4,7).");
    EXPECT_EQ(m_doc.GetRecord().GetMoves().size(), 2U);
    EXPECT_EQ(m_view.m_nRunningClock, 1);

    // The partner leaves: the game ends, no close text is written to a dropped connection,
    // and the partner in the queue is asked next.
    m_boxes.Clear();
    m_boxes.m_answers.push_back(ids::IDNO);
    first.Drop();
    LetLateEventsArrive();
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_OPPONENT_CLOSED, ids::IDP_ASK_RED));
    EXPECT_EQ(strSentFirst, "rr(7,2)(4,2).");
    EXPECT_EQ(strSentSecond, "b");
    EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Playing);
    EXPECT_EQ(m_doc.IsLocalRed(), 0);
    ASSERT_TRUE(m_doc.GetGame());
    EXPECT_TRUE(m_doc.GetRecord().GetMoves().empty());

    // New Game ends it with the close text; the acceptor listens again.
    m_boxes.m_answers.push_back(ids::IDYES);
    m_doc.OnNewDocument();
    EXPECT_EQ(strSentSecond, "bclose.");
    EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Listening);
    EXPECT_TRUE(network.m_bAccepting);

    // One who leaves while the question is open is let go of without the close text.
    std::string strSentThird;
    std::string strClosedWith;
    auto pThird = std::make_unique<CStandInLink>();
    pThird->m_pSent = &strSentThird;
    pThird->m_pClosedWith = &strClosedWith;
    CStandInLink& third = *pThird;
    m_boxes.Clear();
    m_boxes.OnShow(ids::IDP_ASK_RED, [&] { third.m_bConnected = false; });
    network.m_pListener->Queue(std::move(pThird));
    EXPECT_THAT(m_boxes.ShownIds(), ElementsAre(ids::IDP_ASK_RED, ids::IDP_OPPONENT_CLOSED));
    EXPECT_EQ(strClosedWith, "closed:");
    EXPECT_EQ(probe.AcceptorState(), CAcceptor::State::Listening);
    EXPECT_FALSE(m_doc.GetGame());
}

} // namespace
