/*
 * Drives two documents in one process through whole network games and tallies the outcome. One
 * acceptor is set up once and serves a fresh connection per game; each move is picked from the
 * mover's own game, dropped there, and awaited on the partner by pumping events. Dialogs are
 * answered from a queue of steps, so a step has to be queued before the call that opens its
 * dialog. The first failure ends the run, and the figures gathered so far are still returned.
 */
#include "NetSoak.h"

#include "NetTestSupport.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RecordingView.h"
#include "tests/support/ScopedSeam.h"

#include <QCoreApplication>
#include <chrono>
#include <random>
#include <vector>

namespace {

// Counts the moves of both sides together, so 400 means 200 for each player.
constexpr int kMoveLimit = 400;
constexpr auto kRelayTimeout = std::chrono::seconds(10);

// Answers every box at once: the side question by coin, the quit question with Yes.
class CSoakBoxes final : public IMessageBoxPresenter
{
public:
    explicit CSoakBoxes(std::mt19937& random)
        : m_random(random)
    {
    }

    int Present(const MessageRequest& request) override
    {
        if (request.nStringId == ids::IDP_OPPONENT_CLOSED)
            ++m_nOpponentClosed;
        // The coin comes from the generator that also picks the moves, so one seed settles both.
        if (request.nStringId == ids::IDP_ASK_RED)
            return m_random() % 2 ? ids::IDYES : ids::IDNO;
        return request.buttons == MessageButtons::Ok ? ids::IDOK : ids::IDYES;
    }

    int m_nOpponentClosed = 0;

private:
    std::mt19937& m_random;
    CScopedSeam<SetMessageBoxPresenter> m_presenter{this};
};

// A piece of the mover's own game and the point it may go to, in that game's frame, so it can be
// dropped without mirroring.
struct Move
{
    CChessPiece* pPiece;
    int x, y;
};

// The moves the near side may make now, by its own game's test.
std::vector<Move> LegalMoves(const CChessGame& game)
{
    std::vector<Move> moves;
    for (int i = 0; i < game.m_pieces.GetCount(); ++i) {
        CChessPiece* pPiece = game.m_pieces.GetAt(i);
        // Side 1 is the near side, whichever colour it plays.
        if (pPiece->m_nSide != 1)
            continue;
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            for (int y = 0; y < CChessBoard::kRanks; ++y) {
                if (game.IsLegalMove(pPiece, x, y))
                    moves.push_back({pPiece, x, y});
            }
        }
    }
    return moves;
}

class CSoak
{
public:
    CSoak(std::uint32_t nSeed, const std::function<void(double)>& onRelayed)
        : m_random(nSeed)
        , m_onRelayed(onRelayed)
    {
        m_acceptor.SetView(&m_acceptorView);
        m_connector.SetView(&m_connectorView);
    }

    SoakFigures Play(int nGames)
    {
        m_dialogs.m_steps.push_back(PlayNetwork(true));
        m_acceptor.NewGame();
        for (int nGame = 0; nGame < nGames && m_figures.strFirstFailure.empty(); ++nGame)
            PlayGame();
        // Each abandoned game accounts for one close box on the connector; with 2 abandoned games
        // and 3 boxes shown, 1 is unexpected.
        m_figures.nUnexpectedBoxes = m_boxes.m_nOpponentClosed - m_nAbandonCloses;
        if (m_dialogs.m_nUnexpected > 0)
            Fail("a dialog nobody expected");
        return m_figures;
    }

private:
    void Fail(const std::string& strWhy)
    {
        // Later failures are often consequences of the first, so only the first text is kept; a
        // non-empty text also stops the loop in Play.
        if (m_figures.strFirstFailure.empty())
            m_figures.strFirstFailure = strWhy;
    }

    void PlayGame()
    {
        // What the views recorded of earlier games is of no use any more.
        m_acceptorView.Clear();
        m_connectorView.Clear();
        m_dialogs.m_steps.push_back(PlayNetwork(false));
        m_connector.NewGame();
        m_dialogs.m_steps.push_back(ConnectTo(QStringLiteral("127.0.0.1"), m_nPort));
        m_connector.OnConnectTo();
        if (!m_acceptor.GetGame() || !m_connector.GetGame())
            return Fail("no game after Connect to");
        for (int nMove = 0; nMove < kMoveLimit; ++nMove) {
            if (!PlayMove())
                return;
        }
        // No general fell: the acceptor quits, the connector reads the close text.
        ++m_nAbandonCloses;
        m_dialogs.m_steps.push_back(Dismiss);
        m_acceptor.OnNewDocument();
        if (!ProcessEventsUntil([this] { return !m_connector.GetGame(); }, kRelayTimeout))
            return Fail("the quit never reached the connector");
        ++m_figures.nGamesAbandoned;
    }

