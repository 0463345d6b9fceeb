#pragma once

#include "Acceptor.h"
#include "ComputerPartner.h"
#include "Connector.h"
#include "DocumentView.h"
#include "GameDeferral.h"
#include "NetworkPartner.h"
#include "Partner.h"
#include "RecordListener.h"
#include "RoleHost.h"
#include "ViewDocument.h"
#include "rules/ChessGame.h"
#include "rules/GameRecord.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CConnectDlg;
class INetSocket;

// A network game started at once, in place of the first New Game dialog: the program's
// command line asks for it.
struct NetworkStart
{
    // Wait for a partner (at `strAddress`, or this machine's address when empty), or connect
    // to the host named or addressed by `strAddress`.
    bool bAcceptor = true;
    QString strAddress;
    // As typed; empty for the usual port.
    QString strPort;
};

// The one document: it holds at most one game and decides how it is played, locally at one
// board, against the computer, or over the network with one player on each of two machines. Every
// user action and every text from the partner reaches the game through it; it gates who may act,
// relays local moves to the partner, keeps the clocks in step with the turn and ends the game when
// the game reports that it is over. What would end or replace the game while one of its
// operations shows a message box waits in m_deferral. The other side of the board is
// m_pPartner; the network roles that find a partner are m_acceptor and m_connector.
class CChessDoc : public IViewDocument, private IComputerHost, private IRoleHost
{
public:
    static constexpr int kDefaultPort = 4000;

    // Local play and the acceptor role preselected; `nPort` is where an acceptor listens
    // unless a start at once names another.
    explicit CChessDoc(int nPort = kDefaultPort);
    ~CChessDoc();

    // ---- Session half ----

    // The new-document step: offers to quit a running game ("Do you want to quit this
    // game?"; Yes ends it). Always returns TRUE (1).
    int OnNewDocument();

    void SetView(IDocumentView* pView) override;
    // On OK, a game still running (one kept when the quit question was answered No) is ended
    // first, as EndGame does, so that exactly the chosen game or network set-up is in effect.
    // A partner who connects while the dialog is open is served once it has closed.
    void NewGame() override;
    // The next NewGame starts `start` as the New Game dialog's network choice, Network
    // Config's set-up and Connect to would, with every check and message of theirs; only when
    // that fails does the New Game dialog open.
    void StartAtOnce(NetworkStart start);
    void PickAt(int x, int y) override;
    void DropAt(int x, int y) override;
    int HasSelection() const override;
    void EnterMove() override;
    POSITION GetFirstPiecePosition() const override;
    CChessPiece* GetNextPiece(POSITION& pos) const override;
    // The position looked back at while there is one (GetShownMove), else the game in progress.
    const CChessGame* GetGame() const override
    {
        return m_pShownGame ? m_pShownGame.get() : m_pGame.get();
    }
    const CGameRecord& GetRecord() const override { return m_record; }
    std::optional<std::size_t> GetShownMove() const override;
    // Without a game in progress the record's positions can be shown (an opened or a finished
    // game), the position after its last move included.
    void ShowMove(std::size_t nMoves) override;
    void ShowPresent() override;
    void AddRecordListener(IRecordListener* pListener) override;
    void RemoveRecordListener(IRecordListener* pListener) override;

    // Local play, or network play (set by the New Game dialog; the network game itself once
    // a partner is found); the colour of this side in a network game; whether a network
    // set-up has succeeded; this machine as the last set-up found it.
    int IsLocal() const { return m_bLocal; }
    int IsLocalRed() const { return m_bLocalRed; }
    int IsNetReady() const { return m_bNetReady; }
    const QString& GetIPAddress() const { return m_strIPAddress; }
    int GetPort() const { return m_nPort; }

