#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// Cuts the byte stream from the partner into messages: every message ends with '.', and
// arrives in as many pieces as the connection likes. A run of more than kMaxRun bytes
// without a '.' is no message this program writes; it is dropped up to and including the
// '.' that finally ends it, so memory stays bounded whatever the partner sends.
class CMoveFramer
{
public:
    static constexpr std::size_t kMaxRun = 64;

    // Adds bytes as they came off the connection.
    void Append(std::string_view bytes);
    // The oldest complete message not yet taken, its '.' included; none when there is none.
    std::optional<std::string> Next();
    // Forgets everything: for a new connection.
    void Reset();
    // What comes from now on is stray, up to where a message can begin: a move's letter (r or
    // b, in either case) followed by '(', or the close text. For the bytes after the side
    // reply, which may come in any number of pieces before the partner's first message.
    void SkipStray();

private:
    // Appends while skipping stray bytes; returns what follows the first message's beginning.
    std::string_view SkipToMessage(std::string_view bytes, std::string& strJoined);

    std::string m_strRun; // bytes since the last '.', or while skipping, a message's possible start
    bool m_bDiscarding = false; // the current run outgrew kMaxRun
    bool m_bSkippingStray = false;
    std::deque<std::string> m_messages;
};
