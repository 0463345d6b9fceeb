#include "WindowRect.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#if CHESS_HAVE_XCB
#include "Module.h"

#include <xcb/xcb.h>
#endif

namespace {

std::function<std::optional<QMargins>(QWidget*)> g_borderSource;

#if CHESS_HAVE_XCB
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// The X11 calls, from the libxcb that the xcb platform plugin has loaded: the program does not
// link it, so that other platforms do not load it.
struct XcbCalls
{
    decltype(&xcb_intern_atom) intern_atom;
    decltype(&xcb_intern_atom_reply) intern_atom_reply;
    decltype(&xcb_get_property) get_property;
    decltype(&xcb_get_property_reply) get_property_reply;
    decltype(&xcb_get_property_value) get_property_value;
    decltype(&xcb_get_property_value_length) get_property_value_length;
    decltype(&xcb_query_tree) query_tree;
    decltype(&xcb_query_tree_reply) query_tree_reply;
    decltype(&xcb_send_event) send_event;
    decltype(&xcb_flush) flush;
};

// Null where libxcb lacks any of them.
const XcbCalls* Xcb()
{
    static const std::optional<XcbCalls> calls = []() -> std::optional<XcbCalls> {
        bool bComplete = true;
        const auto resolve = [&bComplete](const char* szName) {
            const QFunctionPointer pFunction = ResolveSystemFunction("xcb", 1, szName);
            bComplete = bComplete && pFunction;
            return pFunction;
        };
#define CHESS_XCB_CALL(name) reinterpret_cast<decltype(&xcb_##name)>(resolve("xcb_" #name))
        XcbCalls loaded{CHESS_XCB_CALL(intern_atom), CHESS_XCB_CALL(intern_atom_reply),
            CHESS_XCB_CALL(get_property), CHESS_XCB_CALL(get_property_reply),
            CHESS_XCB_CALL(get_property_value), CHESS_XCB_CALL(get_property_value_length),
            CHESS_XCB_CALL(query_tree), CHESS_XCB_CALL(query_tree_reply),
            CHESS_XCB_CALL(send_event), CHESS_XCB_CALL(flush)};
#undef CHESS_XCB_CALL
        if (!bComplete)
            return std::nullopt;
        return loaded;
    }();
    return calls ? &*calls : nullptr;
}

xcb_atom_t InternAtom(const XcbCalls& xcb, xcb_connection_t* pConnection, const char* szName)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb.intern_atom_reply(pConnection,
            xcb.intern_atom(
                pConnection, 0, static_cast<std::uint16_t>(std::strlen(szName)), szName),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// _NET_FRAME_EXTENTS of `window` (left, right, top, bottom), when it has been set.
std::optional<QMargins> FrameExtents(
    const XcbCalls& xcb, xcb_connection_t* pConnection, xcb_window_t window, xcb_atom_t extents)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb.get_property_reply(pConnection,
            xcb.get_property(pConnection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32)
        return std::nullopt;
    const auto* pValues = static_cast<const std::uint32_t*>(xcb.get_property_value(reply.get()));
    const auto nValues = static_cast<std::size_t>(xcb.get_property_value_length(reply.get()) / 4);
    return DecodeFrameExtents(std::span(pValues, nValues));
}

bool WindowManagerSupports(
    const XcbCalls& xcb, xcb_connection_t* pConnection, xcb_window_t root, xcb_atom_t atom)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb.get_property_reply(pConnection,
            xcb.get_property(pConnection, 0, root, InternAtom(xcb, pConnection, "_NET_SUPPORTED"),
                XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* pAtoms = static_cast<const xcb_atom_t*>(xcb.get_property_value(reply.get()));
    const int nAtoms = xcb.get_property_value_length(reply.get()) / 4;
    return std::find(pAtoms, pAtoms + nAtoms, atom) != pAtoms + nAtoms;
}

// The window manager's word on the border of `window`. Until a window is shown its border is
// only what Qt guesses (nothing), so the window manager is asked for its estimate, which it
// gives by setting the property.
std::optional<QMargins> X11WindowBorder(xcb_connection_t* pConnection, xcb_window_t window)
{
    const XcbCalls* pXcb = Xcb();
    if (!pXcb)
        return std::nullopt;
    const XcbCalls& xcb = *pXcb;
    const xcb_atom_t extents = InternAtom(xcb, pConnection, "_NET_FRAME_EXTENTS");
    if (std::optional<QMargins> border = FrameExtents(xcb, pConnection, window, extents))
        return border;
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb.query_tree_reply(pConnection, xcb.query_tree(pConnection, window), nullptr),
        &std::free);
    const xcb_atom_t request = InternAtom(xcb, pConnection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!tree || !WindowManagerSupports(xcb, pConnection, tree->root, request))
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb.send_event(pConnection, 0, tree->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb.flush(pConnection);
    // A window manager that lists the request answers it at once; half a second at most.
    for (int i = 0; i < 250; ++i) {
        if (std::optional<QMargins> border = FrameExtents(xcb, pConnection, window, extents))
            return border;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}
#endif

// The border as Qt knows it: nothing before the window is first shown under a window manager.
QMargins QtBorder(const QWidget* pWindow)
{
    const QRect inside = pWindow->geometry();
    const QRect outer = pWindow->frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(),
        outer.right() - inside.right(), outer.bottom() - inside.bottom()};
}

} // namespace

std::optional<QMargins> DecodeFrameExtents(std::span<const std::uint32_t> values)
{
    // X11 places windows in 16-bit signed coordinates: a wider border is no border at all.
    constexpr std::uint32_t kWidest = 32767;
    if (values.size() != 4
        || std::any_of(values.begin(), values.end(), [](std::uint32_t n) { return n > kWidest; }))
        return std::nullopt;
    const auto side = [&](std::size_t i) { return static_cast<int>(values[i]); };
    return QMargins(side(0), side(2), side(1), side(3));
}

std::optional<QMargins> GetWindowBorder(QWidget* pWindow)
{
    if (g_borderSource)
        return g_borderSource(pWindow);
#if CHESS_HAVE_XCB
    // Other platforms may answer for X11 too (offscreen does) without a connection.
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && pX11 && pX11->connection())
        return X11WindowBorder(pX11->connection(), static_cast<xcb_window_t>(pWindow->winId()));
#endif
    (void)pWindow;
    return std::nullopt;
}

std::function<std::optional<QMargins>(QWidget*)> SetWindowBorderSource(
    std::function<std::optional<QMargins>(QWidget*)> source)
{
    std::swap(g_borderSource, source);
    return source;
}

QRect GetWindowRect(QWidget* pWindow)
{
    return pWindow->geometry().marginsAdded(GetWindowBorder(pWindow).value_or(QtBorder(pWindow)));
}

bool MoveWindow(QWidget* pWindow, const QRect& rect)
{
    const std::optional<QMargins> told = GetWindowBorder(pWindow);
    const QMargins border = told.value_or(QtBorder(pWindow));
    // The inside is placed, not the border: the window system then puts the border around it
    // where it belongs, whatever it already knows of the border itself.
    pWindow->setGeometry(rect.marginsRemoved(border));
    return told.has_value() || !border.isNull();
}

CWindowPlacer::CWindowPlacer(QWidget* pWindow, std::function<bool()> place)
    : QObject(pWindow)
    , m_pWindow(pWindow)
    , m_place(std::move(place))
{
}

void CWindowPlacer::Place()
{
    m_bPlacedWithoutBorder = !m_place();
    Watch(m_bPlacedWithoutBorder);
}

void CWindowPlacer::PlaceIfBorderTold()
{
    if (m_bPlacedWithoutBorder && HasBorder())
        Place();
}

bool CWindowPlacer::HasBorder() const
{
    // While the window manager wraps the window, a border that does not yet enclose it can
    // appear for a moment; only one that does is the border.
    const QRect outer = m_pWindow->frameGeometry();
    const QRect inside = m_pWindow->geometry();
    return outer.contains(inside) && outer.size() != inside.size();
}

void CWindowPlacer::Watch(bool bWatch)
{
    if (bWatch == m_bWatching)
        return;
    m_bWatching = bWatch;
    if (bWatch)
        m_pWindow->installEventFilter(this);
    else
        m_pWindow->removeEventFilter(this);
}

bool CWindowPlacer::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The border arrives with no event of its own; any event of the window after it shows it.
    if (m_bWatching && pWatched == m_pWindow && HasBorder()) {
        Watch(false);
        // Not from inside whatever event this is (a paint, say): once it has been handled.
        QMetaObject::invokeMethod(
            this, [this] { Place(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(pWatched, pEvent);
}