    // One move by the side to move; false once the game is over.
    bool PlayMove()
    {
        // Each document counts its own player as side 1, so a 1 in the acceptor's game means its
        // turn and anything else the connector's.
        const bool bAcceptorMoves = m_acceptor.GetGame()->m_nSideToMove == 1;
        CChessDoc& mover = bAcceptorMoves ? m_acceptor : m_connector;
        CChessDoc& partner = bAcceptorMoves ? m_connector : m_acceptor;
        const std::vector<Move> moves = LegalMoves(*mover.GetGame());
        if (moves.empty()) {
            Fail("no legal move");
            return false;
        }
        Move move = moves[m_random() % moves.size()];
        // A capture of the far general replaces the random pick.
        for (const Move& candidate : moves) {
            if (mover.GetGame()->m_pBoard->GetPiece(candidate.x, candidate.y)
                == mover.GetGame()->m_pFarGeneral)
                move = candidate;
        }
        // Worked out before the drop, because a winning drop ends the mover's game and takes its
        // board away.
        const bool bWins
            = mover.GetGame()->m_pBoard->GetPiece(move.x, move.y) == mover.GetGame()->m_pFarGeneral;
        if (bWins)
            m_dialogs.m_steps.push_back(Dismiss); // the partner's New Game after the win

        const auto start = std::chrono::steady_clock::now();
        mover.PickAt(move.pPiece->m_nX, move.pPiece->m_nY);
        mover.DropAt(move.x, move.y);
        // After a win the partner must have ended its game and used up the queued Dismiss.
        // Otherwise its side to move turns to 1 once it has taken the move in.
        const bool bSeen = bWins
            ? ProcessEventsUntil(
                [&] { return !partner.GetGame() && m_dialogs.m_steps.empty(); }, kRelayTimeout)
            : ProcessEventsUntil(
                [&] { return partner.GetGame() && partner.GetGame()->m_nSideToMove == 1; },
                kRelayTimeout);
        const auto finish = std::chrono::steady_clock::now();
        if (!bSeen) {
            ++m_figures.nTimeouts;
            Fail("a move never reached the partner");
            return false;
        }
        ++m_figures.nMovesRelayed;
        // A winning move's wait also covers the partner's dialog, so its time would distort the
        // relay figures.
        if (m_onRelayed && !bWins)
            m_onRelayed(std::chrono::duration<double, std::micro>(finish - start).count());
        if (bWins) {
            if (mover.GetGame())
                Fail("the winner's game did not end");
            ++m_figures.nGamesFinished;
            return false;
        }
        // Each player sees their own pieces at the bottom, so the boards are only comparable in
        // red's frame.
        if (RedFrameBoard(mover) != RedFrameBoard(partner)) {
            ++m_figures.nBoardMismatches;
            Fail("the boards differ");
            return false;
        }
        return true;
    }

    // Order matters here: m_boxes holds a reference to m_random, m_acceptor is built from m_nPort,
    // and the views are declared before the documents so that they outlive them.
    std::mt19937 m_random;
    std::function<void(double)> m_onRelayed;
    CLoopbackHost m_host;
    CSoakBoxes m_boxes{m_random};
    CModalScript m_dialogs;
    SoakFigures m_figures;
    int m_nAbandonCloses = 0;
    const int m_nPort = FreeLoopbackPort();
    CRecordingView m_acceptorView;
    CRecordingView m_connectorView;
    CChessDoc m_acceptor{m_nPort};
    CChessDoc m_connector{FreeLoopbackPort()};
};

} // namespace

SoakFigures PlayRandomNetworkGames(
    int nGames, std::uint32_t nSeed, const std::function<void(double usRelay)>& onRelayed)
{
    // The seed does not cover the ports, which FreeLoopbackPort draws from a generator of its own.
    CSoak soak(nSeed, onRelayed);
    return soak.Play(nGames);
}
