#include "QtMessageBox.h"

#include "Dialog.h"
#include "TranslateString.h"
#include "platform/core/ResourceIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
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

// The least width of a box whose caption is `strCaption`: the window manager writes it in the
// title bar beside the window's icon and its buttons, and elides it to "…" where a short text
// (a Chinese one) leaves the box narrower. Qt's own allowance holds only the caption.
int CaptionWidth(const QString& strCaption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and up to four buttons, each about as wide as the title bar is high.
    constexpr int kTitleBarItems = 5;
    return metrics.horizontalAdvance(strCaption) + kTitleBarItems * metrics.height() * 3 / 2;
}

class CQtMessageBoxPresenter final : public IMessageBoxPresenter
{
public:
    int Present(const MessageRequest& request) override
    {
        const bool bQuestion = request.buttons == MessageButtons::YesNo;
        const std::vector<std::string_view> args(request.args.begin(), request.args.end());
        CMessageBox box(bQuestion ? QMessageBox::Question : QMessageBox::Warning,
            QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)),
            QString::fromStdString(TranslateMessage(request.nStringId, args)),
            bQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, GetSafeOwner());
        // The box sizes itself to its contents as it is shown; the row of buttons spans it.
        if (auto* pButtons = box.findChild<QDialogButtonBox*>())
            pButtons->setMinimumWidth(CaptionWidth(box.windowTitle()));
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
