#include "platform/Dialog.h"
#include "platform/QtMessageBox.h"
#include "platform/core/ResourceIds.h"
#include "tests/support/ScopedSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Stands in for the user in front of the real message boxes: each box that opens is recorded
// and handed, once its modal loop runs, to the next step of the script.
class CBoxUser final : public QObject
{
public:
    using Step = std::function<void(QMessageBox&)>;

    CBoxUser() { qApp->installEventFilter(this); }
    ~CBoxUser() override { qApp->removeEventFilter(this); }

    std::deque<Step> m_steps;
    std::vector<QWidget*> m_owners; // each box's owner, as it opened

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        auto* pBox = qobject_cast<QMessageBox*>(pWatched);
        if (pBox && pEvent->type() == QEvent::Show && !m_steps.empty()) {
            m_owners.push_back(pBox->parentWidget());
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            QMetaObject::invokeMethod(
                pBox, [pBox, step] { step(*pBox); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

void Answer(QMessageBox& box, QMessageBox::StandardButton button)
{
    box.button(button)->click();
}

} // namespace

// Every box has the caption "chess" and its string's text; an OK box warns, a Yes/No box asks.
TEST(MessageBox, ShowsCaptionTextIconAndButtonsOfItsString)
{
    struct LookCase
    {
        int nStringId;
        const char* szArg1; // for %1 and %2, where the text has them
        const char* szArg2;
        const char* szText;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    const LookCase kCases[] = {
        {ids::IDP_RED_WINS, "", "", "Red side player wins!", QMessageBox::Warning, QMessageBox::Ok},
        {ids::AFX_IDP_PARSE_INT_RANGE, "1", "65535", "Please enter an integer between 1 and 65535.",
            QMessageBox::Warning, QMessageBox::Ok},
        {ids::IDP_QUIT_GAME, "", "", "Do you want to quit this game?", QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No},
        {ids::IDP_ASK_RED, "", "", "Do you want to be red side player?", QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No},
    };
    const CScopedSeam<SetMessageBoxPresenter> qtBoxes(&GetQtMessageBoxPresenter());
    for (const LookCase& c : kCases) {
        SCOPED_TRACE(c.nStringId);
        CBoxUser user;
        QString strCaption, strText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        user.m_steps = {[&](QMessageBox& box) {
            strCaption = box.windowTitle();
            strText = box.text();
            icon = box.icon();
            buttons = box.standardButtons();
            Answer(box, c.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
        }};
        AfxMessageBox(c.nStringId, {c.szArg1, c.szArg2});
        EXPECT_TRUE(user.m_steps.empty());
        EXPECT_EQ(strCaption.toStdString(), "chess");
        EXPECT_EQ(strText.toStdString(), c.szText);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
    }
}

// The window manager writes the caption "chess" in the title bar beside the box's icon and its
// buttons: a box with a short text (the winner told in Chinese) is still wide enough for all of
// them, each taken as wide as the title bar is high, about one and a half lines of its font.
TEST(MessageBox, IsWideEnoughForItsCaption)
{
    class CShortTexts final : public QTranslator
    {
    public:
        QString translate(
            const char* szContext, const char* szSource, const char*, int) const override
        {
            if (qstrcmp(szContext, "StringTable") == 0
                && qstrcmp(szSource, "Red side player wins!") == 0)
                return QStringLiteral("红方胜！");
            return {};
        }
    } shortTexts;
    QCoreApplication::installTranslator(&shortTexts);
    const CScopedSeam<SetMessageBoxPresenter> qtBoxes(&GetQtMessageBoxPresenter());
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int nWanted
        = title.horizontalAdvance(QStringLiteral("chess")) + 5 * title.height() * 3 / 2;
    for (const int nStringId : {ids::IDP_RED_WINS, ids::IDP_QUIT_GAME}) {
        SCOPED_TRACE(nStringId);
        CBoxUser user;
        QString strText;
        int nWidth = 0;
        user.m_steps = {[&](QMessageBox& box) {
            strText = box.text();
            nWidth = box.width();
            box.buttons().constLast()->click();
        }};
        AfxMessageBox(nStringId);
        EXPECT_GE(nWidth, nWanted) << strText.toStdString();
    }
    QCoreApplication::removeTranslator(&shortTexts);
}

// While another application is active no window of the program is; boxes and dialogs are
// still owned by the main window, or by the dialog open over it.
TEST(MessageBox, IsOwnedByTheMainWindowOrTheDialogOverIt)
{
    const CScopedSeam<SetMessageBoxPresenter> qtBoxes(&GetQtMessageBoxPresenter());
    QWidget mainWnd;
    SetMainWindow(&mainWnd);
    CBoxUser user;
    auto answerOk = [](QMessageBox& box) { Answer(box, QMessageBox::Ok); };

    // At start-up the main window is still hidden: the box comes alone.
    user.m_steps = {answerOk};
    AfxMessageBox(ids::IDP_LOCAL_ONLY);

    mainWnd.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    user.m_steps = {[](QMessageBox& box) { Answer(box, QMessageBox::Yes); }};
    EXPECT_EQ(AfxMessageBox(ids::IDP_ASK_RED), ids::IDYES);

    QWidget* pDialogOwner = nullptr;
    const CScopedSeam<SetModalHandler> modal(
        [&](CDialog& dlg) { pDialogOwner = dlg.parentWidget(); });
    CDialog dlg;
    dlg.DoModal();
    EXPECT_EQ(pDialogOwner, &mainWnd);

    // A box, and a dialog, opened from a dialog open over the main window.
    QDialog over(&mainWnd);
    CDialog dlgOver;
    user.m_steps.push_back(answerOk);
    QMetaObject::invokeMethod(
        &over,
        [&] {
            QApplication::setActiveWindow(nullptr);
            AfxMessageBox(ids::IDP_OPPONENT_CLOSED);
            dlgOver.DoModal();
            over.accept();
        },
        Qt::QueuedConnection);
    over.exec();
    EXPECT_EQ(pDialogOwner, &over);

    EXPECT_EQ(user.m_owners, (std::vector<QWidget*>{nullptr, &mainWnd, &over}));
    SetMainWindow(nullptr);
}

struct AnswerCase
{
    const char* name;
    int nStringId;
    std::function<void(QMessageBox&)> tryToDismiss; // what the user does first
    bool bDismissed; // whether that answered the box
    QMessageBox::StandardButton button; // then pressed, unless dismissed
    int nAnswer;
};

void PrintTo(const AnswerCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class MessageBoxAnswer : public ::testing::TestWithParam<AnswerCase>
{
};

// A Yes/No box takes its answer from Yes or No only; a box with OK alone is also answered by
// Esc and the close box.
TEST_P(MessageBoxAnswer, ComesFromTheButtonsOfTheBox)
{
    const AnswerCase& c = GetParam();
    const CScopedSeam<SetMessageBoxPresenter> qtBoxes(&GetQtMessageBoxPresenter());
    CBoxUser user;
    bool bStillOpen = false;
    user.m_steps = {[&](QMessageBox& box) {
        c.tryToDismiss(box);
        QApplication::processEvents();
        bStillOpen = box.isVisible();
        if (bStillOpen)
            Answer(box, c.button);
    }};
    EXPECT_EQ(AfxMessageBox(c.nStringId), c.nAnswer);
    EXPECT_EQ(bStillOpen, !c.bDismissed);
    EXPECT_TRUE(user.m_steps.empty());
}

void PressEscape(QMessageBox& box)
{
    QTest::keyClick(&box, Qt::Key_Escape);
}
void CloseBox(QMessageBox& box)
{
    box.close();
}

INSTANTIATE_TEST_SUITE_P(MessageBox, MessageBoxAnswer,
    ::testing::Values(AnswerCase{"QuitGameEscapeThenYes", ids::IDP_QUIT_GAME, PressEscape, false,
                          QMessageBox::Yes, ids::IDYES},
        AnswerCase{"QuitGameCloseBoxThenNo", ids::IDP_QUIT_GAME, CloseBox, false, QMessageBox::No,
            ids::IDNO},
        AnswerCase{"AskRedEscapeThenYes", ids::IDP_ASK_RED, PressEscape, false, QMessageBox::Yes,
            ids::IDYES},
        AnswerCase{
            "AskRedCloseBoxThenNo", ids::IDP_ASK_RED, CloseBox, false, QMessageBox::No, ids::IDNO},
        AnswerCase{"OkBoxEscape", ids::IDP_RED_WINS, PressEscape, true, QMessageBox::Ok, ids::IDOK},
        AnswerCase{
            "OkBoxCloseBox", ids::IDP_OPPONENT_CLOSED, CloseBox, true, QMessageBox::Ok, ids::IDOK}),
    [](const auto& row) { return std::string(row.param.name); });
