#pragma once

#include <utility>

// Installs a stand-in at one of the program's seams while it lives and puts back what was
// there before when it goes. `Set` is the seam's setter, which installs its argument and
// returns what it replaces; an empty (or null) stand-in restores the real thing. The seams:
//
//   SetMessageBoxPresenter  message boxes (platform/core/MessageBox.h)
//   SetModalHandler         modal dialogs, the connector's wait window among them
//                           (platform/Dialog.h)
//   SetTickSource           the millisecond tick count (platform/core/TickCount.h)
//   SetToneSink             the tone (platform/Tone.h)
//   SetScreenSizeSource     the primary screen's size (platform/Screen.h)
//   SetScreenGeometrySource the desktop rectangle of the screen a window is on
//                           (platform/Screen.h)
//   SetWindowBorderSource   the border the window manager puts around a window
//                           (platform/WindowRect.h)
//   SetHostIdentityProvider this machine's host name and address (platform/HostIdentity.h)
//   SetHostResolver         the lookup of a typed host name (platform/HostIdentity.h)
//   SetLockStateSource      Caps, Num and Scroll Lock (shell/KeyLockState.h)
//   SetSavePathChooser      the file a game is saved to (shell/MoveListWnd.h)
//   SetAccessibilityEventSink  what assistive technology is told (view/BoardAccessible.h)
template <auto Set> class CScopedSeam
{
    template <class T> static T ArgumentOf(T (*)(T));

public:
    using StandIn = decltype(ArgumentOf(Set));

    explicit CScopedSeam(StandIn standIn)
        : m_previous(Set(std::move(standIn)))
    {
    }
    ~CScopedSeam() { Set(std::move(m_previous)); }
    CScopedSeam(const CScopedSeam&) = delete;
    CScopedSeam& operator=(const CScopedSeam&) = delete;

private:
    StandIn m_previous;
};