    // Game > Play Against the Computer: the quit question when a game runs (No keeps it and
    // asks nothing more), then the Play Against the Computer dialog, whose OK starts the game.
    void OnPlayComputer();
    // A game against the computer: the player plays red when `bPlayerRed` and sits at the
    // bottom, the computer plays at level `nLevel` of kEngineLevels; red moves first, the
    // clocks run as in a local game. Ends a game that runs first.
    void StartComputerGame(int bPlayerRed, int nLevel);
    // The computer is the partner: of the game now running, or of the last one until the next
    // game starts. Its level then.
    int IsComputerGame() const { return m_pPartner == &m_computerPartner; }
    int GetComputerLevel() const { return m_computerPartner.GetLevel(); }
    // Runs whenever the partner changes (a computer game starts, or goes on between two
    // players); the frame's title names the opponent.
    void SetPartnerListener(std::function<void()> onPartnerChanged)
    {
        m_onPartnerChanged = std::move(onPartnerChanged);
    }
    // Action > Move Now: the computer plays the best move it has found at once; enabled while
    // it thinks about its move.
    void OnMoveNow();
    bool OnUpdateMoveNow() const { return m_computerPartner.IsThinking(); }
    // Action > Hint: the computer suggests a move for the side to move, shown until the next
    // move; enabled in a local game and in a game against the computer on the player's turn,
    // while nothing is being thought about.
    void OnHint();
    bool OnUpdateHint() const;
    const CComputerPartner& ComputerPartner() const { return m_computerPartner; }

    // Starts the clock of the side to move, if a game runs.
    void ShowTurn();
    // Ends the game in progress: closes a network connection, deletes the game, repaints the
    // empty board and resets the clocks. Does nothing when no game runs. Asked for while the
    // game is showing a message box of its own, it waits until that operation has returned.
    void EndGame() override;

    // The received-move steps, for the text of one framed message from the partner; held
    // like RunWhenGameIdle while a game operation runs. The close text always ends the game
    // (then the New Game dialog); a move is applied only in a network game, on the partner's
    // turn, to a piece of the partner's side, when the rules allow it. Any other text in a
    // network game changes nothing and is named, with the reason, in the status bar until the
    // next move or game; nothing is sent back.
    void ReceiveMove(std::string_view text) override;

    // Runs `action` now, or, while a game operation is on the stack (it may be showing a
    // message box whose nested loop delivered the notification that asks for `action`),
    // after the outermost one has returned, as CGameDeferral::RunWhenIdle says. For anything
    // that ends or replaces the game; a held action must read the state afresh.
    void RunWhenGameIdle(std::function<void()> action);
    // A command that starts, ends or replaces a game (New Game, Connect to): run like a held
    // action, so that one reached while a message box of the document is open waits for its
    // answer, and counted as a game operation while it runs, so that a partner who connects
    // meanwhile is served only once the command is done.
    void RunCommand(std::function<void()> command);

    // ---- Taking back, opening, continuing ----

    // Action > Undo: in a game whose partner allows it, our last move and the partner's after it
    // are taken back: position, side to move, record and the clocks as they were when the first
    // of them was made. A game that ended by a general's capture is taken back the same way, and
    // goes on. Enabled exactly when it may.
    bool CanUndo() const;
    void Undo();
    // Action > Redo: what Undo took back is played again in order, our move and the partner's
    // after it, until a new move drops the rest.
    bool CanRedo() const;
    void Redo();

    // Game > Open: asks "Do you want to quit this game?" while a game runs; false when the
    // answer is No. The game goes on until OpenRecord.
    bool MayReplaceGame();
    // The game in progress ends and `record`, read from a file, takes the record's place, shown
    // at its last position, ready to be stepped through; no game runs.
    void OpenRecord(CGameRecord record);
    // Game > Continue From Here: from the position shown while no game runs (an opened or a
    // finished game), a local game starts, its record keeping the moves up to there.
    bool CanContinueFromHere() const;
    void ContinueFromHere();
    // Game > Continue Against the Computer: the same, enabled alike, with the player's side and
    // the computer's level chosen in the Play Against the Computer dialog; Cancel changes
    // nothing.
    void ContinueAgainstComputer();

