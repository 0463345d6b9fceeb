#pragma once

#include "rules/GameRecord.h"

#include <QString>

// Game files on the disk: the record written as a game file in one notation, with this
// machine's name and today's date in its tags. A file that cannot be written is named to the
// user with the reason, in a message box.

// Writes `record`'s game file in `notation` to `strPath`, whole or not at all: a file already
// there is replaced only once the new one is entirely on the disk, and is left as it was
// otherwise. The record is not changed. Returns whether the file was written.
bool SaveGameFile(const CGameRecord& record, MoveNotation notation, const QString& strPath);
