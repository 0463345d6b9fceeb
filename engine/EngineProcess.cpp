/*
 * Runs the engine as a chain of steps driven by the event loop: Launch starts it, OnUciOk checks
 * and sets the options, "readyok" makes it ready, SendSearch hands it a position and OnBestMove
 * checks the answer. OnReadable cuts the output into lines and OnLine reads each by what
 * m_awaiting says is due, while one timer limits the wait. Fail and Quit both let the program go
 * through Release, which bumps m_nGeneration so that work begun for the old program stops.
 */
#include "EngineProcess.h"

#include "EnginePaths.h"
#include "rules/UciMoves.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace {

// A line longer than this is not an engine's answer; the longest one expected, the list of
// variants after "uci", is under 2 KiB.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

constexpr std::chrono::milliseconds kQuitGrace{1000};

QByteArrayList Tokens(const QByteArray& line)
{
    QByteArrayList tokens = line.simplified().split(' ');
    // An empty line splits into one empty token; without this it would count as a word.
    tokens.removeAll(QByteArray());
    return tokens;
}

// The name and default value of an "option name <name> type <type> default <value>" line;
// false for any other line.
bool ReadOption(const QByteArrayList& tokens, QByteArray& name, QByteArray& value)
{
    if (tokens.size() < 3 || tokens[0] != "option" || tokens[1] != "name")
        return false;
    // The name may hold spaces, so it runs up to "type": in "option name Skill Level type spin
    // default 20" nType is 4, the name is tokens 2 and 3, and the value is token 7, "20".
    const qsizetype nType = tokens.indexOf("type", 2);
    if (nType < 0)
        return false;
    name = tokens.mid(2, nType - 2).join(' ');
    const qsizetype nDefault = tokens.indexOf("default", nType);
    value = nDefault >= 0 && nDefault + 1 < tokens.size() ? tokens[nDefault + 1] : QByteArray();
    return true;
}

// Whether the UCI_Variant option's line lists `name` among its values.
bool OffersVariant(const QByteArrayList& tokens, const QByteArray& name)
{
    // Starts past "option name UCI_Variant" and looks for the pair "var", name, so a variant given
    // merely as the default does not count.
    for (qsizetype i = 3; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == "var" && tokens[i + 1] == name)
            return true;
    }
    return false;
}

} // namespace

CEngineProcess::CEngineProcess(QObject* pParent)
    : QObject(pParent)
    , m_strProgram(FindEngineProgram())
    , m_strVariantFile(FindVariantFile())
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &CEngineProcess::OnAnswerOverdue);
}

CEngineProcess::~CEngineProcess()
{
    // Release hands the process to the application, so destroying this object does not wait for
    // the engine to end.
    Quit();
}

void CEngineProcess::SetProgram(const QString& strProgram, const QStringList& arguments)
{
    m_strProgram = strProgram;
    m_arguments = arguments;
}

void CEngineProcess::SetVariantFile(const QString& strPath)
{
    m_strVariantFile = strPath;
}

void CEngineProcess::SetSkillLevel(int nSkillLevel)
{
    m_nSkillLevel = std::clamp(nSkillLevel, 0, 20);
}

qint64 CEngineProcess::ProcessId() const
{
    return m_pProcess ? m_pProcess->processId() : 0;
}

void CEngineProcess::Start()
{
    // While starting, ready or searching this does nothing, so Search can call it without asking
    // which state holds.
    if (m_state == State::Idle || m_state == State::Failed)
        Launch();
}