    // ---- Network half ----

    // Learns this machine's name and address, then listens (acceptor) or prepares the
    // connecting socket (connector); the first set-up loads the network module. Returns 1 and
    // sets m_bNetReady on success; a failure (a missing module among them) shows its own
    // message.
    // An acceptor given `strListenAddress` listens there instead (a dotted IPv4 address of
    // this machine).
    int SetupNetwork(int bAcceptor, const QString& strListenAddress = {});
    // Network > Connect to: the Connect To dialog, the connect and the wait for the side reply
    // (a modal window whose Cancel gives up and leaves the connector ready to try again),
    // then the game.
    void OnConnectTo();
    // Network > Config: shows host name, address and port; changes nothing.
    void OnNetworkConfig();
    // Both Network commands are enabled exactly when a set-up has succeeded.
    bool OnUpdateConnectTo() const { return m_bNetReady != 0; }
    bool OnUpdateNetworkConfig() const { return m_bNetReady != 0; }
    // One socket notification: `pSocket` the socket it is for, `nEvent` FD_READ, FD_ACCEPT
    // or FD_CLOSE. Notifications for a socket that is no longer ours are dropped.
    void OnSocketNotify(const INetSocket* pSocket, int nEvent) override;
    // Sends the close text, closes the partner socket; an acceptor waits again.
    void CloseConnection() override;

private:
    friend class CChessDocProbe; // the tests' look inside

    std::unique_ptr<CChessGame> m_pGame;
    // Every move made in the game, however it came; kept after the game ends until the next
    // one starts, so that a finished game can still be saved.
    CGameRecord m_record;
    IDocumentView* m_pView = nullptr; // not owned
    int m_bLocal = 1;
    int m_bAcceptor = 1;
    int m_bLocalRed = 0;
    int m_bNetReady = 0;
    QString m_strIPAddress;
    QString m_strHostName;
    int m_nPort;
    std::optional<NetworkStart> m_startAtOnce;

    // ---- Session half ----

    // Local play, or the local player's turn in a network game: who may move now.
    bool IsLocalPlayersTurn() const;
    // A local move (drop or typed): the rules' test, the move and, in a network game, the
    // move message to the partner (also for a move onto a general). 1 when it was made.
    int MoveAndRelay(CChessPiece* pPiece, int x, int y);
    // The game calls that may show a message box, each run by m_deferral.CallGame. Every move
    // of the game is made here, and written into the record when it was made; `afterMove`
    // runs then, before the views are told.
    // A new move drops what Undo took back; one that Redo replays (`pReplayed`) keeps the rest, and
    // its clock readings.
    int CallMovePiece(CChessPiece* pPiece, int x, int y,
        const std::function<void()>& afterMove = {}, const MoveClocks* pReplayed = nullptr);
    int CallParseMove(std::string_view text, CChessPiece*& pPiece, int& x, int& y);
    void ApplyReceivedMove(std::string_view text);
    // Why the partner's move of `pPiece` to (x, y) cannot be played now (a string id), or 0.
    int WhyRefused(const CChessPiece* pPiece, int x, int y) const;
    // The status bar names the partner's `text` and the reason `nReason` (a string id) until
    // the next move or game.
    void ShowRefusal(std::string_view text, int nReason);
    // A move was made or the game ended: the note on a refused move goes.
    void ClearRefusal();
    // The end of a typed or received move: EndGame then NewGame when it ended the game, else
    // ShowTurn.
    void FinishTextMove();
    void UpdateAllViews();
    // A new game was created: the record starts empty.
    void StartRecord();
    // Every record listener, in the order they were added.
    void TellRecordChanged();
    // The partner's own end and refusals.
    void OnPartnerGone() override;
    void OnPartnerRefused(int nReason) override;
    // What the computer reads and tells.
    const CChessGame* GameInProgress() const override { return m_pGame.get(); }
    void OnComputerThinking(int nDepth) override;
    void OnComputerResigned() override;
    void OnComputerFailed(EngineFailure failure) override;
    void OnHintFound(const MoveCoords& redFrame) override;
    // The computer can no longer play: the game goes on between two players at this board, from
    // the same position, with its clocks and its record; the user is told why.
    void HandOverToPlayers(EngineFailure failure);
    // The box that names the failure and says that the game goes on, once the document is idle.
    void ShowComputerFailure(EngineFailure failure);
    // The suggested move goes from the board and the status bar, and one still being thought
    // about is no longer wanted.
    void ClearHint();
    void SetPartner(IPartner* pPartner);
    // The position shown while no game runs becomes a game in progress with the red side at the
    // bottom when `bNearSideRed` is 1, its record cut there; false, and nothing changed, when
    // none is shown or it ended there. The caller names the partner.
    bool PlayOnFromShown(int bNearSideRed);

