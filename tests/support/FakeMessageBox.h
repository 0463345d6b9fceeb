#pragma once

#include "platform/core/MessageBox.h"
#include "tests/support/ScopedSeam.h"

#include <deque>
#include <functional>
#include <vector>

// Stands in for the user in front of message boxes while it lives: records every box and
// answers Yes/No boxes from a script (Yes when the script is empty). A hook may run while a
// box is "open", as a notification handled in the box's nested loop would.
class CFakeMessageBox final : public IMessageBoxPresenter
{
public:
    int Present(const MessageRequest& request) override;

    std::vector<int> ShownIds() const;
    void Clear() { m_shown.clear(); }

    std::vector<MessageRequest> m_shown;
    std::deque<int> m_answers; // ids::IDYES or ids::IDNO, taken front first
    // Runs inside the box for string `nId` (once, then removed).
    void OnShow(int nId, std::function<void()> hook);

private:
    std::vector<std::pair<int, std::function<void()>>> m_hooks;
    CScopedSeam<SetMessageBoxPresenter> m_presenter{this};
};
