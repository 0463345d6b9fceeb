#include "MoveFramer.h"

void CMoveFramer::Append(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t nEnd = bytes.find('.');
        const std::string_view piece = bytes.substr(0, nEnd);
        if (!m_bDiscarding) {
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
