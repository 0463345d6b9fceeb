/*
 * Rebuilds '.'-terminated messages from bytes that arrive in arbitrary pieces, and finds where a
 * side reply ends. Append carries an unfinished run over to its next call and queues each finished
 * one, which Next hands out in order of arrival. SideReplyLength keeps no state and does not touch
 * the framer.
 */
#include "MoveFramer.h"

#include "rules/MoveText.h"

void CMoveFramer::Append(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t nEnd = bytes.find('.');
        const std::string_view piece = bytes.substr(0, nEnd);
        if (!m_bDiscarding) {
            // The '.' is not counted: 60 bytes held plus a piece of 5 make 65, so the run is
            // dropped, while 64 bytes and their '.' still pass.
            if (m_strRun.size() + piece.size() > kMaxRun) {
                m_bDiscarding = true;
                m_strRun.clear();
            } else {
                m_strRun.append(piece);
            }
        }
        // Without a '.' the whole input was one piece. Going on would make nEnd + 1 wrap to 0,
        // remove nothing and loop forever.
        if (nEnd == std::string_view::npos)
            return;
        if (!m_bDiscarding) {
            m_strRun.push_back('.');
            m_messages.push_back(std::move(m_strRun));
        }
        // A moved-from string has no specified content, so the next run needs this clear.
        m_strRun.clear();
        m_bDiscarding = false;
        bytes.remove_prefix(nEnd + 1);
    }
}

std::optional<std::string> CMoveFramer::Next()
{
    if (m_messages.empty())
        return std::nullopt;
    std::string strMessage = std::move(m_messages.front());
    m_messages.pop_front();
    return strMessage;
}

void CMoveFramer::Reset()
{
    m_strRun.clear();
    m_bDiscarding = false;
    m_messages.clear();
}

namespace {

bool CanBeginMessage(std::string_view rest)
{
    if (IsCloseText(rest))
        return true;
    if (rest.size() < 2 || rest[1] != '(')
        return false;
    return rest[0] == 'r' || rest[0] == 'R' || rest[0] == 'b' || rest[0] == 'B';
}

} // namespace

std::size_t SideReplyLength(std::string_view received)
{
    if (received.empty())
        return 0;
    // The search starts at 1 because the first byte belongs to the reply even if it looks like a
    // move's letter: "rr(" gives 1.
    for (std::size_t i = 1; i < received.size(); ++i) {
        if (CanBeginMessage(received.substr(i)))
            return i;
    }
    return received.size();
}
