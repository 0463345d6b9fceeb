#include "ComputerPartner.h"

#include "GameDeferral.h"
#include "engine/EngineLevels.h"
#include "engine/EngineProcess.h"
#include "rules/ChessGame.h"
#include "rules/GameRecord.h"
#include "rules/UciMoves.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kFarSide = 0;
// A hint is the engine's best: the player asked for help, not for the computer's level.
constexpr int kHintSkillLevel = 20;

EngineSetUp& EngineSetUpSeam()
{
    static EngineSetUp setUp;
    return setUp;
}

} // namespace

EngineSetUp SetEngineSetUp(EngineSetUp setUp)
{
    return std::exchange(EngineSetUpSeam(), std::move(setUp));
}

CComputerPartner::CComputerPartner(IComputerHost& host, CGameDeferral& deferral)
    : m_host(host)
    , m_deferral(deferral)
{
}

CComputerPartner::~CComputerPartner() = default;

CEngineProcess& CComputerPartner::Engine()
{
    if (m_pEngine)
        return *m_pEngine;
    m_pEngine = std::make_unique<CEngineProcess>();
    if (const EngineSetUp& setUp = EngineSetUpSeam())
        setUp(*m_pEngine);
    CEngineProcess* pEngine = m_pEngine.get();
    // The engine is this object's own, so nothing it reports outlives the partner.
    QObject::connect(pEngine, &CEngineProcess::DepthReached, pEngine, [this](int nDepth) {
        if (m_search != Search::None)
            m_host.OnComputerThinking(nDepth);
    });
    QObject::connect(pEngine, &CEngineProcess::MoveChosen, pEngine,
        [this](MoveCoords redFrame) { OnMoveChosen(redFrame); });
    QObject::connect(pEngine, &CEngineProcess::Resigned, pEngine, [this] { OnResigned(); });
    QObject::connect(pEngine, &CEngineProcess::Failed, pEngine,
        [this](EngineFailure failure, const QString&) { OnFailed(failure); });
    return *m_pEngine;
}

void CComputerPartner::StartGame(int nLevel)
{
    Forget();
    m_nLevel = std::clamp(nLevel, 0, static_cast<int>(kEngineLevels.size()) - 1);
    m_bPlaying = 1;
    // Started at once, so that it is ready by the time the first search needs it.
    Engine().Start();
    ThinkWhenIdle();
}

void CComputerPartner::StopGame()
{
    Forget();
    m_bPlaying = 0;
}

void CComputerPartner::MoveNow()
{
    if (m_search == Search::Move && m_pEngine)
        m_pEngine->MoveNow();
}

bool CComputerPartner::AskHint()
{
    const CChessGame* pGame = m_host.GameInProgress();
    if (!pGame || pGame->m_bGameOver || m_search != Search::None)
        return false;
    CEngineProcess& engine = Engine();
    engine.CancelSearch();
    engine.SetSkillLevel(kHintSkillLevel);
    if (!engine.Search(Position(*pGame), LegalMoves(*pGame), kHintMoveTimeMs))
        return false;
    m_search = Search::Hint;
    m_host.OnComputerThinking(0);
    return true;
}

void CComputerPartner::CancelHint()
{
    if (m_search == Search::Hint)
        Forget();
}

bool CComputerPartner::IsPartnersTurn(int nSideToMove) const
{
    return m_bPlaying && nSideToMove == kFarSide;
}

void CComputerPartner::TellOurMove(const MoveCoords&)
{
    // A hint was for the position before the move.
    CancelHint();
    ThinkWhenIdle();
}

void CComputerPartner::OnPositionReset()
{
    Forget();
    m_bPlaying = 1;
    ThinkWhenIdle();
}

void CComputerPartner::ThinkWhenIdle()
{
    // Held while the move that passed the turn is still being made: a move that ended the game
    // ends it first, and then the search is not asked for.
    m_deferral.RunWhenIdle([this] { Think(); }, CGameDeferral::Scope::ThisGame);
}

void CComputerPartner::Think()
{
    const CChessGame* pGame = m_host.GameInProgress();
    if (!m_bPlaying || !pGame || pGame->m_bGameOver || pGame->m_nSideToMove != kFarSide
        || m_search == Search::Move)
        return;
    Forget();
    CEngineProcess& engine = Engine();
    const EngineLevel& level = kEngineLevels.at(static_cast<std::size_t>(m_nLevel));
    engine.SetSkillLevel(level.nSkillLevel);
    if (!engine.Search(Position(*pGame), LegalMoves(*pGame), level.nMoveTimeMs))
        return;
    m_search = Search::Move;
    m_host.OnComputerThinking(0);
}

void CComputerPartner::Forget()
{
    if (m_search == Search::None)
        return;
    m_search = Search::None;
    if (m_pEngine)
        m_pEngine->CancelSearch();
    m_host.OnComputerThinking(IComputerHost::kNotThinking);
}

std::string CComputerPartner::Position(const CChessGame& game) const
{
    const CGameRecord& record = m_host.GetRecord();
    if (record.GetStart())
        return UciSetPosition(game);
    std::vector<MoveCoords> played;
    played.reserve(record.GetMoves().size());
    for (const NotatedMove& move : record.GetMoves())
        played.push_back(move.redFrame);
    return UciStartPosition(played);
}

void CComputerPartner::OnMoveChosen(const MoveCoords& redFrame)
{
    const Search search = std::exchange(m_search, Search::None);
    if (search == Search::None)
        return;
    m_host.OnComputerThinking(IComputerHost::kNotThinking);
    if (search == Search::Hint) {
        m_host.OnHintFound(redFrame);
        return;
    }
    const CChessGame* pGame = m_host.GameInProgress();
    if (!pGame)
        return;
    // The computer plays the far side: black when the player is red.
    m_host.ReceiveMove(WriteMoveText(pGame->m_bNearSideRed ? 'b' : 'r', redFrame));
}

void CComputerPartner::OnResigned()
{
    const Search search = std::exchange(m_search, Search::None);
    if (search == Search::None)
        return;
    m_host.OnComputerThinking(IComputerHost::kNotThinking);
    // With no move for the player there is nothing to suggest.
    if (search == Search::Move)
        m_host.OnComputerResigned();
}

void CComputerPartner::OnFailed(EngineFailure failure)
{
    const Search search = std::exchange(m_search, Search::None);
    // An engine that fails while nobody needs it is started anew when it is next needed.
    if (search == Search::None && !m_bPlaying)
        return;
    if (search != Search::None)
        m_host.OnComputerThinking(IComputerHost::kNotThinking);
    m_host.OnComputerFailed(failure);
}
