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
// presenter is a modal Qt message box (platform/QtMessageBox.h); tests install one that records
// and answers.
class IMessageBoxPresenter
{
public:
    virtual ~IMessageBoxPresenter() = default;
    // Returns ids::IDOK for an OK box, ids::IDYES or ids::IDNO for a Yes/No box.
    virtual int Present(const MessageRequest& request) = 0;
};

// Shows string `nStringId` with `args` in place of %1, %2 ... through the installed presenter,
// else the default one, and returns the answer. With neither, nothing is shown and the answer
// is the one that changes nothing: ids::IDOK for an OK box, ids::IDNO for a Yes/No box.
int AfxMessageBox(int nStringId, std::initializer_list<std::string_view> args = {});

// Installs `pPresenter` (not owned) and returns the one it replaces; null restores the default.
IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* pPresenter);

// Makes `pPresenter` (not owned, null for none) the presenter used while none is installed.
// The application makes the Qt message box the default once at start-up.
void SetDefaultMessageBoxPresenter(IMessageBoxPresenter* pPresenter);

// The text of string `nStringId` with `args` in place of %1, %2 ...
std::string FormatMessageText(int nStringId, std::initializer_list<std::string_view> args = {});
