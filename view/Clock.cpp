#include "Clock.h"

#include "BoardAccessible.h"
#include "platform/Tone.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/TickCount.h"

#include <QAccessible>
#include <QPainter>
#include <QTimerEvent>

CClock::CClock(unsigned nTimerID, const int* pbBeep, QWidget* pParent)
    : QWidget(pParent)
    , m_nTimerID(nTimerID)
    , m_pbBeep(pbBeep)
{
    // Both clocks are the view's static controls with the control id 0xFFFF.
    setObjectName(QString::number(ids::IDC_CLOCK));
    // The clock paints every one of its pixels, so nothing under it needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallBoardAccessibility();
}

CClock::~CClock() = default;

void CClock::Start()
{
    // A precise timer never fires early, so each tick finds at least one whole second.
    m_timer.start(1000, Qt::PreciseTimer, this);
    // A clock that already runs keeps its reference, so a restart (after every refused drop)
    // loses none of the part of a second counted so far.
    if (!m_bRunning)
        m_dwLastTick = GetTickCount();
    m_bRunning = 1;
    // The lamp turns red now, not at the first tick a second later.
    Changed();
    if (m_pbBeep && *m_pbBeep)
        Beep(1000, 100);
}

void CClock::Stop()
{
    m_timer.stop();
    m_bRunning = 0;
    Changed();
}

void CClock::SetTime(std::uint16_t nHours, std::uint16_t nMinutes, std::uint16_t nSeconds)
{
    m_nHours = nHours;
    m_nMinutes = nMinutes;
    m_nSeconds = nSeconds;
    Changed();
}

void CClock::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_timer.timerId())
        OnTimer(m_nTimerID);
    else
        QWidget::timerEvent(pEvent);
}

void CClock::OnTimer(unsigned nIDEvent)
{
    if (nIDEvent != m_nTimerID || !m_bRunning)
        return;
    const std::uint32_t dwNow = GetTickCount();
    // Unsigned subtraction gives the right difference across a wrap of the tick count.
    const std::uint32_t nSeconds = (dwNow - m_dwLastTick) / 1000;
    if (nSeconds == 0)
        return;
    // The reference moves by whole seconds only, so no millisecond is ever lost.
    m_dwLastTick += nSeconds * 1000;
    const std::uint64_t nTotalSeconds = std::uint64_t{m_nSeconds} + nSeconds;
    const std::uint64_t nTotalMinutes = m_nMinutes + nTotalSeconds / 60;
    m_nSeconds = static_cast<std::uint16_t>(nTotalSeconds % 60);
    m_nMinutes = static_cast<std::uint16_t>(nTotalMinutes % 60);
    m_nHours = static_cast<std::uint16_t>(m_nHours + nTotalMinutes / 60);
    Changed();
}

QString CClock::Text() const
{
    return QString::asprintf("%02d:%02d:%02d", m_nHours, m_nMinutes, m_nSeconds);
}

void CClock::SetRed(int bRed)
{
    if (m_bRed == (bRed ? 1 : 0))
        return;
    m_bRed = bRed ? 1 : 0;
    Changed();
}

QString CClock::AccessibleText() const
{
    return DescribeClock(m_bRed, Text(), m_bRunning);
}

void CClock::Changed()
{
    update();
    QString strText = AccessibleText();
    if (strText == m_strToldText)
        return;
    m_strToldText = std::move(strText);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    TellAssistiveTechnology(event);
}

void CClock::OnPaint()
{
    QPainter painter(this);
    QRect rect = this->rect();
    // The outline is the edge of a black fill showing round a white one: a pen's stroke along
    // the edge would fall half outside the clock at a fractional scale and lose its sides there.
    painter.fillRect(rect, Qt::black);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    rect.setTop(rect.top() + rect.height() / 4);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, Text());

    // The lamp keeps its proportions to a clock scaled with the board.
    const int h = height();
    const int nMiddle = h / 2;
    painter.setBrush(m_bRunning ? QColor(255, 0, 0) : QColor(255, 255, 255));
    painter.drawEllipse(QRect(2 * h / 30, nMiddle - 4 * h / 30, 7 * h / 30, 7 * h / 30));
}
