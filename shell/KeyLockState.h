#pragma once

#include <optional>

// Whether Caps Lock, Num Lock or Scroll Lock (`nIndicatorId` one of the key-indicator pane
// ids) is on, where the window system tells; nothing where it does not (no X11 display).
std::optional<bool> IsLockOn(int nIndicatorId);
