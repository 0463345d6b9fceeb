/*
 * Holds the program's fixed English texts in one compile-time array and answers two questions
 * about a string number: what its text is, and which buttons a message box with it gets. The two
 * answers are independent: the text comes from a binary search of the array, the buttons from a
 * comparison with the numbers of the yes/no questions, which never touches the array. Texts go out
 * just as they are stored, with %1 and %2 unfilled and newlines kept, so filling in and
 * translating are left to the callers. Nothing here changes at run time, so there is no set-up and
 * no order of calls to keep.
 */
#include "StringTable.h"

#include "ResourceIds.h"

#include <algorithm>
#include <array>
#include <utility>

// Marks a text for the translation catalogs, where the catalog tools find it by this name; the
// table holds the English text, which the Qt layer translates where it shows it.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// One row of the table. It stays a plain aggregate of constant-expression types, so that the whole
// array can be constexpr and its order can be checked while compiling.
struct StringEntry
{
    // The search key, one of the numbers in ResourceIds.h. A row has to stand at its number's
    // place in the order, not beside rows of a related subject: 57344, the title, comes before
    // 57600, File New.
    int nId;
    // A view of a string literal, which lives as long as the program, so copies of the view stay
    // valid without owning anything. Many command rows hold two parts with a newline between them,
    // a sentence and then a short name, as in "Open a saved game\nOpen".
    std::string_view text;
};

