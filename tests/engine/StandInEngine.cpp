// A stand-in for the engine program, for the failures the real one does not show on demand.
// Usage: stand_in_engine <mode> [log file]. Every line it reads is appended to the log file.
// Modes:
//   good          answers as an engine does: the first of the moves it is given, after the
//                 thinking time or at "stop", whichever comes first
//   no-variant    its variant list lacks ours
//   mute-start    answers nothing at all
//   exit-start    exits with code 3 after "uci"
//   mute-search   answers the set-up, never a search
//   crash-search  dies of a signal in the middle of a search
//   illegal       answers every search with a move the rules do not allow from the start
//   unreadable    answers every search with a move that cannot be read
//   none          answers every search with "bestmove (none)"
//   deaf-quit     as good, but ignores "quit" and the end of its input until killed
//   at-once       answers every search at once with the first move, and logs "sent <ns>", the
//                 steady clock when the answer was written, for the time it takes to arrive
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

std::string g_strMode;
FILE* g_pLog = nullptr;
std::string g_strInput;

void Say(const std::string& strLine)
{
    std::printf("%s\n", strLine.c_str());
    std::fflush(stdout);
}

// The next line of input within `nWaitMs` (forever when negative); false at its end or when
// the time has passed, `bEnded` telling which.
bool ReadLine(std::string& strLine, int nWaitMs, bool& bEnded)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nWaitMs);
    bEnded = false;
    for (;;) {
        if (const std::size_t nEnd = g_strInput.find('\n'); nEnd != std::string::npos) {
            strLine = g_strInput.substr(0, nEnd);
            g_strInput.erase(0, nEnd + 1);
            if (g_pLog) {
                std::fprintf(g_pLog, "%s\n", strLine.c_str());
                std::fflush(g_pLog);
            }
            return true;
        }
        int nTimeout = -1;
        if (nWaitMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            nTimeout = static_cast<int>(left.count());
        }
        pollfd fd{0, POLLIN, 0};
        if (poll(&fd, 1, nTimeout) <= 0)
            continue;
        char buffer[4096];
        const ssize_t nRead = read(0, buffer, sizeof buffer);
        if (nRead <= 0) {
            bEnded = true;
            return false;
        }
        g_strInput.append(buffer, static_cast<std::size_t>(nRead));
    }
}

[[noreturn]] void Linger()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

void Search(const std::string& strGo)
{
    std::istringstream in(strGo);
    std::string strWord;
    int nMoveTimeMs = 1000;
    std::string strFirstMove;
    while (in >> strWord) {
        if (strWord == "movetime")
            in >> nMoveTimeMs;
        else if (strWord == "searchmoves")
            in >> strFirstMove;
    }
    if (g_strMode == "mute-search")
        return;
    if (g_strMode == "at-once") {
        const auto sent = std::chrono::steady_clock::now().time_since_epoch();
        Say("bestmove " + strFirstMove);
        if (g_pLog) {
            std::fprintf(g_pLog, "sent %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(sent).count()));
            std::fflush(g_pLog);
        }
        return;
    }
    Say("info depth 1 seldepth 1 score cp 10 nodes 20 pv " + strFirstMove);
    if (g_strMode == "crash-search")
        std::abort();
    Say("info depth 2 seldepth 3 score cp 12 nodes 80 pv " + strFirstMove);
    Say("info string depth 1 is no depth");
    std::string strLine;
    bool bEnded = false;
    if (g_strMode == "good" || g_strMode == "deaf-quit") {
        // Only "stop" cuts the thinking short; anything else is logged and ignored.
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMoveTimeMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadLine(strLine, static_cast<int>(left.count()), bEnded)
                || strLine == "stop")
                break;
        }
        Say("bestmove " + strFirstMove + " ponder a10a9");
    } else if (g_strMode == "illegal") {
        Say("bestmove e1e3");
    } else if (g_strMode == "unreadable") {
        Say("bestmove e1x3");
    } else if (g_strMode == "none") {
        Say("bestmove (none)");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    g_strMode = argv[1];
    if (argc > 2)
        g_pLog = std::fopen(argv[2], "a");
    Say("Stand-in engine");

    std::string strLine;
    bool bEnded = false;
    while (ReadLine(strLine, -1, bEnded) || !bEnded) {
        if (g_strMode == "mute-start")
            continue;
        if (strLine == "uci") {
            if (g_strMode == "exit-start")
                return 3;
            Say("id name Stand-in");
            Say("option name Threads type spin default 1 min 1 max 512");
            Say("option name Hash type spin default 64 min 1 max 1024");
            Say("option name Ponder type check default true");
            Say(g_strMode == "no-variant"
                    ? "option name UCI_Variant type combo default chess var chess var xiangqi"
                    : "option name UCI_Variant type combo default chess var chess var xqcapture "
                      "var xiangqi");
            Say("option name Skill Level type spin default 20 min -20 max 20");
            Say("uciok");
        } else if (strLine == "isready") {
            Say("readyok");
        } else if (strLine.rfind("go", 0) == 0) {
            Search(strLine);
        } else if (strLine == "quit" && g_strMode != "deaf-quit") {
            return 0;
        }
    }
    if (g_strMode == "deaf-quit")
        Linger();
    return 0;
}
