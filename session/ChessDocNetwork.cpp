// Placeholder network half: every set-up fails until the network half is built.
#include "ChessDoc.h"

int CChessDoc::SetupNetwork(int) { return 0; }

void CChessDoc::OnConnectTo() { }

void CChessDoc::OnNetworkConfig() { }

void CChessDoc::OnSocketNotify(QObject*, int) { }

void CChessDoc::CloseConnection() { }

void CChessDoc::SendToPartner(std::string_view) { }
