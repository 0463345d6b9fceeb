#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::function<QSize()> g_screenSource;

} // namespace

QSize GetPrimaryScreenSize()
{
    if (g_screenSource)
        return g_screenSource();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->size() : QSize();
}

std::function<QSize()> SetScreenSizeSource(std::function<QSize()> source)
{
    std::swap(g_screenSource, source);
    return source;
}
