#pragma once

#include <QString>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The string table in the user's language, through the catalog installed at start-up; without
// one, or for a text it lacks, the English text itself.

// String `nId`, or an empty text when the table has no such string.
QString TranslateString(int nId);

// String `nId` with `args` in place of %1, %2 ..., as UTF-8.
std::string TranslateMessage(int nId, std::span<const std::string_view> args);
std::string TranslateMessage(int nId, std::initializer_list<std::string_view> args = {});

// Chinese move notation, which the record writes in Simplified characters, in the user's
// script: under Traditional Chinese the characters it writes otherwise are replaced (馬8進7).
// A saved game keeps the record's own text.
QString NotationInUsersScript(QString strNotation);
