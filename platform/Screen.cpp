#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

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

int CentredEdge(int nCentre, int nSize, int nScreenEnd)
{
    const int nEdge = std::min(nCentre - nSize / 2, nScreenEnd - nSize);
    return std::max(nEdge, 0);
}
