/*
 * Plays the user: records the request, runs its first matching hook, then picks the answer, so a
 * hook can still queue one for its own box.
 */
#include "FakeMessageBox.h"

#include "platform/core/ResourceIds.h"

int CFakeMessageBox::Present(const MessageRequest& request)
{
    m_shown.push_back(request);
    for (auto it = m_hooks.begin(); it != m_hooks.end(); ++it) {
        if (it->first == request.nStringId) {
            // Taken out and erased before the call, because a hook that adds hooks or opens
            // another box could invalidate the iterator.
            std::function<void()> hook = std::move(it->second);
            m_hooks.erase(it);
            hook();
            break;
        }
    }
    if (request.buttons == MessageButtons::Ok)
        return ids::IDOK;
    if (m_answers.empty())
        return ids::IDYES;
    const int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}

std::vector<int> CFakeMessageBox::ShownIds() const
{
    std::vector<int> idsShown;
    for (const MessageRequest& request : m_shown)
        idsShown.push_back(request.nStringId);
    return idsShown;
}

void CFakeMessageBox::OnShow(int nId, std::function<void()> hook)
{
    m_hooks.emplace_back(nId, std::move(hook));
}
