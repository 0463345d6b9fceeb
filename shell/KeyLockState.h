#pragma once

#include <functional>
#include <optional>

// Whether Caps Lock, Num Lock or Scroll Lock (`nIndicatorId` one of the key-indicator pane
// ids) is on, where the window system tells; nothing where it does not (no X11 display).
std::optional<bool> IsLockOn(int nIndicatorId);

// Makes `source` answer IsLockOn (tests pretend lock states with it); an empty function
// restores the window system's answer. Returns the source it replaces.
using LockStateSource = std::function<std::optional<bool>(int nIndicatorId)>;
LockStateSource SetLockStateSource(LockStateSource source);
