#pragma once

#include "platform/WindowRect.h"

#include <QMargins>
#include <functional>
#include <optional>

// Pretends a window manager that puts `border` around every top-level window, told before
// the window is first shown, while it lives.
class CFakeWindowBorder
{
public:
    explicit CFakeWindowBorder(QMargins border)
        : m_previous(SetWindowBorderSource([border](QWidget*) { return border; }))
    {
    }
    ~CFakeWindowBorder() { SetWindowBorderSource(m_previous); }
    CFakeWindowBorder(const CFakeWindowBorder&) = delete;
    CFakeWindowBorder& operator=(const CFakeWindowBorder&) = delete;

private:
    std::function<std::optional<QMargins>(QWidget*)> m_previous;
};
