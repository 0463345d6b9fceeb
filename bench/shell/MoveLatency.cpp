// The partner's side of the move-latency benchmark (move-latency.sh runs it): it connects to
// a program waiting for a partner on 127.0.0.1, takes the side reply, and plays a game against
// it through the X server. Each of the program's moves is dragged on its board with synthetic
// pointer events; the time taken is from the button's release to the last of the move's 12
// bytes read here. The partner answers each move with one of its own. Both sides play random
// legal moves from a seed, quiet ones where there are any, and never take a general, so the
// game runs as long as asked with the board still full.
//
// Prints "move <n> <microseconds>" for each of the program's moves.
//
// With --floor the other end is release_floor, which writes a fixed 12 bytes on any release
// and sends no side reply: the bytes are then not checked, and the board's place is assumed.
#include "rules/ChessGame.h"
#include "rules/MoveText.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    xcb_window_t window = 0;
    int nPort = 4000;
    int nMoves = 60;
    unsigned nSeed = 1;
    bool bTurned = false;
    bool bFloor = false;
    int nPauseMs = 25; // after each step of a drag, before the next
    int nSettleMs = 60; // after the partner's answer, before the next move
};

[[noreturn]] void Fail(const std::string& strWhy)
{
    std::fprintf(stderr, "move_latency: %s\n", strWhy.c_str());
    std::exit(1);
}

void Sleep(int nMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMs));
}

// The board's top-left grid point on the screen and the spacing of its lines, in pixels.
struct BoardPlace
{
    int x = 0;
    int y = 0;
    int nSpacing = 48;
};

class CPointer
{
public:
    CPointer()
        : m_pConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_pConnection))
            Fail("cannot open the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
    }
    ~CPointer() { xcb_disconnect(m_pConnection); }
    CPointer(const CPointer&) = delete;
    CPointer& operator=(const CPointer&) = delete;

    void MoveTo(int x, int y) { Fake(XCB_MOTION_NOTIFY, 0, x, y); }
    void Press() { Fake(XCB_BUTTON_PRESS, 1, 0, 0); }
    // Sent without waiting for the server: the clock starts as the request leaves.
    void Release()
    {
        xcb_test_fake_input(
            m_pConnection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_flush(m_pConnection);
    }
    // Waits until the server has handled every request sent so far.
    void Sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr));
    }

    // The client area's top-left corner on the screen, and its size.
    void WindowArea(xcb_window_t window, int& x, int& y, int& w, int& h)
    {
        xcb_get_geometry_reply_t* pGeometry = xcb_get_geometry_reply(
            m_pConnection, xcb_get_geometry(m_pConnection, window), nullptr);
        xcb_translate_coordinates_reply_t* pPlace = xcb_translate_coordinates_reply(
            m_pConnection, xcb_translate_coordinates(m_pConnection, window, m_root, 0, 0), nullptr);
        if (!pGeometry || !pPlace)
            Fail("no such window");
        x = pPlace->dst_x;
        y = pPlace->dst_y;
        w = pGeometry->width;
        h = pGeometry->height;
        std::free(pGeometry);
        std::free(pPlace);
    }

    // Finds the empty board in the window's picture: its top and bottom edges are dark runs
    // eight spacings long, nine spacings apart (the menu bar's letters are far shorter).
    std::optional<BoardPlace> FindBoard(xcb_window_t window)
    {
        int x0 = 0;
        int y0 = 0;
        int w = 0;
        int h = 0;
        WindowArea(window, x0, y0, w, h);
        xcb_get_image_reply_t* pImage = xcb_get_image_reply(m_pConnection,
            xcb_get_image(m_pConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<uint16_t>(w),
                static_cast<uint16_t>(h), ~0U),
            nullptr);
        if (!pImage || xcb_get_image_data_length(pImage) < w * h * 4)
            Fail("cannot read the window's picture (a 24-bit screen is needed)");
        const uint8_t* pData = xcb_get_image_data(pImage);
        const auto isDark = [&](int x, int y) {
            const uint8_t* p = pData + (static_cast<std::ptrdiff_t>(y) * w + x) * 4;
            return p[0] < 80 && p[1] < 80 && p[2] < 80;
        };
        const auto isLine = [&](int x, int y, int nLength) {
            if (y >= h || x + nLength > w)
                return false;
            for (int i = 0; i < nLength; ++i) {
                if (!isDark(x + i, y))
                    return false;
            }
            return true;
        };
        std::optional<BoardPlace> place;
        for (int y = 0; y < h && !place; ++y) {
            for (int x = 0; x < w && !place; ++x) {
                for (int nSpacing : {48, 36}) {
                    if (!place && isLine(x, y, 8 * nSpacing)
                        && isLine(x, y + 9 * nSpacing, 8 * nSpacing))
                        place = BoardPlace{x0 + x, y0 + y, nSpacing};
                }
            }
        }
        std::free(pImage);
        return place;
    }

private:
    void Fake(uint8_t nType, uint8_t nDetail, int x, int y)
    {
        xcb_test_fake_input(m_pConnection, nType, nDetail, XCB_CURRENT_TIME, m_root,
            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        Sync();
    }

    xcb_connection_t* m_pConnection;
    xcb_window_t m_root = 0;
};

int ConnectToProgram(int nPort)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        close(fd);
        Sleep(50);
    }
    Fail("nothing listens on 127.0.0.1:" + std::to_string(nPort));
}