void CEngineProcess::Launch()
{
    // Nothing queued for an earlier start is reported for this one.
    ++m_nGeneration;
    m_state = State::Starting;
    m_awaiting = Awaiting::Nothing;
    m_input.clear();
    m_bVariantOffered = false;
    m_defaults.clear();
    m_nSkillLevelSent = -1;
    m_bDropAnswer = false;

    const QFileInfo program(m_strProgram);
    // The program is taken as a path; a bare name is not looked up on the search path here.
    if (m_strProgram.isEmpty() || !program.isFile() || !program.isExecutable()) {
        // Reported from the event loop, as every other answer is.
        const unsigned nGeneration = m_nGeneration;
        QTimer::singleShot(0, this, [this, nGeneration] {
            // Quit before this runs leaves the state Idle; Quit and a new Start leave it Starting
            // but with another generation. Both tests are needed to drop the stale report.
            if (nGeneration == m_nGeneration && m_state == State::Starting)
                Fail(EngineFailure::NotInstalled, m_strProgram);
        });
        return;
    }
    m_strVariantName = ReadVariantName(m_strVariantFile);

    m_pProcess = new QProcess(this);
    m_pProcess->setProgram(m_strProgram);
    m_pProcess->setArguments(m_arguments);
    // Error output is thrown away, since nobody reads it and QProcess would otherwise keep it in
    // memory.
    m_pProcess->setStandardErrorFile(QProcess::nullDevice());
    QProcess* pProcess = m_pProcess;
    connect(pProcess, &QProcess::started, this, [this] {
        // Told before "uci", the rules are among the variants its answer lists. A path is
        // sent to the end of the line, so one holding a line break is not sent.
        if (!m_strVariantFile.isEmpty() && !m_strVariantFile.contains(QLatin1Char('\n'))
            && !m_strVariantFile.contains(QLatin1Char('\r')))
            Send("setoption name VariantPath value " + m_strVariantFile.toStdString());
        Send("uci");
        // Restarts the wait, so the time spent starting the process is not taken from the engine's
        // time to answer.
        Expect(Awaiting::UciOk, m_answerWait);
    });
    connect(pProcess, &QProcess::readyReadStandardOutput, this, &CEngineProcess::OnReadable);
    connect(pProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are passed over here: a crash also raises finished, which OnProcessGone
        // reports, while a failed start does not.
        if (error == QProcess::FailedToStart)
            Fail(EngineFailure::NotInstalled, m_pProcess ? m_pProcess->errorString() : QString());
    });
    connect(
        pProcess, &QProcess::finished, this, [this](int nExitCode, QProcess::ExitStatus status) {
            OnProcessGone(nExitCode, status == QProcess::CrashExit);
        });
    // The answer to "uci" is awaited from here, so that a program that never starts running is
    // also caught.
    Expect(Awaiting::UciOk, m_answerWait);
    pProcess->start(QIODevice::ReadWrite);
}

void CEngineProcess::Send(const std::string& strLine)
{
    if (!m_pProcess)
        return;
    QByteArray bytes(strLine.data(), static_cast<qsizetype>(strLine.size()));
    bytes += '\n';
    m_pProcess->write(bytes);
}

void CEngineProcess::Expect(Awaiting awaiting, std::chrono::milliseconds wait)
{
    // One answer is awaited at a time; a new call replaces both the answer due and the time left
    // for it.
    m_awaiting = awaiting;
    m_answerTimer.start(wait);
}

bool CEngineProcess::Search(std::string strPosition, std::vector<MoveCoords> legal, int nMoveTimeMs)
{
    // A cancelled search still holds the state Searching until its answer comes, but does not
    // block a new one; a search already waiting does.
    if ((m_state == State::Searching && !m_bDropAnswer) || m_pending)
        return false;
    if (legal.empty()) {
        // Queued, so the caller has its true back before the signal arrives.
        QTimer::singleShot(0, this, &CEngineProcess::Resigned);
        return true;
    }
    PendingSearch search{std::move(strPosition), std::move(legal), std::max(nMoveTimeMs, 1)};
    if (m_state == State::Ready) {
        SendSearch(std::move(search));
        return true;
    }
    // Sent once the program is ready, or once the cancelled search has answered.
    m_pending = std::move(search);
    // Launches from Idle or Failed. While starting or finishing a cancelled search it does
    // nothing, and the waiting search is sent by OnLine or OnBestMove.
    Start();
    return true;
}

void CEngineProcess::SendSearch(PendingSearch search)
{
    // A level set during a search is sent here, ahead of the next one, and not repeated while it
    // stays the same.
    if (m_nSkillLevelSent != m_nSkillLevel) {
        Send("setoption name Skill Level value " + std::to_string(m_nSkillLevel));
        m_nSkillLevelSent = m_nSkillLevel;
    }
    // The variant was chosen before "isready"; the position always follows it.
    Send(search.strPosition);
    // Must come before the legal moves are moved into m_legal, or the engine would be given an
    // empty list.
    Send(UciGo(search.nMoveTimeMs, search.legal));
    m_legal = std::move(search.legal);
    m_nDepth = 0;
    m_bDropAnswer = false;
    m_state = State::Searching;
    // With the default wait, a search of 400 ms is overdue after 5400 ms.
    Expect(Awaiting::BestMove, std::chrono::milliseconds(search.nMoveTimeMs) + m_answerWait);
}

void CEngineProcess::MoveNow()
{
    if (m_state != State::Searching)
        return;
    Send("stop");
    // The thinking time no longer counts after "stop". A 2000 ms search stopped after 500 ms has
    // 6500 ms left, cut to 5000; a shorter rest is kept, so repeated calls do not put off the
    // limit.
    const auto remaining = std::chrono::milliseconds(m_answerTimer.remainingTime());
    if (remaining > m_answerWait)
        m_answerTimer.start(m_answerWait);
}

