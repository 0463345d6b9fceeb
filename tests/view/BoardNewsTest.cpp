// What assistive technology is told, as the events it is sent: each move's news, in a game and
// in the next, and the clocks' changes. The events are read as a screen reader reads them, a
// moment later: the object an event names is asked for its name only then.
#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/TickCount.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScopedSeam.h"
#include "tests/view/StandInDocument.h"
#include "view/BoardAccessible.h"
#include "view/ChessView.h"
#include "view/Clock.h"

#include <QAccessible>
#include <QPointer>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct CToldEvent
{
    QAccessible::Event type;
    QPointer<QObject> pObject;
    QString strNameThen; // the object's name when the event was raised
};

// Records every event assistive technology is told while it lives.
class CEventRecorder
{
public:
    explicit CEventRecorder(std::vector<CToldEvent>& events)
        : m_sink([&events](QAccessibleEvent& event) {
            QAccessibleInterface* pAccessible = event.accessibleInterface();
            events.push_back({event.type(), event.object(),
                pAccessible ? pAccessible->text(QAccessible::Name) : QString()});
        })
    {
    }

private:
    CScopedSeam<SetAccessibilityEventSink> m_sink;
};

class BoardNews : public ::testing::Test
{
protected:
    BoardNews()
    {
        m_doc.SetView(&m_view);
        m_doc.StartGame();
    }

    void Move(int x, int y, int toX, int toY)
    {
        m_doc.PickAt(x, y);
        m_doc.DropAt(toX, toY);
    }
    // The news a screen reader hears now from the events so far: for each piece of news shown,
    // the name of the object shown, read at this moment.
    std::vector<QString> HeardNow() const
    {
        std::vector<QString> heard;
        for (const CToldEvent& event : m_events) {
            if (event.type != QAccessible::ObjectShow)
                continue;
            QAccessibleInterface* pAccessible
                = event.pObject ? QAccessible::queryAccessibleInterface(event.pObject) : nullptr;
            heard.push_back(pAccessible ? pAccessible->text(QAccessible::Name) : QString());
        }
        return heard;
    }
    std::vector<QString> ToldThen() const
    {
        std::vector<QString> told;
        for (const CToldEvent& event : m_events) {
            if (event.type == QAccessible::ObjectShow)
                told.push_back(event.strNameThen);
        }
        return told;
    }

    std::vector<CToldEvent> m_events;
    const CEventRecorder m_recorder{m_events};
    CStandInDocument m_doc;
    CChessView m_view{&m_doc, nullptr};
};

} // namespace

TEST_F(BoardNews, EachMoveIsShownAndNamedAsANotificationOfItsOwn)
{
    Move(1, 2, 4, 2);
    Move(1, 9, 2, 7);
    ASSERT_EQ(m_view.News()->m_nTold, 2);
    std::vector<QObject*> shown;
    for (const CToldEvent& event : m_events) {
        ASSERT_TRUE(event.pObject);
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(event.pObject);
        ASSERT_TRUE(pAccessible);
        EXPECT_EQ(pAccessible->role(), QAccessible::Notification);
        if (event.type == QAccessible::ObjectShow) {
            shown.push_back(event.pObject);
            // Its name was told first, on the same object.
            ASSERT_GE(&event - m_events.data(), 1);
            EXPECT_EQ((&event - 1)->type, QAccessible::NameChanged);
            EXPECT_EQ((&event - 1)->pObject, event.pObject);
        }
    }
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0], shown[1]);
    // Both are found where the board is.
    QAccessibleInterface* pNews = QAccessible::queryAccessibleInterface(m_view.News());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&m_view)->indexOfChild(pNews) >= 0, true);
    ASSERT_EQ(pNews->childCount(), 2);
    EXPECT_EQ(pNews->child(1)->object(), shown[1]);
    EXPECT_EQ(pNews->indexOfChild(pNews->child(0)), 0);
    EXPECT_EQ(pNews->child(1)->parent()->object(), m_view.News());
    EXPECT_EQ(pNews->text(QAccessible::Name), m_view.News()->Text());
}

