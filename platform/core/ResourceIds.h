#pragma once

// Every command, dialog, control, string and resource number of the program, with the values
// that the menus, dialogs and message texts have always used.

namespace ids {

// Dialog results and message-box answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The main frame's resource number, here the number of its document string; the pictures
// are files (resources/).
constexpr int IDR_MAINFRAME = 128;

// Commands.
constexpr int ID_SEPARATOR = 0;
constexpr int ID_MOVE_PIECE = 32771;
constexpr int ID_NETWORK_CONFIG = 32772;
constexpr int ID_NETWORK_CONNECT = 32773;
constexpr int ID_OPTION_BEEP = 32774;
// The View menu's move list and playing aids.
constexpr int ID_VIEW_MOVE_LIST = 32775;
constexpr int ID_VIEW_HIGHLIGHT_LAST_MOVE = 32776;
constexpr int ID_VIEW_SHOW_LEGAL_MOVES = 32777;
constexpr int ID_VIEW_WARN_OF_ATTACK = 32778;
constexpr int ID_VIEW_FLIP_BOARD = 32779;
constexpr int ID_VIEW_CLICK_TO_MOVE = 32780;
// The game against the computer, and its help.
constexpr int ID_PLAY_COMPUTER = 32781;
constexpr int ID_MOVE_NOW = 32782;
constexpr int ID_HINT = 32783;
// The View menu's items for the board's look.
constexpr int ID_VIEW_BOARD_LABELS = 32790;
constexpr int ID_VIEW_DRAG_THE_PIECE = 32791;
constexpr int ID_VIEW_FIT_BOARD_TO_WINDOW = 32792;
constexpr int ID_GAME_CONTINUE = 32800;
constexpr int ID_GAME_CONTINUE_COMPUTER = 32801;
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_MOVE_STEP = 132;
constexpr int IDD_NEW_GAME = 133;
constexpr int IDD_NET_CONFIG = 134;
constexpr int IDD_CONNECT = 135;
constexpr int IDD_COMPUTER_GAME = 140;

// Controls.
constexpr int IDC_STEP = 1000;
constexpr int IDC_PLAY_LOCALLY = 1001;
constexpr int IDC_PLAY_NETWORK = 1002;
constexpr int IDC_HOST_NAME = 1003;
constexpr int IDC_IP_ADDRESS = 1004;
constexpr int IDC_PORT = 1005;
constexpr int IDC_WAIT_CONNECTION = 1006;
constexpr int IDC_CONNECT_OTHER = 1007;
constexpr int IDC_BY_HOST_NAME = 1008;
constexpr int IDC_BY_IP_ADDRESS = 1009;
constexpr int IDC_ABOUT_DESCRIPTION = 1010;
constexpr int IDC_ABOUT_VERSION = 1011;
constexpr int IDC_ABOUT_COPYRIGHT = 1012;
constexpr int IDC_GROUP_NETWORK = 1013;
constexpr int IDC_ADDRESS = 1014;
// Connect To's players found on the local network, and the line that says none can be.
constexpr int IDC_PLAYERS = 1015;
constexpr int IDC_SEARCH_UNAVAILABLE = 1016;
// Play Against the Computer: the player's side, and one button per level of the computer,
// weakest first, from IDC_LEVEL on.
constexpr int IDC_SIDE_RED = 1040;
constexpr int IDC_SIDE_BLACK = 1041;
constexpr int IDC_LEVEL = 1042;
constexpr int IDC_CLOCK = 0xFFFF;

// Strings of the framework and of the program.
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;
constexpr int AFX_IDS_UNTITLED = 61443;
constexpr int IDP_QUIT_GAME = 61446;
constexpr int IDP_LOCAL_ONLY = 61447;
constexpr int IDP_SOCKETS_INIT_FAILED = 61448;
constexpr int IDP_LISTEN_FAILED = 61449;
constexpr int IDP_YOU_ARE_BLACK = 61455;
constexpr int IDP_YOU_ARE_RED = 61456;
constexpr int IDP_CONNECT_ERROR = 61457;
constexpr int IDP_OPPONENT_CLOSED = 61458;
constexpr int IDP_INVALID_SOCKET = 61459;
constexpr int IDP_ASK_RED = 61460;
constexpr int IDP_RED_WINS = 61461;
constexpr int IDP_BLACK_WINS = 61462;
// The status bar's note on a move of the other player that was refused, and its reasons.
constexpr int IDS_MOVE_REFUSED = 61463;
constexpr int IDS_REFUSED_NOT_A_MOVE = 61464;
constexpr int IDS_REFUSED_OFF_BOARD = 61465;
constexpr int IDS_REFUSED_NOT_THEIR_TURN = 61466;
constexpr int IDS_REFUSED_NO_PIECE = 61467;
constexpr int IDS_REFUSED_NOT_THEIR_PIECE = 61468;
constexpr int IDS_REFUSED_BY_RULES = 61469;
// The status bar's word on a general that may be taken now, and a game file not written.
constexpr int IDS_RED_GENERAL_ATTACKED = 61480;
constexpr int IDS_BLACK_GENERAL_ATTACKED = 61481;
constexpr int IDP_SAVE_FAILED = 61482;
// The computer can no longer play: %1 what happened, %2 that the game goes on.
constexpr int IDP_COMPUTER_FAILED = 61483;
// The status bar while the board looks back, and a game file that could not be opened.
constexpr int IDS_SHOWING_MOVE = 61490;
constexpr int IDP_OPEN_FAILED = 61491;
constexpr int AFX_IDP_FAILED_TO_CREATE_DOC = 61700;
constexpr int AFX_IDP_PARSE_INT = 61712;
constexpr int AFX_IDP_PARSE_INT_RANGE = 61714;

// The events of a socket notification (OnSocketNotify), and the clocks' timer.
constexpr int FD_READ = 1;
constexpr int FD_ACCEPT = 8;
constexpr int FD_CLOSE = 32;
constexpr unsigned CLOCK_TIMER_ID = 5;

} // namespace ids
