#include "NetTestSupport.h"

#include "tests/support/MoveScript.h"

#include <QTcpServer>
#include <random>

int FreeLoopbackPort()
{
    // Below the range the system hands out to outgoing connections: a port from that range
    // may be taken by a connection of a test running beside this one before this test listens.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> ports(20000, 32767);
    for (int nTry = 0; nTry < 100; ++nTry) {
        const int nPort = ports(generator);
        QTcpServer server;
        if (server.listen(QHostAddress(QStringLiteral("127.0.0.1")), static_cast<quint16>(nPort)))
            return nPort;
    }
    return 0;
}

std::string RedFrameBoard(const CChessDoc& doc)
{
    return doc.GetGame() ? RedFrameBoard(*doc.GetGame()) : "-";
}

std::string RedFrameBoard(const CChessGame& game)
{
    std::string strBoard;
    for (int y = 0; y < CChessBoard::kRanks; ++y) {
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            const int nx = game.m_bNearSideRed ? x : MirrorX(x);
            const int ny = game.m_bNearSideRed ? y : MirrorY(y);
            const CChessPiece* pPiece = game.m_pBoard->GetPiece(nx, ny);
            strBoard.push_back(pPiece ? static_cast<char>('a' + pPiece->GetImageIndex()) : '.');
        }
    }
    return strBoard;
}

void DropRed(CChessDoc& doc, const MoveCoords& move)
{
    const MoveCoords own = doc.GetGame() ? OwnFrame(move, doc.GetGame()->m_bNearSideRed) : move;
    doc.PickAt(own.nFromX, own.nFromY);
    doc.DropAt(own.nToX, own.nToY);
}
