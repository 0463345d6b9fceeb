/*
 * Builds a message from a string-table entry and hands it to the installed presenter, or to the
 * default one when none is installed. Both slots are plain globals without a lock, and they own
 * nothing, so a presenter must be taken out before it is destroyed.
 */
#include "MessageBox.h"

#include "ResourceIds.h"

namespace {

IMessageBoxPresenter* g_pPresenter = nullptr;
IMessageBoxPresenter* g_pDefaultPresenter = nullptr;

} // namespace

std::string FormatMessageText(int nStringId, std::initializer_list<std::string_view> args)
{
    const std::string_view pattern = LoadString(nStringId);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t nArg = static_cast<std::size_t>(pattern[i + 1] - '1');
            // Inserted text is not scanned again, and a number past the arguments adds nothing:
            // "%1: %2" with only "80" gives "80: ".
            if (nArg < args.size())
                text += *(args.begin() + nArg);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

int AfxMessageBox(int nStringId, std::initializer_list<std::string_view> args)
{
    const MessageButtons buttons = ButtonsOf(nStringId);
    IMessageBoxPresenter* pPresenter = g_pPresenter ? g_pPresenter : g_pDefaultPresenter;
    if (!pPresenter)
        return buttons == MessageButtons::YesNo ? ids::IDNO : ids::IDOK;
    return pPresenter->Present({nStringId, FormatMessageText(nStringId, args), buttons});
}

IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* pPresenter)
{
    IMessageBoxPresenter* pPrevious = g_pPresenter;
    g_pPresenter = pPresenter;
    return pPrevious;
}

void SetDefaultMessageBoxPresenter(IMessageBoxPresenter* pPresenter)
{
    g_pDefaultPresenter = pPresenter;
}
