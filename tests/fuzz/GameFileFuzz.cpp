// libFuzzer target: arbitrary bytes as a game file opened from disk. A file read must be a
// game that its own writing reads back to, in either notation; a refused one names a reason.
#include "rules/Fen.h"
#include "rules/GameFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    const GameFileReading reading = ReadGameFile(bytes);
    if (!reading.game) {
        if (reading.refusal.strFormat.empty() || reading.refusal.Text().empty())
            std::abort();
        return 0;
    }
    const GameFile& file = *reading.game;
    if (file.moves.size() != file.record.GetMoves().size()
        || ReadFen(WriteFen(file.start)).layout != file.start)
        std::abort();
    for (MoveNotation notation : {MoveNotation::Chinese, MoveNotation::Coordinate}) {
        const GameFileReading again = ReadGameFile(file.record.ToPgn(file.pgnTags, notation));
        if (!again.game || again.game->moves != file.moves || again.game->start != file.start
            || again.game->record.GetResult() != file.record.GetResult())
            std::abort();
    }
    return 0;
}
