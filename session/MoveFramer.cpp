/*
 * Append splits incoming bytes at each '.' and queues the whole messages, which Next hands out
 * oldest first. An unfinished run stays in m_strRun between calls. After SkipStray, Append first
 * passes its bytes through SkipToMessage, which drops them until a message begins.
 */
#include "MoveFramer.h"

#include "rules/MoveText.h"

namespace {

// Whether a message begins at the start of `rest`.
bool BeginsMessage(std::string_view rest)
{
    if (IsCloseText(rest))
        return true;
    if (rest.size() < 2 || rest[1] != '(')
        return false;
    return rest[0] == 'r' || rest[0] == 'R' || rest[0] == 'b' || rest[0] == 'B';
}

// Whether `rest`, all there is so far, may still turn out to begin a message.
bool MayBeginMessage(std::string_view rest)
{
    if (rest.size() == 1 && (rest[0] == 'r' || rest[0] == 'R' || rest[0] == 'b' || rest[0] == 'B'))
        return true;
    return !rest.empty() && rest.size() < kCloseText.size() && kCloseText.starts_with(rest);
}

} // namespace

void CMoveFramer::Append(std::string_view bytes)
{
    // Owns the bytes that the view returned by SkipToMessage points into, so it has to outlive the
    // loop below.
    std::string strJoined;
    if (m_bSkippingStray)
        bytes = SkipToMessage(bytes, strJoined);
    while (!bytes.empty()) {
        const std::size_t nEnd = bytes.find('.');
        const std::string_view piece = bytes.substr(0, nEnd);
        if (!m_bDiscarding) {
            // The '.' is not counted: 60 bytes held and a piece of 5 make 65, over 64, and the run
            // is dropped; exactly 64 still passes.
            if (m_strRun.size() + piece.size() > kMaxRun) {
                m_bDiscarding = true;
                m_strRun.clear();
            } else {
                m_strRun.append(piece);
            }
        }
        if (nEnd == std::string_view::npos)
            return;
        if (!m_bDiscarding) {
            m_strRun.push_back('.');
            m_messages.push_back(std::move(m_strRun));
        }
        // A moved-from string has unspecified content, so it is emptied before the next run.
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

void CMoveFramer::SkipStray()
{
    Reset();
    m_bSkippingStray = true;
}

std::string_view CMoveFramer::SkipToMessage(std::string_view bytes, std::string& strJoined)
{
    // A possible start held from the last piece goes on with this one.
    strJoined = std::move(m_strRun);
    m_strRun.clear();
    strJoined.append(bytes);
    const std::string_view joined = strJoined;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const std::string_view rest = joined.substr(i);
        if (BeginsMessage(rest)) {
            m_bSkippingStray = false;
            return rest;
        }
        // Holds an undecided tail for the next call: a final 'r' is kept, and a next piece
        // starting with '(' joins it to "r(", which begins a message.
        if (MayBeginMessage(rest)) {
            m_strRun = rest;
            return {};
        }
    }
    return {};
}
