#pragma once

#include <QColor>
#include <array>
#include <cstdint>

class CChessGame;
class CChessPiece;
class CGameRecord;
class QPainter;
class QPoint;

// The playing aids of the board. Each is off until the user turns it on; with all of them off
// the board looks and behaves exactly as without them.
struct BoardAids
{
    int bHighlightLastMove = 0; // brackets around the last move's from- and to-point
    int bShowLegalMoves = 0; // the picked-up piece marked, a dot on every point it may go to
    int bWarnOfAttack = 0; // a word in the status bar when the side to move's general may be taken
    int bFlipBoard = 0; // the board turned half a turn
    int bClickToMove = 0; // a press where the picked-up piece may go moves it there
    int bBoardLabels = 0; // the files' numbers along each side's edge, the river's words
    int bDragThePiece = 0; // the piece's picture follows the mouse during a drag
    int bFitBoardToWindow = 0; // the board scales to the room the frame gives it

    bool operator==(const BoardAids&) const = default;
};

// What the aids mark on one board point: a set of these bits.
enum AidMark : std::uint8_t
{
    kMarkLastMove = 1, // an end of the last move
    kMarkAttacked = 2, // the general under attack (shown with the last move's marks)
    kMarkSelected = 4, // the picked-up piece
    kMarkTarget = 8, // a point the picked-up piece may go to
    kMarkHint = 16 // an end of the move the computer suggests, whatever aids are on
};

// The marks of every point, at index x * 10 + y of the game's frame.
using AidMarks = std::array<std::uint8_t, 90>;

constexpr int AidMarkIndex(int x, int y)
{
    return x * 10 + y;
}

// The marks that `aids` put on the board of `pGame` (none without a game): the last move of
// `record` (written in red's frame), the attacked general, the selection and its legal points.
AidMarks ComputeAidMarks(const BoardAids& aids, const CChessGame* pGame, const CGameRecord& record);

// The general of the side to move when a piece of the other side may capture it now (by
// IsLegalMove), else null.
const CChessPiece* AttackedGeneral(const CChessGame& game);

// The status-bar warning that Warn of Attack gives for `pGame`: the string id of "Red's general
// is under attack." or "Black's general is under attack.", or 0 for none.
int AttackWarning(const BoardAids& aids, const CChessGame* pGame);

// Draws the marks `nMarks` of the point centred on `centre`, all inside the `nSize`-pixel square
// of a piece around it: brackets in the square's corners, which a piece's disc leaves free, and
// a dot on the centre. Marks keep their proportions to the piece at any size.
void DrawAidMarks(QPainter& painter, QPoint centre, std::uint8_t nMarks, int nSize = 36);

// The colours of the marks.
inline constexpr QRgb kLastMoveColour = qRgb(0, 64, 255);
inline constexpr QRgb kAttackedColour = qRgb(255, 128, 0);
inline constexpr QRgb kSelectedColour = qRgb(0, 160, 64);
inline constexpr QRgb kTargetColour = qRgb(0, 160, 64);
inline constexpr QRgb kHintColour = qRgb(200, 0, 160);
// A bracket's arm along the square's edge, and its thickness, in pixels.
inline constexpr int kBracketArm = 9;
inline constexpr int kBracketWidth = 2;
// The dot's diameter in pixels.
inline constexpr int kTargetDot = 9;
