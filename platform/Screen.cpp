/*
 * Reports screen measurements, preferring installed sources to Qt, and computes where a centred
 * window starts. A rectangle source outranks a size source.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

std::function<QSize()> g_screenSource;
std::function<QRect()> g_screenGeometrySource;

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
    // After the swap the parameter holds the former source.
    std::swap(g_screenSource, source);
    return source;
}

QRect GetScreenGeometry(const QWidget* pWindow)
{
    if (g_screenGeometrySource)
        return g_screenGeometrySource();
    if (g_screenSource)
        return {QPoint(0, 0), g_screenSource()};
    const QScreen* pScreen = pWindow ? pWindow->screen() : QGuiApplication::primaryScreen();
    return pScreen ? pScreen->geometry() : QRect();
}

std::function<QRect()> SetScreenGeometrySource(std::function<QRect()> source)
{
    std::swap(g_screenGeometrySource, source);
    return source;
}

// On a screen from 0 to 1000, size 300 centred on 900 gives 750, pulled back to 700. The start is
// applied last, so a window of size 1200 begins at 0 and overflows at the end.
int CentredEdge(int nCentre, int nSize, int nScreenStart, int nScreenEnd)
{
    const int nEdge = std::min(nCentre - nSize / 2, nScreenEnd - nSize);
    return std::max(nEdge, nScreenStart);
}
