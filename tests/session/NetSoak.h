#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a soak of network games came to.
struct SoakFigures
{
    long nMovesRelayed = 0;
    int nGamesFinished = 0; // ended by the capture of a general, on both boards
    int nGamesAbandoned = 0; // no capture within the move limit: ended by New Game
    int nBoardMismatches = 0; // moves after which the two boards differed
    int nTimeouts = 0; // moves the partner's board never showed
    int nUnexpectedBoxes = 0; // "Your opponent closed the game." where no one left
    std::string strFirstFailure;
};

// Plays `nGames` games between two documents over 127.0.0.1: an acceptor that waits all
// along and a connector set up afresh for every game, colours chosen at random. The side to
// move plays one of the moves its own game accepts, a general whenever it can be taken, until
// a general falls. After every move the partner's board must match. `onRelayed` gets, for
// every move but the winning ones, the microseconds from the drop until the partner's board
// held the move.
SoakFigures PlayRandomNetworkGames(
    int nGames, std::uint32_t nSeed, const std::function<void(double usRelay)>& onRelayed = {});