// Two moves in quick succession (a partner answering at once): the reader, coming to the
// events after both, still hears each move once.
TEST_F(BoardNews, TwoQuickMovesAreEachHeard)
{
    Move(1, 2, 4, 2);
    Move(1, 9, 2, 7);
    const std::vector<QString> told = ToldThen();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_NE(told[0], told[1]);
    EXPECT_FALSE(told[0].isEmpty());
    EXPECT_EQ(HeardNow(), told);
}

// Only the latest pieces of news are kept; the board's news still names the last.
TEST_F(BoardNews, OldNewsIsLetGo)
{
    for (int i = 0; i < 12; ++i) {
        Move(0, 0, 0, 1); // red chariot up and back, black chariot likewise
        Move(0, 9, 0, 8);
        Move(0, 1, 0, 0);
        Move(0, 8, 0, 9);
    }
    ASSERT_EQ(m_view.News()->m_nTold, 48);
    QAccessibleInterface* pNews = QAccessible::queryAccessibleInterface(m_view.News());
    EXPECT_GT(pNews->childCount(), 1);
    EXPECT_LT(pNews->childCount(), 48);
    ASSERT_FALSE(HeardNow().empty());
    EXPECT_EQ(HeardNow().back(), ToldThen().back());
    EXPECT_EQ(
        pNews->child(pNews->childCount() - 1)->text(QAccessible::Name), m_view.News()->Text());
}

// A new game's moves are told from its first on, however many the last game had.
TEST_F(BoardNews, ANewGameIsToldFromItsFirstMove)
{
    Move(1, 2, 4, 2);
    Move(1, 9, 2, 7);
    m_doc.StartGame();
    m_events.clear();
    Move(7, 2, 4, 2);
    const std::vector<QString> told = ToldThen();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], m_view.News()->Text());
    EXPECT_EQ(HeardNow(), told);
    EXPECT_EQ(m_view.News()->m_nTold, 3);
}

// A clock tells a change of its name (its time or its state), and only a change.
TEST(ClockNews, AClockTellsEachChangeOfItsName)
{
    std::vector<CToldEvent> events;
    const CEventRecorder recorder(events);
    std::uint32_t dwNow = 50000;
    {
        const CScopedSeam<SetTickSource> ticks{[&dwNow] { return dwNow; }};
        const CScopedSeam<SetToneSink> tones{[](unsigned, unsigned) {}};
        const int bBeep = 0;
        CClock clock(ids::CLOCK_TIMER_ID, &bBeep);
        clock.SetRed(1);
        events.clear();
        struct Step
        {
            const char* szWhat;
            std::uint32_t dwAfter; // milliseconds before a tick; 0: Start or Stop instead
            const char* szTold; // nullptr: nothing told
        };
        const Step kSteps[] = {
            {"start", 0, "Red clock 00:00:00, running"},
            {"tick before a second", 600, nullptr},
            {"tick at a second", 400, "Red clock 00:00:01, running"},
            {"tick after two more", 2000, "Red clock 00:00:03, running"},
            {"stop", 0, "Red clock 00:00:03, stopped"},
        };
        bool bRunning = false;
        for (const Step& step : kSteps) {
            SCOPED_TRACE(step.szWhat);
            events.clear();
            if (step.dwAfter) {
                dwNow += step.dwAfter;
                clock.OnTimer(ids::CLOCK_TIMER_ID);
            } else if (!bRunning) {
                clock.Start();
                bRunning = true;
            } else {
                clock.Stop();
            }
            if (!step.szTold) {
                EXPECT_TRUE(events.empty());
                continue;
            }
            ASSERT_EQ(events.size(), 1U);
            EXPECT_EQ(events[0].type, QAccessible::NameChanged);
            EXPECT_EQ(events[0].pObject, &clock);
            EXPECT_EQ(events[0].strNameThen, QString::fromUtf8(step.szTold));
        }
    }
}
