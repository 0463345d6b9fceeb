#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CChessBoard;
class IBoardView;

// A piece on the board. Side: 1 near (home ranks 0..4, drawn at the bottom), 0 far.
// Colour: 1 red, 0 black; it only chooses the picture, who moves first and the winner's text.
// The kind classes below answer the shape and obstruction tests of their own movement rule;
// the rules that need the whole position are CChessGame::IsLegalMove's.
class CChessPiece
{
public:
    virtual ~CChessPiece() = default;
    CChessPiece(const CChessPiece&) = delete;
    CChessPiece& operator=(const CChessPiece&) = delete;

    void SetPosition(int x, int y)
    {
        m_nX = x;
        m_nY = y;
    }

    // Nonzero when the step from the piece's point to (x, y) has a shape its kind may make,
    // judged from the two points and the side alone.
    virtual int CanMoveTo(int x, int y) const;
    // Nonzero when pieces on `pBoard` obstruct that step; asked only after CanMoveTo said yes.
    virtual int IsBlocked(const CChessBoard* pBoard, int x, int y) const;
    // Picture number in the piece strip: 0..6 black general .. soldier, 7..13 red.
    virtual int GetImageIndex() const;

    // Side in pixels of a piece picture, for every kind.
    static constexpr int GetImageSize() { return 36; }

    // Asks `pView` (when there is one) to repaint this piece's square.
    void Redraw(IBoardView* pView) const;

    int m_nX = 0;
    int m_nY = 0;
    const int m_nSide;
    const int m_bRed;
    // 0..6: general, advisor, elephant, horse, chariot, cannon, soldier (the black picture).
    const int m_nKind;

    // The same answer as CanMoveTo for a point on the board, read from a table of every
    // kind's steps without a virtual call.
    int HasShapeTo(int x, int y) const;

protected:
    CChessPiece(int nKind, int nSide, int bRed)
        : m_nSide(nSide)
        , m_bRed(bRed)
        , m_nKind(nKind)
    {
    }

    int ImageIndexOfKind(int nKind) const { return m_bRed ? nKind + 7 : nKind; }
};

// One orthogonal step inside its palace.
class CGeneral final : public CChessPiece
{
public:
    static constexpr int kKind = 0;
    CGeneral(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// One diagonal step inside its palace.
class CAdvisor final : public CChessPiece
{
public:
    static constexpr int kKind = 1;
    CAdvisor(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// Two diagonal steps within its own half; blocked when the eye point between is occupied.
class CElephant final : public CChessPiece
{
public:
    static constexpr int kKind = 2;
    CElephant(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int IsBlocked(const CChessBoard* pBoard, int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// One orthogonal and one diagonal step; blocked when the leg point is occupied.
class CHorse final : public CChessPiece
{
public:
    static constexpr int kKind = 3;
    CHorse(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int IsBlocked(const CChessBoard* pBoard, int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// Any distance along a file or rank over empty points.
class CChariot final : public CChessPiece
{
public:
    static constexpr int kKind = 4;
    CChariot(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int IsBlocked(const CChessBoard* pBoard, int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// Moves as a chariot; captures by jumping exactly one piece (the screen) of either side.
class CCannon final : public CChessPiece
{
public:
    static constexpr int kKind = 5;
    CCannon(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int IsBlocked(const CChessBoard* pBoard, int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// One step forward; once across the river also one step sideways; never backward.
class CSoldier final : public CChessPiece
{
public:
    static constexpr int kKind = 6;
    CSoldier(int nSide, int bRed)
        : CChessPiece(kKind, nSide, bRed)
    {
    }
    int CanMoveTo(int x, int y) const override;
    int GetImageIndex() const override { return ImageIndexOfKind(kKind); }
};

// A new piece of kind `nKind` (a kKind above) with unset position; null for another number.
std::unique_ptr<CChessPiece> MakePiece(int nKind, int nSide, int bRed);

// Bit x * 10 + y of kStepShapes[kind][side][cell of the origin] is set when a piece of that
// kind and side may step from the origin to (x, y) by the shape of its move: CanMoveTo of
// every kind, worked out for all points once.
using StepShapeMask = std::array<std::uint64_t, 2>;
extern const std::array<std::array<std::array<StepShapeMask, 90>, 2>, 7> kStepShapes;

inline int CChessPiece::HasShapeTo(int x, int y) const
{
    const StepShapeMask& mask = kStepShapes[static_cast<std::size_t>(
        m_nKind)][static_cast<std::size_t>(m_nSide)][static_cast<std::size_t>(m_nX * 10 + m_nY)];
    const unsigned nTo = static_cast<unsigned>(x * 10 + y);
    return static_cast<int>((mask[nTo >> 6] >> (nTo & 63)) & 1);
}
