#pragma once

#include <functional>

// What a command's update handler decides about its menu item or key before it is shown or
// used: enabled or greyed, and, for the commands that carry one, the check mark.
class CCmdUI
{
public:
    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }

    bool m_bEnabled = true;
    int m_nCheck = -1; // -1: the command has no check mark
};

// The object that handles a command: what the command does and, optionally, its enabling and
// check mark (without one the command is always enabled and unchecked).
struct CCommandHandler
{
    std::function<void()> onCommand;
    std::function<void(CCmdUI&)> onUpdate;
};
