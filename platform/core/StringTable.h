#pragma once

#include <string_view>

// The program's string table: message texts, status-bar prompts and the framework's own texts.
enum class MessageButtons
{
    Ok,
    YesNo
};

// The text of string `nId`, or an empty view when the table has no such string.
std::string_view LoadString(int nId);

// The buttons a message box shows for string `nId`: Yes and No for the two questions, else OK.
MessageButtons ButtonsOf(int nId);
