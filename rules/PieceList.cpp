/*
 * A position is the address of an element in the vector's contiguous storage, which lets stepping
 * and removal work by pointer arithmetic.
 */
#include "PieceList.h"

#include <algorithm>

CChessPiece* CPieceList::AddTail(std::unique_ptr<CChessPiece> pPiece)
{
    m_pieces.push_back(std::move(pPiece));
    return m_pieces.back().get();
}

CPieceList::POSITION CPieceList::Find(const CChessPiece* pPiece) const
{
    auto it = std::ranges::find(m_pieces, pPiece, &std::unique_ptr<CChessPiece>::get);
    return it == m_pieces.end() ? nullptr : &*it;
}

std::unique_ptr<CChessPiece> CPieceList::RemoveAt(POSITION pos)
{
    const auto it = m_pieces.begin() + (pos - m_pieces.data());
    std::unique_ptr<CChessPiece> pPiece = std::move(*it);
    // Later pieces shift down one slot, so a saved `pos` now names the following piece, or the end
    // if the last was removed.
    m_pieces.erase(it);
    return pPiece;
}

CChessPiece* CPieceList::GetNext(POSITION& pos) const
{
    CChessPiece* pPiece = pos->get();
    ++pos;
    if (pos == m_pieces.data() + m_pieces.size())
        pos = nullptr;
    return pPiece;
}
