#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QWidget;

// The border that the window manager puts around top-level window `pWindow` (title bar
// included), as the window system tells it; asked for before the window is first shown where
// the window manager can estimate it. None where the window system tells nothing of its own.
std::optional<QMargins> GetWindowBorder(QWidget* pWindow);

// Makes `source` the window system's word on every border (tests pretend a window manager
// with it); an empty function restores the real one. Returns the source it replaces.
std::function<std::optional<QMargins>(QWidget*)> SetWindowBorderSource(
    std::function<std::optional<QMargins>(QWidget*)> source);

// The border that a window's _NET_FRAME_EXTENTS property tells: its 32-bit numbers in the order
// left, right, top, bottom. None unless there are exactly four, each no wider than a screen can be.
std::optional<QMargins> DecodeFrameExtents(std::span<const std::uint32_t> values);

// The window rectangle of top-level `pWindow`: its inside with the border around it.
QRect GetWindowRect(QWidget* pWindow);

// Places top-level `pWindow`, shown or not, so that its window rectangle is `rect`. Returns
// false when its border is not known yet: the inside then takes all of `rect`.
bool MoveWindow(QWidget* pWindow, const QRect& rect);

// Places top-level window `pWindow` by its owner's rule and, where the window system did not
// know the border then, once more as soon as it tells it. Some window managers tell the border
// only once a window is shown, and with no event of its own; until then a window placed takes
// the whole rectangle meant for it inside, border and all.
class CWindowPlacer : public QObject
{
public:
    // `place` places the window and returns MoveWindow's answer. The placer is a Qt child of
    // `pWindow`.
    CWindowPlacer(QWidget* pWindow, std::function<bool()> place);

    // Places the window now and, where its border is not known yet, again once it is.
    void Place();
    // Where the border was not known when the window was placed and has been told since (some
    // window systems tell it as the window is shown), places the window again now.
    void PlaceIfBorderTold();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Whether the window system has told a border around the window.
    bool HasBorder() const;
    // Starts or stops watching the window's events for its border.
    void Watch(bool bWatch);

    QWidget* m_pWindow;
    std::function<bool()> m_place;
    bool m_bPlacedWithoutBorder = false; // the last placement did not know the border
    bool m_bWatching = false;
};
