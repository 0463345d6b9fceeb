#pragma once

#include "Partner.h"
#include "engine/EngineFailure.h"
#include "rules/MoveText.h"

#include <functional>
#include <memory>
#include <string>

class CChessGame;
class CEngineProcess;
class CGameDeferral;
class CGameRecord;

// What the computer partner tells the document besides its moves, and what it reads there.
class IComputerHost : public IPartnerHost
{
public:
    // The game in progress (not a position looked back at), or null while none runs, and the
    // moves that led there.
    virtual const CChessGame* GameInProgress() const = 0;
    virtual const CGameRecord& GetRecord() const = 0;
    // The computer thinks, about its move or a hint: `nDepth` is the depth it has reached, 0
    // before its first report; kNotThinking once it no longer thinks.
    static constexpr int kNotThinking = -1;
    virtual void OnComputerThinking(int nDepth) = 0;
    // The computer has no move left: it gives the game up.
    virtual void OnComputerResigned() = 0;
    // The computer can no longer play or hint, for `failure`; told once for each failure.
    virtual void OnComputerFailed(EngineFailure failure) = 0;
    // The move the computer suggests for the side to move of the position it was asked on,
    // which is still the position of the game.
    virtual void OnHintFound(const MoveCoords& redFrame) = 0;

protected:
    ~IComputerHost() = default;
};

// Where the engine client is made: runs on each one as it is made, before it is used, so that
// tests can name a stand-in program. Installs `setUp` and returns what it replaces; empty
// restores the real engine as found on this machine.
using EngineSetUp = std::function<void(CEngineProcess&)>;
EngineSetUp SetEngineSetUp(EngineSetUp setUp);

// The computer as the other side of the board: it plays the far side at one of kEngineLevels,
// thinking about its move whenever the turn is its own, and gives its move to the document as
// a received move text in red's frame, which goes through every gate of a partner's move. It
// also suggests moves for the player (hints), in a game against it and in a local game.
//
// The engine program is started only when a game against the computer or a hint first needs
// it, and ends with this object. Its searches run while the user interface goes on; every
// search is for the position of the moment and is forgotten when that position changes.
class CComputerPartner final : public IPartner
{
public:
    CComputerPartner(IComputerHost& host, CGameDeferral& deferral);
    ~CComputerPartner();
    CComputerPartner(const CComputerPartner&) = delete;
    CComputerPartner& operator=(const CComputerPartner&) = delete;

    // A game begins in which the computer plays the far side at level `nLevel` (an index into
    // kEngineLevels): the engine starts now, and when the computer is red it thinks about its
    // first move once the document is idle.
    void StartGame(int nLevel);
    // The game has ended, or goes on between two players: what the computer was thinking
    // about is forgotten and it plays no more.
    void StopGame();
    int IsPlaying() const { return m_bPlaying; }
    int GetLevel() const { return m_nLevel; }

    // The computer thinks about its own move now.
    bool IsThinking() const { return m_search == Search::Move; }
    // It plays the best move it has found at once.
    void MoveNow();

    // Asks for a hint for the side to move of the host's game, answered by OnHintFound.
    // False, and nothing asked, while no game runs or the computer thinks already.
    bool AskHint();
    bool IsHinting() const { return m_search == Search::Hint; }
    // A hint asked for is no longer wanted: its answer is dropped.
    void CancelHint();

    // The engine client, once made.
    const CEngineProcess* Engine() const { return m_pEngine.get(); }

    bool IsPartnersTurn(int nSideToMove) const override;
    // The player's move was made: the computer thinks about its answer once the document is
    // idle, when the game goes on.
    void TellOurMove(const MoveCoords& move) override;
    // Its reply goes back with the player's move.
    bool AllowsTakeBack() const override { return true; }
    // Moves were taken back or replayed (also into a game that had ended): what it was
    // thinking about is forgotten, and it plays on from the new position when it is its turn.
    void OnPositionReset() override;

private:
    enum class Search
    {
        None,
        Move,
        Hint
    };

    CEngineProcess& Engine();
    // Searches for the computer's move when it is the computer's turn in a game that goes on.
    void ThinkWhenIdle();
    void Think();
    // Forgets the search under way, if any.
    void Forget();
    // The "position" command for the host's game.
    std::string Position(const CChessGame& game) const;
    void OnMoveChosen(const MoveCoords& redFrame);
    void OnResigned();
    void OnFailed(EngineFailure failure);

    IComputerHost& m_host;
    CGameDeferral& m_deferral;
    std::unique_ptr<CEngineProcess> m_pEngine;
    int m_bPlaying = 0;
    int m_nLevel = 0;
    Search m_search = Search::None;
};