// Reads exactly `nCount` bytes, waiting at most `nTimeoutMs` in all.
std::string ReadBytes(int fd, std::size_t nCount, int nTimeoutMs)
{
    std::string strRead;
    const auto deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (strRead.size() < nCount) {
        const auto nLeft
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                  .count();
        pollfd wait{fd, POLLIN, 0};
        if (nLeft <= 0 || poll(&wait, 1, static_cast<int>(nLeft)) <= 0)
            Fail("no answer from the program (had \"" + strRead + "\")");
        char buffer[64];
        const ssize_t nRead = read(fd, buffer, std::min(sizeof buffer, nCount - strRead.size()));
        if (nRead <= 0)
            Fail("the program closed the connection");
        strRead.append(buffer, static_cast<std::size_t>(nRead));
    }
    return strRead;
}

struct Move
{
    CChessPiece* pPiece;
    int x;
    int y;
};

// A random legal move of the side to move: a quiet one where there is any; never onto a
// general, so that the game goes on.
Move ChooseMove(CChessGame& game, std::mt19937& random)
{
    std::vector<Move> quiet;
    std::vector<Move> captures;
    for (CChessPiece* pPiece : game.m_pieces) {
        if (pPiece->m_nSide != game.m_nSideToMove)
            continue;
        for (int x = 0; x <= 8; ++x) {
            for (int y = 0; y <= 9; ++y) {
                if (!game.IsLegalMove(pPiece, x, y))
                    continue;
                const CChessPiece* pTarget = game.m_pBoard->GetPiece(x, y);
                if (pTarget == game.m_pNearGeneral || pTarget == game.m_pFarGeneral)
                    continue;
                (pTarget ? captures : quiet).push_back({pPiece, x, y});
            }
        }
    }
    std::vector<Move>& moves = quiet.empty() ? captures : quiet;
    if (moves.empty())
        Fail("no move left");
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::string TextOf(char chLetter, const Move& move)
{
    return WriteMoveText(chLetter, {move.pPiece->m_nX, move.pPiece->m_nY, move.x, move.y});
}

Options ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&] {
            if (i + 1 >= argc)
                Fail("missing value after " + std::string(arg));
            return std::strtoul(argv[++i], nullptr, 0);
        };
        if (arg == "--window")
            options.window = static_cast<xcb_window_t>(value());
        else if (arg == "--port")
            options.nPort = static_cast<int>(value());
        else if (arg == "--moves")
            options.nMoves = static_cast<int>(value());
        else if (arg == "--seed")
            options.nSeed = static_cast<unsigned>(value());
        else if (arg == "--turned")
            options.bTurned = true;
        else if (arg == "--floor")
            options.bFloor = true;
        else
            Fail("unknown option " + std::string(arg));
    }
    if (!options.window)
        Fail("usage: move_latency --window ID [--port N] [--moves N] [--seed N] [--turned] "
             "[--floor]");
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    CPointer pointer;
    // The board is looked for while it is still empty, before the game begins.
    BoardPlace board;
    if (options.bFloor) {
        int w = 0;
        int h = 0;
        pointer.WindowArea(options.window, board.x, board.y, w, h);
        board.x += 32;
        board.y += 32;
    } else if (std::optional<BoardPlace> found = pointer.FindBoard(options.window)) {
        board = *found;
    } else {
        Fail("no board in the window");
    }
    const int fd = ConnectToProgram(options.nPort);
    std::fprintf(stderr, "move_latency: connected\n");
    if (!options.bFloor) {
        // The program's user answers "be red?" with Yes: the program moves first.
        if (ReadBytes(fd, 1, 30000) != "r")
            Fail("the program did not take red");
        Sleep(500);
    }
    const auto pixelOf = [&](int x, int y) {
        const int sx = options.bTurned ? MirrorX(x) : x;
        const int sy = options.bTurned ? MirrorY(y) : y;
        return std::array<int, 2>{
            board.x + sx * board.nSpacing, board.y + (9 - sy) * board.nSpacing};
    };

    CChessGame game(1);
    std::mt19937 random(options.nSeed);
    for (int nMove = 1; nMove <= options.nMoves; ++nMove) {
        const Move move = ChooseMove(game, random);
        const std::string strExpected = TextOf('r', move);
        const auto [fromX, fromY] = pixelOf(move.pPiece->m_nX, move.pPiece->m_nY);
        const auto [toX, toY] = pixelOf(move.x, move.y);
        pointer.MoveTo(fromX, fromY);
        pointer.Press();
        Sleep(options.nPauseMs);
        pointer.MoveTo((fromX + toX) / 2, (fromY + toY) / 2);
        pointer.MoveTo(toX, toY);
        Sleep(options.nPauseMs);

        const auto released = Clock::now();
        pointer.Release();
        const std::string strRead = ReadBytes(fd, strExpected.size(), 5000);
        const auto arrived = Clock::now();
        if (!options.bFloor && strRead != strExpected)
            Fail("move " + std::to_string(nMove) + ": the program sent \"" + strRead + "\" for \""
                + strExpected + "\"");
        std::printf("move %d %.1f\n", nMove,
            std::chrono::duration<double, std::micro>(arrived - released).count());
        std::fflush(stdout);

        game.MovePiece(move.pPiece, move.x, move.y);
        Sleep(options.nPauseMs);
        const Move answer = ChooseMove(game, random);
        const std::string strAnswer = TextOf('b', answer);
        game.MovePiece(answer.pPiece, answer.x, answer.y);
        if (write(fd, strAnswer.data(), strAnswer.size()) != static_cast<ssize_t>(strAnswer.size()))
            Fail("cannot send the answer");
        Sleep(options.nSettleMs);
    }
    close(fd);
    return 0;
}