// Sorted by id so that a lookup is a binary search. The document string is never shown and the
// title is the program's name, so neither is translated.
constexpr auto kStrings = std::to_array<StringEntry>({
    {ids::IDR_MAINFRAME, "chess\n\nChess\n\n\nChess.Document\nChess Document"},
    {ids::ID_MOVE_PIECE, QT_TRANSLATE_NOOP("StringTable", "Move Chess Piece")},
    {ids::ID_VIEW_MOVE_LIST,
        QT_TRANSLATE_NOOP("StringTable", "Show or hide the moves of the game\nMove List")},
    {ids::ID_VIEW_HIGHLIGHT_LAST_MOVE,
        QT_TRANSLATE_NOOP(
            "StringTable", "Mark where the last move came from and went to\nHighlight Last Move")},
    {ids::ID_VIEW_SHOW_LEGAL_MOVES,
        QT_TRANSLATE_NOOP("StringTable",
            "Mark the piece picked up and every point it may go to\nShow Legal Moves")},
    {ids::ID_VIEW_WARN_OF_ATTACK,
        QT_TRANSLATE_NOOP("StringTable",
            "Tell when the general of the side to move may be captured\nWarn of Attack")},
    {ids::ID_VIEW_FLIP_BOARD,
        QT_TRANSLATE_NOOP("StringTable", "Turn the board half a turn\nFlip Board")},
    {ids::ID_VIEW_CLICK_TO_MOVE,
        QT_TRANSLATE_NOOP(
            "StringTable", "Move a picked-up piece with a click on where it goes\nClick to Move")},
    {ids::ID_PLAY_COMPUTER,
        QT_TRANSLATE_NOOP(
            "StringTable", "Play a game against the computer\nPlay Against the Computer")},
    {ids::ID_MOVE_NOW,
        QT_TRANSLATE_NOOP("StringTable", "Make the computer play its move at once\nMove Now")},
    {ids::ID_HINT, QT_TRANSLATE_NOOP("StringTable", "Suggest a move for the side to move\nHint")},
    {ids::ID_VIEW_BOARD_LABELS,
        QT_TRANSLATE_NOOP("StringTable",
            "Number the files along each side's edge and name the river\nBoard Labels")},
    {ids::ID_VIEW_DRAG_THE_PIECE,
        QT_TRANSLATE_NOOP("StringTable", "Let the dragged piece follow the mouse\nDrag the Piece")},
    {ids::ID_VIEW_FIT_BOARD_TO_WINDOW,
        QT_TRANSLATE_NOOP("StringTable",
            "Scale the board to the window, which can then be resized\nFit Board to Window")},
    {ids::ID_GAME_CONTINUE,
        QT_TRANSLATE_NOOP("StringTable", "Play on from the position shown\nContinue From Here")},
    {ids::ID_GAME_CONTINUE_COMPUTER,
        QT_TRANSLATE_NOOP("StringTable",
            "Play on from the position shown against the computer\nContinue Against the "
            "Computer")},
    {ids::AFX_IDS_APP_TITLE, "chess"},
    {ids::AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},
    {ids::ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "Create a new document\nNew")},
    {ids::ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "Open a saved game\nOpen")},
    {ids::ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last action\nUndo")},
    {ids::ID_EDIT_REDO,
        QT_TRANSLATE_NOOP("StringTable", "Redo the previously undone action\nRedo")},
    {ids::ID_APP_ABOUT,
        QT_TRANSLATE_NOOP(
            "StringTable", "Display program information, version number and copyright\nAbout")},
    {ids::ID_APP_EXIT,
        QT_TRANSLATE_NOOP("StringTable", "Quit the application; prompts to save documents\nExit")},
    {ids::ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
    {ids::ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
    {ids::ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
    {ids::ID_VIEW_STATUS_BAR,
        QT_TRANSLATE_NOOP("StringTable", "Show or hide the status bar\nToggle StatusBar")},
    {ids::AFX_IDS_UNTITLED, QT_TRANSLATE_NOOP("StringTable", "Untitled")},
    {ids::IDP_QUIT_GAME, QT_TRANSLATE_NOOP("StringTable", "Do you want to quit this game?")},
    {ids::IDP_LOCAL_ONLY, QT_TRANSLATE_NOOP("StringTable", "You can only play game locally.")},
    // Never shown, like 61459 and 61700: sockets need no start-up step here and are made only
    // when they connect or listen, and the document cannot fail to be made. The table keeps
    // them as the message table has them.
    {ids::IDP_SOCKETS_INIT_FAILED,
        QT_TRANSLATE_NOOP("StringTable", "Could not load Windows Sockets DLL.")},
    {ids::IDP_LISTEN_FAILED,
        QT_TRANSLATE_NOOP("StringTable", "Could not wait for a connection on port %1: %2")},
    {ids::IDP_YOU_ARE_BLACK, QT_TRANSLATE_NOOP("StringTable", "You are black side player.")},
    {ids::IDP_YOU_ARE_RED, QT_TRANSLATE_NOOP("StringTable", "You are red side player.")},
    {ids::IDP_CONNECT_ERROR, QT_TRANSLATE_NOOP("StringTable", "Socket Connection Error")},
    {ids::IDP_OPPONENT_CLOSED, QT_TRANSLATE_NOOP("StringTable", "Your opponent closed the game.")},
    {ids::IDP_INVALID_SOCKET, QT_TRANSLATE_NOOP("StringTable", "Invalid socket.")},
    {ids::IDP_ASK_RED, QT_TRANSLATE_NOOP("StringTable", "Do you want to be red side player?")},
    {ids::IDP_RED_WINS, QT_TRANSLATE_NOOP("StringTable", "Red side player wins!")},
    {ids::IDP_BLACK_WINS, QT_TRANSLATE_NOOP("StringTable", "Black side player wins!")},
    {ids::IDS_MOVE_REFUSED,
        QT_TRANSLATE_NOOP("StringTable", "The other player's move %1 was refused: %2")},
    {ids::IDS_REFUSED_NOT_A_MOVE, QT_TRANSLATE_NOOP("StringTable", "not a move.")},
    {ids::IDS_REFUSED_OFF_BOARD, QT_TRANSLATE_NOOP("StringTable", "off the board.")},
    {ids::IDS_REFUSED_NOT_THEIR_TURN, QT_TRANSLATE_NOOP("StringTable", "not their turn.")},
    {ids::IDS_REFUSED_NO_PIECE, QT_TRANSLATE_NOOP("StringTable", "no piece there.")},
    {ids::IDS_REFUSED_NOT_THEIR_PIECE, QT_TRANSLATE_NOOP("StringTable", "not their piece.")},
    {ids::IDS_REFUSED_BY_RULES, QT_TRANSLATE_NOOP("StringTable", "against the rules.")},
    {ids::IDS_RED_GENERAL_ATTACKED,
        QT_TRANSLATE_NOOP("StringTable", "Red's general is under attack.")},
    {ids::IDS_BLACK_GENERAL_ATTACKED,
        QT_TRANSLATE_NOOP("StringTable", "Black's general is under attack.")},
    {ids::IDP_SAVE_FAILED, QT_TRANSLATE_NOOP("StringTable", "Could not save the game to %1: %2")},
    // Both parts come translated from the engine's texts.
    {ids::IDP_COMPUTER_FAILED, QT_TRANSLATE_NOOP("StringTable", "%1\n%2")},
    {ids::IDS_SHOWING_MOVE, QT_TRANSLATE_NOOP("StringTable", "Showing move %1 of %2")},
    {ids::IDP_OPEN_FAILED, QT_TRANSLATE_NOOP("StringTable", "Could not open %1.\n%2")},
    {ids::AFX_IDP_FAILED_TO_CREATE_DOC,
        QT_TRANSLATE_NOOP("StringTable", "Failed to create empty document.")},
    {ids::AFX_IDP_PARSE_INT, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer.")},
    {ids::AFX_IDP_PARSE_INT_RANGE,
        QT_TRANSLATE_NOOP("StringTable", "Please enter an integer between %1 and %2.")},
});

// Stops the build when a row is out of order; without it the binary search could miss rows that
// are there. Equal neighbours still count as sorted, so a number entered twice passes this check,
// and the lookup then finds only the first of the two.
static_assert(std::ranges::is_sorted(kStrings, {}, &StringEntry::nId));

} // namespace

// An unknown number is no error: it gives an empty view, which a caller can test with empty(). The
// view points into the table's literals, so the caller neither frees it nor needs to copy it to
// keep it.
std::string_view LoadString(int nId)
{
    // Finds the first row whose number is not less than nId, which need not be nId itself: 32772
    // has no row, so the search stops at 32775.
    auto it = std::ranges::lower_bound(kStrings, nId, {}, &StringEntry::nId);
    // Hence the second test, which turns that 32775 into an empty answer for 32772. The test
    // against end() must come first: for a number above the last row's, 61714, there is no row to
    // read.
    return it != kStrings.end() && it->nId == nId ? it->text : std::string_view{};
}

// The choice rests on the number alone, so a number without a row gets OK as well. A new question
// has to be added here besides getting its row; otherwise its box offers only OK, and the caller
// gets IDOK where it expects IDYES or IDNO.
MessageButtons ButtonsOf(int nId)
{
    // The comparisons and the || bind tighter than the ?:, so both questions share the YesNo
    // branch: 61446 and 61460 give YesNo, while 61461, the news that red wins, gives Ok.
    return nId == ids::IDP_QUIT_GAME || nId == ids::IDP_ASK_RED ? MessageButtons::YesNo
                                                                : MessageButtons::Ok;
}
