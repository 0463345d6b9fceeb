#pragma once

#include "DocumentView.h"
#include "ViewDocument.h"
#include "rules/ChessGame.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QTcpServer;
class QTcpSocket;

// The one document: it holds at most one game and decides how it is played, locally at one
// board or over the network with one player on each of two machines. Every user action and
// every text from the partner reaches the game through it; it gates who may act, relays
// local moves to the partner, keeps the clocks in step with the turn and ends the game when
// the game reports that it is over.
class CChessDoc : public QObject, public IViewDocument
{
public:
    static constexpr int kDefaultPort = 4000;

    // Local play and the acceptor role preselected; `nPort` is where an acceptor listens.
    explicit CChessDoc(int nPort = kDefaultPort);
    ~CChessDoc() override;

    // ---- Session half ----

    // The new-document step: offers to quit a running game ("Do you want to quit this
    // game?"; Yes ends it). Always returns TRUE (1).
    int OnNewDocument();

    void SetView(IDocumentView* pView) override;
    void NewGame() override;
    void PickAt(int x, int y) override;
    void DropAt(int x, int y) override;
    int HasSelection() const override;
    void EnterMove() override;
    POSITION GetFirstPiecePosition() const override;
    CChessPiece* GetNextPiece(POSITION& pos) const override;

    // Starts the clock of the side to move, if a game runs.
    void ShowTurn();
    // Ends the game in progress: closes a network connection, deletes the game, repaints the
    // empty board and resets the clocks.
    void EndGame();

    // The received-move steps, for the text of one framed message from the partner.
    void ReceiveMove(std::string_view text);

    // Runs `action` now, or, while a game operation is on the stack (it may be showing a
    // message box whose nested loop delivered the notification that asks for `action`),
    // after the outermost one has returned. For anything that ends or replaces the game.
    void RunWhenGameIdle(std::function<void()> action);

    // ---- Network half ----

    // Learns this machine's name and address, then listens (acceptor) or prepares the
    // connecting socket (connector). Returns 1 and sets m_bNetReady on success; a failure
    // shows its own message.
    int SetupNetwork(int bAcceptor);
    // Network > Connect to: the Connect To dialog, the connect, the side reply, the game.
    void OnConnectTo();
    // Network > Config: shows host name, address and port; changes nothing.
    void OnNetworkConfig();
    // Both Network commands are enabled exactly when a set-up has succeeded.
    bool OnUpdateConnectTo() const { return m_bNetReady != 0; }
    bool OnUpdateNetworkConfig() const { return m_bNetReady != 0; }
    // One socket notification: `pSocket` the socket it is for, `nEvent` FD_READ, FD_ACCEPT
    // or FD_CLOSE. Notifications for a socket that is no longer ours are dropped.
    void OnSocketNotify(QObject* pSocket, int nEvent);
    // Sends the close text, closes the partner socket; an acceptor listens again.
    void CloseConnection();
    // Sends `bytes` in one write on the partner socket (a move message); result not examined.
    void SendToPartner(std::string_view bytes);

    // ---- Data (read directly by the view, the shell and tests) ----

    std::unique_ptr<CChessGame> m_pGame;
    IDocumentView* m_pView = nullptr; // not owned
    int m_bLocal = 1;
    int m_bAcceptor = 1;
    int m_bLocalRed = 0;
    int m_bNetReady = 0;
    QString m_strIPAddress;
    QString m_strHostName;
    const int m_nPort;
    std::unique_ptr<QTcpServer> m_hListenSocket;
    std::unique_ptr<QTcpSocket> m_hPeerSocket;
    std::unique_ptr<QTcpSocket> m_hConnectSocket;

private:
    // ---- Session half ----
    int m_nGameOperations = 0; // game operations now on the stack
    std::vector<std::function<void()>> m_heldActions;

    // ---- Network half ----
};