void CEngineProcess::CancelSearch()
{
    m_pending.reset();
    if (m_state != State::Searching || m_bDropAnswer)
        return;
    // The state stays Searching: the engine still answers the stopped search, and that "bestmove"
    // must be taken in before the next "go", or it would pass for the new search's move.
    m_bDropAnswer = true;
    MoveNow();
}

void CEngineProcess::Quit()
{
    m_pending.reset();
    if (m_pProcess)
        Release(true);
    // Also needed with no process: it silences a NotInstalled report still queued by Launch.
    m_state = State::Idle;
}

void CEngineProcess::OnReadable()
{
    if (!m_pProcess)
        return;
    const unsigned nGeneration = m_nGeneration;
    m_input += m_pProcess->readAllStandardOutput();
    qsizetype nStart = 0;
    // For "uciok\nread" the first pass hands on "uciok" and sets nStart to 6; "read" stays in
    // m_input until its line end arrives. The line is a copy, because OnLine may lead to Release,
    // which clears m_input.
    for (qsizetype nEnd; (nEnd = m_input.indexOf('\n', nStart)) >= 0; nStart = nEnd + 1) {
        QByteArray line = m_input.mid(nStart, nEnd - nStart);
        if (line.endsWith('\r'))
            line.chop(1);
        OnLine(line);
        // A line may have ended this program, or a slot may have started another.
        if (nGeneration != m_nGeneration)
            return;
    }
    m_input.remove(0, nStart);
    if (m_input.size() > kMaxLineBytes)
        Fail(EngineFailure::Unreadable, QStringLiteral("a line without end"));
}

void CEngineProcess::OnLine(const QByteArray& line)
{
    switch (m_awaiting) {
    case Awaiting::UciOk:
        // Lines other than options, such as the engine's greeting, are passed over until "uciok".
        if (line.trimmed() == "uciok") {
            OnUciOk();
        } else {
            const QByteArrayList tokens = Tokens(line);
            QByteArray name;
            QByteArray value;
            if (!ReadOption(tokens, name, value))
                return;
            m_defaults.insert(name, value);
            if (name == "UCI_Variant" && !m_strVariantName.isEmpty()
                && OffersVariant(tokens, m_strVariantName.toUtf8()))
                m_bVariantOffered = true;
        }
        return;
    case Awaiting::ReadyOk:
        if (line.trimmed() == "readyok") {
            m_answerTimer.stop();
            m_awaiting = Awaiting::Nothing;
            m_state = State::Ready;
            if (m_pending) {
                PendingSearch search = std::move(*m_pending);
                // Moving out of an optional does not empty it; without the reset, Search would go
                // on refusing.
                m_pending.reset();
                SendSearch(std::move(search));
            }
            // Comes last because a slot may call back. If a search was waiting, the state is
            // already Searching by now.
            emit Ready();
        }
        return;
    case Awaiting::BestMove:
        if (line.startsWith("bestmove")) {
            OnBestMove(line);
        } else if (line.startsWith("info ") && !m_bDropAnswer) {
            const QByteArrayList tokens = Tokens(line);
            // Compares whole words, so "seldepth" is not taken for "depth". In "info depth 12
            // seldepth 18" nAt is 1 and the depth 12; further lines at depth 12 emit nothing.
            const qsizetype nAt = tokens.indexOf("depth");
            if (nAt > 0 && nAt + 1 < tokens.size()) {
                bool bNumber = false;
                const int nDepth = tokens[nAt + 1].toInt(&bNumber);
                if (bNumber && nDepth > m_nDepth) {
                    m_nDepth = nDepth;
                    emit DepthReached(nDepth);
                }
            }
        }
        return;
    case Awaiting::Nothing:
        return;
    }
}

void CEngineProcess::OnUciOk()
{
    // Also the way out when the rules file gave no name, as OnLine then leaves the flag false.
    if (!m_bVariantOffered) {
        Fail(EngineFailure::UnknownRules,
            m_strVariantName.isEmpty() ? QStringLiteral("no variant file: ") + m_strVariantFile
                                       : m_strVariantName);
        return;
    }
    Send("setoption name UCI_Variant value " + m_strVariantName.toStdString());
    SetOptionUnlessDefault("Threads", "1");
    SetOptionUnlessDefault("Hash", "16");
    SetOptionUnlessDefault("Ponder", "false");
    Send("setoption name Skill Level value " + std::to_string(m_nSkillLevel));
    m_nSkillLevelSent = m_nSkillLevel;
    // The engine answers this after working through the options above, so "readyok" means they are
    // in force.
    Send("isready");
    Expect(Awaiting::ReadyOk, m_answerWait);
}

