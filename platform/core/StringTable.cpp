/*
 * Keeps the program's texts in one table fixed at build time and finds them by id with a binary
 * search. LoadString hands out views of string literals, which stay valid for the whole run, and
 * returns placeholders such as %1 and inner line breaks as they stand. ButtonsOf does not look at
 * the table: it names the questions itself, so a new Yes/No text needs a change in both places.
 */
#include "StringTable.h"

#include "ResourceIds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct StringEntry
{
    int nId;
    std::string_view text;
};

// Sorted by id so that a lookup is a binary search.
constexpr auto kStrings = std::to_array<StringEntry>({
    {ids::IDR_MAINFRAME, "chess\n\nChess\n\n\nChess.Document\nChess Document"},
    {ids::ID_MOVE_PIECE, "Move Chess Piece"},
    {ids::ID_VIEW_MOVE_LIST, "Show or hide the moves of the game\nMove List"},
    {ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
        "Mark where the last move came from and went to\nHighlight Last Move"},
    {ids::ID_VIEW_SHOW_LEGAL_MOVES,
        "Mark the piece picked up and every point it may go to\nShow Legal Moves"},
    {ids::ID_VIEW_WARN_OF_ATTACK,
        "Tell when the general of the side to move may be captured\nWarn of Attack"},
    {ids::ID_VIEW_FLIP_BOARD, "Turn the board half a turn\nFlip Board"},
    {ids::ID_VIEW_CLICK_TO_MOVE,
        "Move a picked-up piece with a click on where it goes\nClick to Move"},
    {ids::AFX_IDS_APP_TITLE, "chess"},
    {ids::AFX_IDS_IDLEMESSAGE, "Ready"},
    {ids::ID_FILE_NEW, "Create a new document\nNew"},
    {ids::ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ids::ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ids::ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ids::ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ids::ID_INDICATOR_CAPS, "CAP"},
    {ids::ID_INDICATOR_NUM, "NUM"},
    {ids::ID_INDICATOR_SCRL, "SCRL"},
    {ids::ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ids::AFX_IDS_UNTITLED, "Untitled"},
    {ids::IDP_QUIT_GAME, "Do you want to quit this game?"},
    {ids::IDP_LOCAL_ONLY, "You can only play game locally."},
    // Never shown, like 61459 and 61700: sockets need no start-up step here and are made only
    // when they connect or listen, and the document cannot fail to be made. The table keeps
    // them as the message table has them.
    {ids::IDP_SOCKETS_INIT_FAILED, "Could not load Windows Sockets DLL."},
    {ids::IDP_LISTEN_FAILED, "Could not wait for a connection on port %1: %2"},
    {ids::IDP_YOU_ARE_BLACK, "You are black side player."},
    {ids::IDP_YOU_ARE_RED, "You are red side player."},
    {ids::IDP_CONNECT_ERROR, "Socket Connection Error"},
    {ids::IDP_OPPONENT_CLOSED, "Your opponent closed the game."},
    {ids::IDP_INVALID_SOCKET, "Invalid socket."},
    {ids::IDP_ASK_RED, "Do you want to be red side player?"},
    {ids::IDP_RED_WINS, "Red side player wins!"},
    {ids::IDP_BLACK_WINS, "Black side player wins!"},
    {ids::IDS_MOVE_REFUSED, "The other player's move %1 was refused: %2"},
    {ids::IDS_REFUSED_NOT_A_MOVE, "not a move."},
    {ids::IDS_REFUSED_OFF_BOARD, "off the board."},
    {ids::IDS_REFUSED_NOT_THEIR_TURN, "not their turn."},
    {ids::IDS_REFUSED_NO_PIECE, "no piece there."},
    {ids::IDS_REFUSED_NOT_THEIR_PIECE, "not their piece."},
    {ids::IDS_REFUSED_BY_RULES, "against the rules."},
    {ids::IDS_RED_GENERAL_ATTACKED, "Red's general is under attack."},
    {ids::IDS_BLACK_GENERAL_ATTACKED, "Black's general is under attack."},
    {ids::IDP_SAVE_FAILED, "Could not save the game to %1: %2"},
    {ids::AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {ids::AFX_IDP_PARSE_INT, "Please enter an integer."},
    {ids::AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
});

// An entry put out of order stops the build here rather than making some look-ups miss. Equal
// neighbours pass the test, so a repeated id would compile, and the search would then find only
// the first of them.
static_assert(std::ranges::is_sorted(kStrings, {}, &StringEntry::nId));

} // namespace

std::string_view LoadString(int nId)
{
    // lower_bound gives the first entry whose id is not below nId, which need not be nId itself,
    // hence the test that follows: 61470 lands on entry 61480 and yields an empty view, and an id
    // above 61714 reaches the end, which must not be dereferenced.
    auto it = std::ranges::lower_bound(kStrings, nId, {}, &StringEntry::nId);
    return it != kStrings.end() && it->nId == nId ? it->text : std::string_view{};
}

MessageButtons ButtonsOf(int nId)
{
    // Any other id, even one the table lacks, gets OK. AfxMessageBox also picks its answer from
    // this when there is no presenter, so a question left out here would be answered IDOK instead
    // of IDNO.
    return nId == ids::IDP_QUIT_GAME || nId == ids::IDP_ASK_RED ? MessageButtons::YesNo
                                                                : MessageButtons::Ok;
}
