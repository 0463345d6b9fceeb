#include "QtMessageBox.h"

#include "Dialog.h"
#include "platform/core/ResourceIds.h"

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
        CMessageBox box(bQuestion ? QMessageBox::Question : QMessageBox::Warning,
            QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)),
            QString::fromStdString(request.strText),
            bQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, GetSafeOwner());
        const int nAnswer = box.exec();
        if (!bQuestion)
            return ids::IDOK;
        return nAnswer == QMessageBox::Yes ? ids::IDYES : ids::IDNO;
    }
};

} // namespace

IMessageBoxPresenter& GetQtMessageBoxPresenter()
{
    static CQtMessageBoxPresenter s_presenter;
    return s_presenter;
}
