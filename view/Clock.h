#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <cstdint>

// One side's thinking time: a 100 x 30 child of the board view showing hh:mm:ss and a lamp
// that is red while the clock counts. The count only grows while the clock runs.
class CClock : public QWidget
{
public:
    // Not running, 00:00:00. `pbBeep` (not owned, may be null) is the application's Beep
    // option, read at every Start.
    CClock(unsigned nTimerID, const int* pbBeep, QWidget* pParent = nullptr);
    ~CClock() override;

    // Counts from now on, ticking once a second; a running clock restarts its interval but
    // keeps counting from its last counted tick, and its count stays. Beeps (1000 Hz, 100 ms)
    // when the Beep option is on. Repaints.
    void Start();
    // No more counting; the count stays. Repaints.
    void Stop();
    // Sets the count; the running state stays. Repaints.
    void SetTime(std::uint16_t nHours, std::uint16_t nMinutes, std::uint16_t nSeconds);

    // One tick of timer `nIDEvent` (others are ignored): adds the whole seconds elapsed since
    // the last counted moment; the part of a second left over counts towards the next tick.
    void OnTimer(unsigned nIDEvent);
    void OnPaint();

    // The count as shown: "%02d:%02d:%02d".
    QString Text() const;

    // The colour the clock counts for, which assistive technology is told with its time.
    void SetRed(int bRed);
    // "Red clock 00:01:23, running": what assistive technology reads for the clock.
    QString AccessibleText() const;

    std::uint32_t m_dwLastTick = 0;
    std::uint16_t m_nHours = 0;
    std::uint16_t m_nMinutes = 0;
    std::uint16_t m_nSeconds = 0;
    const unsigned m_nTimerID;
    int m_bRunning = 0;

protected:
    void paintEvent(QPaintEvent*) override { OnPaint(); }
    void timerEvent(QTimerEvent* pEvent) override;

private:
    // Repaints, and tells assistive technology when what it reads has changed.
    void Changed();

    const int* m_pbBeep;
    QBasicTimer m_timer;
    int m_bRed = 0;
    QString m_strToldText; // what assistive technology was last told
};
