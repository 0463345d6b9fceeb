/*
 * Runs a far and a near clock as child widgets of the board. Create makes both together, so the
 * far pointer alone tells whether the pair exists; until then calls change nothing and both counts
 * read zero. Moving or recolouring the clocks leaves their times and running states alone.
 */
#include "ClockPair.h"

#include "BoardGeometry.h"
#include "Clock.h"
#include "platform/core/ResourceIds.h"

#include <QtMath>
#include <algorithm>

void CClockPair::Create(
    QWidget* pBoard, const int* pbBeep, const CBoardGeometry& geometry, int bNearSideRed)
{
    if (m_pFarClock)
        return;
    m_pFarClock = new CClock(ids::CLOCK_TIMER_ID, pbBeep, pBoard);
    m_pFarClock->setGeometry(geometry.ClockRect(!geometry.m_bTurned));
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_pFarClock->show();
    m_pNearClock = new CClock(ids::CLOCK_TIMER_ID, pbBeep, pBoard);
    m_pNearClock->setGeometry(geometry.ClockRect(geometry.m_bTurned));
    m_pNearClock->show();
    SetNearSideRed(bNearSideRed);
}

void CClockPair::Switch(int nNearSideToMove)
{
    if (!m_pFarClock)
        return;
    // Start keeps the partial second of a clock already running, so repeating the same side loses
    // no time.
    if (nNearSideToMove) {
        m_pNearClock->Start();
        m_pFarClock->Stop();
    } else {
        m_pFarClock->Start();
        m_pNearClock->Stop();
    }
}

void CClockPair::Reset()
{
    if (!m_pFarClock)
        return;
    m_pFarClock->Stop();
    m_pFarClock->SetTime(0, 0, 0);
    m_pNearClock->Stop();
    m_pNearClock->SetTime(0, 0, 0);
}

void CClockPair::SetNearSideRed(int bNearSideRed)
{
    if (!m_pFarClock)
        return;
    m_pFarClock->SetRed(!bNearSideRed);
    m_pNearClock->SetRed(bNearSideRed);
}

void CClockPair::Place(const CBoardGeometry& geometry)
{
    if (!m_pFarClock)
        return;
    m_pFarClock->setGeometry(geometry.ClockRect(!geometry.m_bTurned));
    m_pNearClock->setGeometry(geometry.ClockRect(geometry.m_bTurned));
    // Scaling starts from the parent's font on each call, so repeated resizing does not compound;
    // at double height, 12 pixels become 24.
    QFont font = m_pFarClock->parentWidget()->font();
    if (geometry.m_nClockHeight != CBoardGeometry::kClockHeight) {
        const qreal dScale = qreal(geometry.m_nClockHeight) / CBoardGeometry::kClockHeight;
        // Qt reports a pixel size of -1 for a font set in points.
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * dScale)));
        else
            font.setPointSizeF(font.pointSizeF() * dScale);
    }
    m_pFarClock->setFont(font);
    m_pNearClock->setFont(font);
}

void CClockPair::SwapPlaces()
{
    if (!m_pFarClock)
        return;
    // The far rectangle is saved before it is overwritten.
    const QRect upper = m_pFarClock->geometry();
    m_pFarClock->setGeometry(m_pNearClock->geometry());
    m_pNearClock->setGeometry(upper);
}

namespace {

int SecondsOf(const CClock* pClock)
{
    return pClock ? pClock->m_nHours * 3600 + pClock->m_nMinutes * 60 + pClock->m_nSeconds : 0;
}

void SetSeconds(CClock* pClock, int nSeconds)
{
    if (!pClock)
        return;
    // Negative counts become zero; 3725 is split into 1, 2 and 5, shown as 01:02:05.
    nSeconds = std::max(nSeconds, 0);
    pClock->SetTime(static_cast<std::uint16_t>(nSeconds / 3600),
        static_cast<std::uint16_t>(nSeconds / 60 % 60), static_cast<std::uint16_t>(nSeconds % 60));
}

} // namespace

std::pair<int, int> CClockPair::Counts() const
{
    // The near side comes first, as in SetCounts.
    return {SecondsOf(m_pNearClock), SecondsOf(m_pFarClock)};
}

void CClockPair::SetCounts(int nNearSeconds, int nFarSeconds)
{
    SetSeconds(m_pNearClock, nNearSeconds);
    SetSeconds(m_pFarClock, nFarSeconds);
}
