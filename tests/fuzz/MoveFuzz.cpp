// libFuzzer target: arbitrary bytes from a partner, in arbitrary pieces, through the framing
// and the move reader into a game, as a receiving copy handles them.
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/ChessGame.h"
#include "rules/ChessPiece.h"
#include "rules/MoveText.h"
#include "session/MoveFramer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Nobody sits in front of the boxes a fuzzed game shows; each is answered at once.
class CAnsweringBoxes final : public IMessageBoxPresenter
{
public:
    int Present(const MessageRequest& request) override
    {
        return request.buttons == MessageButtons::Ok ? ids::IDOK : ids::IDNO;
    }
};

void Receive(std::unique_ptr<CChessGame>& pGame, const std::string& strMessage)
{
    // What the framing hands on is always one run ending in its '.', never longer than
    // the longest run kept.
    if (strMessage.empty() || strMessage.back() != '.'
        || strMessage.size() > CMoveFramer::kMaxRun + 1)
        std::abort();
    if (std::optional<MoveCoords> move = ReadMoveText(strMessage)) {
        if (WriteMoveText('r', *move).empty())
            std::abort();
    }
    CChessPiece* pPiece = nullptr;
    int x = -1;
    int y = -1;
    if (!pGame->ParseMove(strMessage, pPiece, x, y))
        return;
    if (!pGame->m_bGameOver) {
        if (!CChessBoard::IsOnBoard(x, y))
            std::abort();
        if (pPiece && pGame->IsLegalMove(pPiece, x, y))
            pGame->MovePiece(pPiece, x, y);
    }
    if (pGame->m_bGameOver)
        pGame = std::make_unique<CChessGame>(pGame->m_bNearSideRed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static CAnsweringBoxes boxes;
    static IMessageBoxPresenter* const pPrevious = SetMessageBoxPresenter(&boxes);
    (void)pPrevious;
    if (nSize == 0)
        return 0;
    // The first byte picks the receiver's colour and how the connection cuts the rest.
    const int bNearSideRed = pData[0] & 1;
    const std::size_t nPiece = 1 + ((pData[0] >> 1) & 0x3f);
    std::string_view bytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);

    auto pGame = std::make_unique<CChessGame>(bNearSideRed);
    CMoveFramer framer;
    while (!bytes.empty()) {
        const std::string_view chunk = bytes.substr(0, nPiece);
        bytes.remove_prefix(chunk.size());
        framer.Append(chunk);
        while (std::optional<std::string> strMessage = framer.Next())
            Receive(pGame, *strMessage);
    }
    return 0;
}
