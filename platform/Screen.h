#pragma once

#include <QSize>
#include <functional>

// Pixel size of the primary screen: it chooses the board spacing and is the area the main
// frame is centred in.
QSize GetPrimaryScreenSize();

// Makes `source` the screen size (tests pretend other screens with it); an empty function
// restores the real primary screen. Returns the source it replaces.
std::function<QSize()> SetScreenSizeSource(std::function<QSize()> source);
