#pragma once

#include "platform/HostIdentity.h"
#include "rules/MoveText.h"
#include "session/ChessDoc.h"
#include "tests/support/ScopedSeam.h"

#include <QString>
#include <optional>
#include <string>

// This machine is "testhost" at 127.0.0.1 while it lives; the host name "partner" resolves
// to 127.0.0.1, the lookup of "silent" never ends, and every other name resolves to nothing,
// so no lookup leaves the process.
class CLoopbackHost
{
public:
    HostIdentity m_identity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};

private:
    CScopedSeam<SetHostIdentityProvider> m_provider{[this] { return m_identity; }};
    CScopedSeam<SetHostResolver> m_resolver{[](const QString& strName) -> std::optional<QString> {
        if (strName == QStringLiteral("silent"))
            return std::nullopt;
        return strName == QStringLiteral("partner") ? QStringLiteral("127.0.0.1") : QString();
    }};
};

// A port on 127.0.0.1 that nothing listens on just now, and that no outgoing connection takes.
int FreeLoopbackPort();

// The piece pictures of `doc`'s board, point by point, seen from the red player's chair: equal
// for two copies of one network game whatever colour each plays. "-" where no game runs.
std::string RedFrameBoard(const CChessDoc& doc);
std::string RedFrameBoard(const CChessGame& game);

// A local drop of the piece at the red-frame point `move` starts from onto where it goes,
// turned into `doc`'s own frame.
void DropRed(CChessDoc& doc, const MoveCoords& move);