void CEngineProcess::SetOptionUnlessDefault(const char* szName, const char* szValue)
{
    // Setting the threads anew costs the engine a third of its start-up, even to the same count.
    if (m_defaults.value(szName) != szValue)
        Send(std::string("setoption name ") + szName + " value " + szValue);
}

void CEngineProcess::OnBestMove(const QByteArray& line)
{
    m_answerTimer.stop();
    m_awaiting = Awaiting::Nothing;
    // State and m_legal are settled before any signal, so a slot may call Search at once; the
    // local list keeps this search's moves for the check below.
    m_state = State::Ready;
    const std::vector<MoveCoords> legal = std::move(m_legal);
    m_legal.clear();
    if (m_bDropAnswer) {
        m_bDropAnswer = false;
        if (m_pending) {
            PendingSearch search = std::move(*m_pending);
            m_pending.reset();
            SendSearch(std::move(search));
        }
        return;
    }

    const QByteArrayList tokens = Tokens(line);
    // OnLine tests only the start of the line, so a bare "bestmove" or a longer first word gets
    // this far. Words after the move, such as a ponder move, are ignored.
    if (tokens.size() < 2 || tokens[0] != "bestmove") {
        Fail(EngineFailure::Unreadable, QString::fromUtf8(line));
        return;
    }
    if (tokens[1] == "(none)") {
        emit Resigned();
        return;
    }
    const std::optional<MoveCoords> move = ReadUciMove(tokens[1].toStdString());
    if (!move) {
        Fail(EngineFailure::Unreadable, QString::fromUtf8(line));
        return;
    }
    if (std::ranges::find(legal, *move) == legal.end()) {
        Fail(EngineFailure::IllegalMove, QString::fromUtf8(tokens[1]));
        return;
    }
    emit MoveChosen(*move);
}

void CEngineProcess::OnAnswerOverdue()
{
    // Indexed by Awaiting, so the order must match that enumeration.
    static constexpr const char* kAwaited[] = {"", "uciok", "readyok", "bestmove"};
    const QString strAwaited = QString::fromLatin1(kAwaited[static_cast<int>(m_awaiting)]);
    if (m_awaiting != Awaiting::Nothing)
        Fail(EngineFailure::NotAnswering, QStringLiteral("no ") + strAwaited);
}

void CEngineProcess::OnProcessGone(int nExitCode, bool bCrashed)
{
    // Release disconnects a program that is let go, so an end seen here was not asked for, even
    // with exit code 0.
    Fail(EngineFailure::Stopped,
        bCrashed ? QStringLiteral("crashed") : QStringLiteral("exited with %1").arg(nExitCode));
}

void CEngineProcess::Fail(EngineFailure failure, const QString& strDetail)
{
    // The first failure wins; later ones from the same program are silent until Launch leaves
    // Failed.
    if (m_state == State::Idle || m_state == State::Failed)
        return;
    m_pending.reset();
    m_legal.clear();
    if (m_pProcess)
        Release(false);
    // Set before the signal, so that a slot may call Start or Search to begin anew.
    m_state = State::Failed;
    emit Failed(failure, strDetail);
}

void CEngineProcess::Release(bool bQuit)
{
    ++m_nGeneration;
    m_answerTimer.stop();
    m_awaiting = Awaiting::Nothing;
    m_input.clear();
    QProcess* pProcess = m_pProcess;
    m_pProcess = nullptr;
    // From here the process's signals no longer reach this object, so its end is not reported as
    // Stopped.
    pProcess->disconnect(this);
    if (pProcess->state() == QProcess::NotRunning) {
        // Deleted later because this may run inside one of the process's own signals. With
        // finished already past or not coming, the connection made below would not delete it.
        pProcess->deleteLater();
        return;
    }
    // The program goes on ending after this object has gone, under the application; should the
    // application end first, it still gets its second before it is killed.
    if (QCoreApplication* pApp = QCoreApplication::instance()) {
        pProcess->setParent(pApp);
        connect(pApp, &QObject::destroyed, pProcess, [pProcess] {
            if (!pProcess->waitForFinished(static_cast<int>(kQuitGrace.count()))) {
                pProcess->kill();
                pProcess->waitForFinished();
            }
        });
    }
    connect(pProcess, &QProcess::finished, pProcess, &QObject::deleteLater);
    if (bQuit && pProcess->state() == QProcess::Running) {
        pProcess->write("quit\n");
        // The timer is bound to the process, so it lapses if the engine quits and is deleted
        // within the second.
        QTimer::singleShot(kQuitGrace, pProcess, &QProcess::kill);
    } else {
        pProcess->kill();
    }
}
