#pragma once

#include "rules/MoveText.h"

#include <string_view>

// Who is on the other side of the board, as the document sees it: nobody at a local game (both
// players share the board), the partner at the other end of a connection, or a program that
// plays. The document tells it our moves; it tells the document its own (IPartnerHost).
class IPartner
{
public:
    // Whether the side to move (1 the near side, 0 the far side) is the partner's: the board
    // then takes no move of ours.
    virtual bool IsPartnersTurn(int nSideToMove) const = 0;
    // Our move from `move`'s first point to its second, in our own frame, just made on our
    // board; told before our views follow it.
    virtual void TellOurMove(const MoveCoords& move) = 0;
    // Whether moves may be taken back and replayed (Undo, Redo); over the network never, as
    // the messages have no way to ask. One Undo takes back our last move and every move of
    // the partner's after it.
    virtual bool AllowsTakeBack() const = 0;
    // The position changed without a move being told (a takeback or a replay): whatever the
    // partner was working out for the old one is dropped, and on its turn it plays from the new
    // one.
    virtual void OnPositionReset() = 0;

protected:
    ~IPartner() = default;
};

// What a partner tells the document.
class IPartnerHost
{
public:
    // The partner's move, as the text of one message; it goes through every gate of a
    // received move.
    virtual void ReceiveMove(std::string_view text) = 0;
    // The partner has gone: the game ends.
    virtual void OnPartnerGone() = 0;
    // The partner cannot go on as asked; `nReason` (a string id) is named in the status bar
    // until the next move or game.
    virtual void OnPartnerRefused(int nReason) = 0;

protected:
    ~IPartnerHost() = default;
};

// The partner of a local game: nobody, since both players move at this board.
class CLocalPartner final : public IPartner
{
public:
    bool IsPartnersTurn(int) const override { return false; }
    void TellOurMove(const MoveCoords&) override { }
    bool AllowsTakeBack() const override { return true; }
    void OnPositionReset() override { }
};
