#pragma once

#include "rules/Notation.h"

#include <span>

// Told after every change of the document's record: a move added, moves taken back, the record
// cleared for a new game or replaced by an opened one; and when the board starts or stops
// showing an earlier position of it.
class IRecordListener
{
public:
    virtual void OnRecordChanged() = 0;
    // `taken` (in the order they were played) has just left the record by a takeback; the
    // record change itself follows.
    virtual void OnMovesTakenBack(std::span<const NotatedMove> /*taken*/) { }
    // The board has begun to show another position (IViewDocument::GetShownMove).
    virtual void OnShownMoveChanged() { }

protected:
    ~IRecordListener() = default;
};
