#pragma once

#include <QImage>

// A compiled-in PNG picture (a path such as ":/resources/pieces.png"), decoded by Qt's own PNG
// reader; a null image when it is missing or not a PNG. Unlike QImage(path), it does not load
// and ask every image-format plugin of the system first.
QImage LoadPicture(const char* szPath);
