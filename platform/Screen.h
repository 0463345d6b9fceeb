#pragma once

#include <QSize>
#include <functional>

// Pixel size of the primary screen: it chooses the board spacing and is the area the main
// frame is centred in.
QSize GetPrimaryScreenSize();

// Makes `source` the screen size (tests pretend other screens with it); an empty function
// restores the real primary screen. Returns the source it replaces.
std::function<QSize()> SetScreenSizeSource(std::function<QSize()> source);

// Where a window's leading edge goes along one axis when it is centred on `nCentre`: half its
// `nSize` before it, never before 0, and otherwise pulled back to end at `nScreenEnd` if it
// would pass it. Halvings round toward zero.
int CentredEdge(int nCentre, int nSize, int nScreenEnd);
