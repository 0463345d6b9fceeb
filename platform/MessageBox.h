#pragma once

#include "StringTable.h"

#include <initializer_list>
#include <string>
#include <string_view>

// One message box, as the user is to see it: caption "chess", the text of a string-table
// entry with its %1, %2 ... filled in, and that entry's buttons.
struct MessageRequest
{
    int nStringId;
    std::string strText;
    MessageButtons buttons;
};

// Whatever puts a message box in front of the user and waits for the answer. The program's
// presenter is a modal Qt message box; tests install one that records and answers.
class IMessageBoxPresenter
{
public:
    virtual ~IMessageBoxPresenter() = default;
    // Returns ids::IDOK for an OK box, ids::IDYES or ids::IDNO for a Yes/No box.
    virtual int Present(const MessageRequest& request) = 0;
};

// Shows string `nStringId` with `args` in place of %1, %2 ... and returns the answer.
int AfxMessageBox(int nStringId, std::initializer_list<std::string_view> args = {});

// Installs `pPresenter` (not owned) and returns the one it replaces; null restores the Qt box.
IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* pPresenter);

// The text of string `nStringId` with `args` in place of %1, %2 ...
std::string FormatMessageText(int nStringId, std::initializer_list<std::string_view> args = {});
