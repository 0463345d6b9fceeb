#pragma once

#include <QMargins>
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
