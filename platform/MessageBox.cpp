/*
 * Fills message patterns from the string table and puts them before the user through the current
 * presenter, which is a modal Qt box unless another is installed. AfxMessageBox builds the request
 * from the string id and its arguments, and the presenter's return value goes straight back to the
 * caller.
 */
#include "MessageBox.h"

#include "Dialog.h"
#include "ResourceIds.h"
#include "TranslateString.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A Yes/No box is a question that only Yes or No answers: Esc and the close box, which would
// answer No for the user, do nothing there. A box with OK alone keeps them as OK.
class CMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        if (IsQuestion() && pEvent->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(pEvent);
    }
    void closeEvent(QCloseEvent* pEvent) override
    {
        if (IsQuestion()) {
            pEvent->ignore();
            return;
        }
        QMessageBox::closeEvent(pEvent);
    }

private:
    bool IsQuestion() const { return standardButtons() & QMessageBox::No; }
};

class CQtMessageBoxPresenter final : public IMessageBoxPresenter
{
public:
    int Present(const MessageRequest& request) override
    {
        const bool bQuestion = request.buttons == MessageButtons::YesNo;
        // These views point into the request's own strings, which outlive the call.
        const std::vector<std::string_view> args(request.args.begin(), request.args.end());
        CMessageBox box(bQuestion ? QMessageBox::Question : QMessageBox::Warning,
            QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)),
            QString::fromStdString(TranslateMessage(request.nStringId, args)),
            bQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, GetSafeOwner());
        const int nAnswer = box.exec();
        // An OK box can also end by Esc or the close box, so its result is not examined.
        if (!bQuestion)
            return ids::IDOK;
        return nAnswer == QMessageBox::Yes ? ids::IDYES : ids::IDNO;
    }
};

CQtMessageBoxPresenter g_qtPresenter;
IMessageBoxPresenter* g_pPresenter = &g_qtPresenter;

} // namespace

// Placeholders are one digit, %1 to %9, so "%12" is argument 1 followed by "2". One without a
// matching argument vanishes: "%1-%2" with only "a" gives "a-". Any other % is copied as it
// stands, and inserted arguments are not scanned again.
std::string FillArguments(std::string_view pattern, std::span<const std::string_view> args)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t nArg = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (nArg < args.size())
                text += args[nArg];
            // Skips the digit even when no argument was there to insert.
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

std::string FormatMessageText(int nStringId, std::initializer_list<std::string_view> args)
{
    return FillArguments(LoadString(nStringId), std::span(args.begin(), args.size()));
}

// The arguments are copied into owned strings, so the request does not depend on the caller's
// views.
int AfxMessageBox(int nStringId, std::initializer_list<std::string_view> args)
{
    return g_pPresenter->Present({nStringId, FormatMessageText(nStringId, args),
        ButtonsOf(nStringId), std::vector<std::string>(args.begin(), args.end())});
}

IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* pPresenter)
{
    IMessageBoxPresenter* pPrevious = g_pPresenter;
    // Keeps the pointer non-null, which AfxMessageBox relies on when it calls through it
    // unchecked.
    g_pPresenter = pPresenter ? pPresenter : &g_qtPresenter;
    return pPrevious;
}
