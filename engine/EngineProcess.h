#pragma once

#include "EngineFailure.h"
#include "rules/MoveText.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

class QProcess;

// The computer player: an engine program spoken to over UCI as a child process. Nothing here
// waits: every answer comes as a signal from the event loop. The program is started only when
// asked (Start, or the first Search), is told our rules (the variant of variants.ini) and, so
// that it uses no processor on the player's turn, one thread, a 16 MiB hash and no pondering
// (each sent unless the engine says it is its default already).
//
// Each search names the position and exactly the moves our rules allow; the move it answers
// must be one of them. Whatever goes wrong is reported once by Failed, after which the program
// is ended and nothing more is reported until Start is asked again.
//
// Slots connected to the signals may call back into this object, but must not delete it
// (deleteLater is fine).
class CEngineProcess : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Idle, // no program running
        Starting, // started, told the rules, not yet ready
        Ready, // waiting for a search
        Searching, // a search runs
        Failed // reported; idle until Start
    };

    explicit CEngineProcess(QObject* pParent = nullptr);
    // Quits the program as Quit does.
    ~CEngineProcess() override;

    // The program and its arguments, and the rules file. By default FindEngineProgram() and
    // FindVariantFile(); taken at the next start.
    void SetProgram(const QString& strProgram, const QStringList& arguments = {});
    void SetVariantFile(const QString& strPath);
    // The wait for the answer to a command, and beyond a search's thinking time: 5 s.
    void SetAnswerWait(std::chrono::milliseconds wait) { m_answerWait = wait; }

    // The engine's Skill Level, 0..20 (a value outside is brought inside), sent before the next
    // search.
    void SetSkillLevel(int nSkillLevel);

    // Starts the program unless it runs; Ready follows, or Failed.
    void Start();

    // Asks for a move of the side to move: `strPosition` is a "position ..." command
    // (UciStartPosition, UciSetPosition), `legal` our legal moves in the red frame. Starts the
    // program when none runs; asked before it is ready, the search waits for it. With no legal
    // move the computer resigns at once, without asking the engine. False, and nothing done,
    // while a search runs or waits; a search asked after CancelSearch waits for the cancelled
    // one's answer. After a failure it starts the program anew.
    bool Search(std::string strPosition, std::vector<MoveCoords> legal, int nMoveTimeMs);

    // Makes a running search answer now with the best move it has.
    void MoveNow();

    // Forgets a running or waiting search: its answer, when it comes, is dropped.
    void CancelSearch();

    // Sends "quit" and ends the program if it has not gone within a second; Idle at once.
    void Quit();

    State GetState() const { return m_state; }
    // The running program's process id, or 0.
    qint64 ProcessId() const;

signals:
    void Ready();
    // The depth a search has reached, each time it grows.
    void DepthReached(int nDepth);
    // The move chosen, one of the legal moves of the search, in the red frame.
    void MoveChosen(MoveCoords redFrame);
    // The engine has no move to offer ("bestmove (none)"), or our rules leave none.
    void Resigned();
    void Failed(EngineFailure failure, QString strDetail);

private:
    enum class Awaiting
    {
        Nothing,
        UciOk,
        ReadyOk,
        BestMove
    };
    struct PendingSearch
    {
        std::string strPosition;
        std::vector<MoveCoords> legal;
        int nMoveTimeMs;
    };

    void Launch();
    void Send(const std::string& strLine);
    void Expect(Awaiting awaiting, std::chrono::milliseconds wait);
    void SendSearch(PendingSearch search);
    void OnReadable();
    void OnLine(const QByteArray& line);
    void OnUciOk();
    void OnBestMove(const QByteArray& line);
    // Sets an option of the engine when the default it listed is another value, or none.
    void SetOptionUnlessDefault(const char* szName, const char* szValue);
    void OnAnswerOverdue();
    void OnProcessGone(int nExitCode, bool bCrashed);
    void Fail(EngineFailure failure, const QString& strDetail);
    // Lets the program go: `bQuit` sends "quit" and grants it a second, else it is killed.
    void Release(bool bQuit);

    QString m_strProgram;
    QStringList m_arguments;
    QString m_strVariantFile;
    QString m_strVariantName;
    std::chrono::milliseconds m_answerWait{5000};
    int m_nSkillLevel = 20;
    int m_nSkillLevelSent = -1;

    QProcess* m_pProcess = nullptr; // a child of this object, or handed on to go
    State m_state = State::Idle;
    Awaiting m_awaiting = Awaiting::Nothing;
    QTimer m_answerTimer;
    QByteArray m_input; // the start of a line not yet ended
    bool m_bVariantOffered = false;
    QMap<QByteArray, QByteArray>
        m_defaults; // the options' defaults as the answer to "uci" lists them
    // Bumped whenever the program is let go, so that lines of the one before are not read on.
    unsigned m_nGeneration = 0;

    std::optional<PendingSearch> m_pending; // asked before the program was ready
    std::vector<MoveCoords> m_legal; // of the running search
    bool m_bDropAnswer = false; // the running search was cancelled
    int m_nDepth = 0;
};
