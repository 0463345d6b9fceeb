#pragma once

#include "rules/GameRecord.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Game files on the disk: the record written as a game file in one notation, with this
// machine's name and today's date in its tags. A file that cannot be written is named to the
// user with the reason, in a message box.

// Writes `record`'s game file in `notation` to `strPath`, whole or not at all: a file already
// there is replaced only once the new one is entirely on the disk, and is left as it was
// otherwise. The record is not changed. Returns whether the file was written.
bool SaveGameFile(const CGameRecord& record, MoveNotation notation, const QString& strPath);

// Reads the game file at `strPath`: the record of its game, checked move by move, or none when
// the file cannot be read or is no game file (at most 1 MiB of UTF-8), which a message box names
// with the reason in the user's language.
std::optional<CGameRecord> LoadGameFile(const QString& strPath);

// The file Game > Open asks the user for: given the owner window, the chosen path, or an empty
// text when the user cancels. Tests replace it; the program's own asks with the platform's open
// dialog. Returns the chooser it replaces; an empty one restores the program's own.
using OpenPathChooser = std::function<QString(QWidget* pParent)>;
OpenPathChooser SetOpenPathChooser(OpenPathChooser chooser);
// The path the user chose, through the chooser installed.
QString ChooseOpenPath(QWidget* pParent);
