#pragma once

#include <QIcon>
#include <QImage>
#include <span>

// A compiled-in PNG picture (a path such as ":/resources/pieces.png"), decoded by Qt's own PNG
// reader; a null image when it is missing or not a PNG. Unlike QImage(path), it does not load
// and ask every image-format plugin of the system first.
QImage LoadPicture(const char* szPath);

// An icon of the compiled-in PNG pictures at `paths` (one per size), decoded by LoadPicture
// when the icon is first drawn or asked for its sizes: a window system that shows no window
// icons never decodes them.
QIcon LoadIcon(std::span<const char* const> paths);
