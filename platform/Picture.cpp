#include "Picture.h"

#include <QImageReader>

QImage LoadPicture(const char* szPath)
{
    // With the format named and detection off, the reader goes straight to the built-in PNG
    // handler; detection would first load each format plugin to ask whether it reads PNG.
    QImageReader reader(QString::fromLatin1(szPath), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
