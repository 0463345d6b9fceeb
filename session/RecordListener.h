#pragma once

// Told after every change of the document's record: a move added, the record cleared for
// a new game (and, later, moves taken back).
class IRecordListener
{
public:
    virtual void OnRecordChanged() = 0;

protected:
    ~IRecordListener() = default;
};
