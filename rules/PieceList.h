#pragma once

#include "ChessPiece.h"

#include <cstddef>
#include <memory>
#include <vector>

// The game's live pieces in set-up order; it owns them. Pieces are only appended during
// set-up and removed afterwards, so the survivors keep their relative order. Removing
// never allocates.
class CPieceList
{
public:
    // A place in the list; null is "none". GetNext advances it past the last piece to null.
    using POSITION = const std::unique_ptr<CChessPiece>*;

    CPieceList() { m_pieces.reserve(32); }

    CChessPiece* AddTail(std::unique_ptr<CChessPiece> pPiece);
    // The position of `pPiece`, searching from the head, or null.
    POSITION Find(const CChessPiece* pPiece) const;
    // Removes the piece at `pos` and hands it back.
    std::unique_ptr<CChessPiece> RemoveAt(POSITION pos);
    void RemoveAll() { m_pieces.clear(); }

    POSITION GetHeadPosition() const { return m_pieces.empty() ? nullptr : m_pieces.data(); }
    CChessPiece* GetNext(POSITION& pos) const;

    // Head to tail, for a range `for`: each element is a CChessPiece*. Removing a piece ends
    // the walk's validity.
    class const_iterator
    {
    public:
        using value_type = CChessPiece*;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        explicit const_iterator(POSITION pos)
            : m_pos(pos)
        {
        }
        CChessPiece* operator*() const { return m_pos->get(); }
        const_iterator& operator++()
        {
            ++m_pos;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator previous = *this;
            ++m_pos;
            return previous;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        POSITION m_pos = nullptr;
    };
    const_iterator begin() const { return const_iterator(m_pieces.data()); }
    const_iterator end() const { return const_iterator(m_pieces.data() + m_pieces.size()); }

    int GetCount() const { return static_cast<int>(m_pieces.size()); }
    CChessPiece* GetAt(int nIndex) const
    {
        return m_pieces[static_cast<std::size_t>(nIndex)].get();
    }

private:
    std::vector<std::unique_ptr<CChessPiece>> m_pieces;
};