    // The clocks' readings now, by colour.
    MoveClocks ReadClocks() const;
    // The clocks show `clocks` (by colour).
    void ShowClocks(const MoveClocks& clocks);
    // The red side is at the bottom of the game in progress, else of the last one shown.
    int NearSideRed() const;
    // Repaints the squares whose pieces differ between `pBefore` and `pAfter` (null: no pieces).
    void RepaintChanges(const CChessGame* pBefore, const CChessGame* pAfter);
    void TellShownMoveChanged();
    // The game in progress, or the last one if it ended by a general's capture and may be taken
    // back: whose moves our partner's are.
    bool IsPartnersMove(const NotatedMove& move) const;

    CGameDeferral m_deferral;
    int m_bRefusalShown = 0; // the status bar names a refused move of the partner
    int m_bThinkingShown = 0; // the status bar says that the computer thinks
    int m_bHintShown = 0; // the view shows a suggested move
    std::function<void()> m_onPartnerChanged;
    // Looking back: the position after m_nShownMoves moves, or null at the present.
    std::unique_ptr<CChessGame> m_pShownGame;
    std::size_t m_nShownMoves = 0;
    int m_bShownNearSideRed = 1; // of the last game, for the positions of a record without one
    int m_bRecordOpened = 0; // the record came from a file, not from play here
    // What Undo took back, the next one to replay last; with each move its clock readings.
    std::vector<std::pair<NotatedMove, MoveClocks>> m_redo;
    std::vector<IRecordListener*> m_recordListeners; // not owned

    // ---- Network half ----

    // The roles' side of the document.
    CGameDeferral& Deferral() override { return m_deferral; }
    // The acceptor starts a game only now: network play as acceptor, listening, no game and
    // no partner.
    bool IsWaitingForPartner() const override;
    // Connections are taken off the listen queue only while the acceptor waits for a partner:
    // one who connects during a game or the side question waits there, and is served when the
    // acceptor waits again.
    void UpdateAccepting() override;
    void BeginConnection(IPartnerLink* pLink) override;
    CMoveFramer& Framer() override { return m_networkPartner.Framer(); }
    void SetLocalRed(int bLocalRed) override { m_bLocalRed = bLocalRed; }
    void StartNetworkGame() override;
    // The link of the partner connection (also while the side question is open), or null.
    IPartnerLink* PartnerSocket() const;
    void OnAccept();
    void SetStatusText(const QString& strText) override;
    // What Connect To's OK leads to, from the dialog's checked fields.
    void ConnectTo(const CConnectDlg& dlg);
    // A start at once; false when it neither waits nor plays.
    bool StartNetworkAtOnce(const NetworkStart& start);

    CLocalPartner m_localPartner;
    CComputerPartner m_computerPartner{*this, m_deferral};
    CNetworkPartner m_networkPartner{*this, m_deferral, [this] { return PartnerSocket(); }};
    IPartner* m_pPartner = &m_localPartner; // not owned
    CAcceptor m_acceptor{*this};
    CConnector m_connector{*this};
};
