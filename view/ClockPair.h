#pragma once

#include <utility>

class CBoardGeometry;
class CClock;
class QWidget;

// The two clocks to the right of the board, the far side's level with the upper half and the
// near side's with the lower one, each in its side's colour. Until they are made every call
// does nothing.
class CClockPair
{
public:
    // Makes the clocks as Qt children of `pBoard` where `geometry` puts them, once: later calls
    // leave them where the first one put them. `pbBeep` (not owned) is the Beep option.
    void Create(
        QWidget* pBoard, const int* pbBeep, const CBoardGeometry& geometry, int bNearSideRed);
    // Nonzero: the near clock starts, then the far one stops; zero: the reverse.
    void Switch(int nNearSideToMove);
    // Both stop and show 00:00:00, far clock first.
    void Reset();
    void SetNearSideRed(int bNearSideRed);
    // The counts of the near and the far clock in seconds, and both set; running or not stays.
    std::pair<int, int> Counts() const;
    void SetCounts(int nNearSeconds, int nFarSeconds);
    // The board was turned: each clock stays level with its own half.
    void SwapPlaces();
    // The board was scaled (Fit Board to Window, on or off): each clock goes where `geometry`
    // puts its side's clock, its text scaled with it.
    void Place(const CBoardGeometry& geometry);

    CClock* Far() const { return m_pFarClock; }
    CClock* Near() const { return m_pNearClock; }

private:
    CClock* m_pFarClock = nullptr; // owned as a Qt child of the board
    CClock* m_pNearClock = nullptr; // owned as a Qt child of the board
};
