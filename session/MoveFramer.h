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

private:
    std::string m_strRun; // bytes since the last '.'
    bool m_bDiscarding = false; // the current run outgrew kMaxRun
    std::deque<std::string> m_messages;
};

// How many of the bytes that came in with the side reply (`received`, the reply byte first)
// belong to the reply: its first byte and every stray byte after it up to where a message can
// begin, that is a move's letter (r or b, in either case) followed by '(', or the close text.
// The rest is the partner's first message, or its beginning.
std::size_t SideReplyLength(std::string_view received);
