#pragma once

#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// Pixel size of the primary screen: it chooses the board spacing.
QSize GetPrimaryScreenSize();

// Makes `source` the screen size (tests pretend other screens with it); an empty function
// restores the real primary screen. Returns the source it replaces.
std::function<QSize()> SetScreenSizeSource(std::function<QSize()> source);

// The desktop rectangle of the screen that top-level `pWindow` stands on (for a window not yet
// shown, the screen it will be shown on): the area it is centred in. While only a screen size
// is pretended, that size at (0, 0).
QRect GetScreenGeometry(const QWidget* pWindow);

// Makes `source` the screen rectangle of every window (tests pretend a screen that does not
// start at (0, 0) with it); an empty function restores the real screens. Returns the source it
// replaces.
std::function<QRect()> SetScreenGeometrySource(std::function<QRect()> source);

// Where a window's leading edge goes along one axis when it is centred on `nCentre`: half its
// `nSize` before it, never before `nScreenStart`, and otherwise pulled back to end at
// `nScreenEnd` if it would pass it. Halvings round toward zero.
int CentredEdge(int nCentre, int nSize, int nScreenStart, int nScreenEnd);
