/*
 * Answers a lock-key query from the installed source or, when that is empty, from the X server's
 * named keyboard indicators. An empty result means that the state is unknown, which is not the
 * same as off.
 */
#include "KeyLockState.h"

#include "platform/core/ResourceIds.h"

#include <QGuiApplication>

#ifdef CHESS_HAVE_X11
#include "platform/Module.h"

#include <X11/XKBlib.h>
#endif

namespace {

LockStateSource g_lockStateSource;

std::optional<bool> AskWindowSystem(int nIndicatorId)
{
#ifdef CHESS_HAVE_X11
    // Null before the application object exists, or when its platform is not X11; both end as
    // unknown.
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (!pDisplay)
        return std::nullopt;
    // From the libX11 that the window system's plugin has loaded: the program does not link it.
    static const auto pInternAtom
        = reinterpret_cast<decltype(&XInternAtom)>(ResolveSystemFunction("X11", 6, "XInternAtom"));
    static const auto pGetNamedIndicator = reinterpret_cast<decltype(&XkbGetNamedIndicator)>(
        ResolveSystemFunction("X11", 6, "XkbGetNamedIndicator"));
    if (!pInternAtom || !pGetNamedIndicator)
        return std::nullopt;
    // Any id other than the first two is asked for as Scroll Lock.
    const char* szName = nIndicatorId == ids::ID_INDICATOR_CAPS ? "Caps Lock"
        : nIndicatorId == ids::ID_INDICATOR_NUM                 ? "Num Lock"
                                                                : "Scroll Lock";
    // The keyboard's indicator by name: its index differs between keyboard maps.
    const Atom name = pInternAtom(pDisplay, szName, True);
    // XInternAtom was told not to create names, so it gives None for one the server has never
    // seen.
    Bool bOn = False;
    if (name == None || !pGetNamedIndicator(pDisplay, name, nullptr, &bOn, nullptr, nullptr))
        return std::nullopt;
    return bOn != False;
#else
    (void)nIndicatorId;
    return std::nullopt;
#endif
}

} // namespace

std::optional<bool> IsLockOn(int nIndicatorId)
{
    return g_lockStateSource ? g_lockStateSource(nIndicatorId) : AskWindowSystem(nIndicatorId);
}

LockStateSource SetLockStateSource(LockStateSource source)
{
    // After the swap the parameter holds the previous source, ready to be returned.
    std::swap(g_lockStateSource, source);
    return source;
}
