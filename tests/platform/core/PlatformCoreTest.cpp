/*
 * Checks the message texts with their button sets, the route a message box takes to whoever
 * answers it, and the tick counter. The presenters and the tick source are program-wide state that
 * outlasts a test, so the tests that set them directly clear them again. Answers alone would not
 * show who was asked, so the presenters also record their requests.
 */
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/TickCount.h"
#include "tests/support/FakeMessageBox.h"

#include <gtest/gtest.h>
#include <vector>

TEST(StringTable, HoldsTheMessageTexts)
{
    EXPECT_EQ(LoadString(ids::AFX_IDS_APP_TITLE), "chess");
    EXPECT_EQ(LoadString(ids::IDP_OPPONENT_CLOSED), "Your opponent closed the game.");
    EXPECT_EQ(LoadString(ids::IDP_RED_WINS), "Red side player wins!");
    EXPECT_EQ(LoadString(ids::IDP_BLACK_WINS), "Black side player wins!");
    EXPECT_EQ(LoadString(12345), "");
    EXPECT_EQ(ButtonsOf(ids::IDP_QUIT_GAME), MessageButtons::YesNo);
    EXPECT_EQ(ButtonsOf(ids::IDP_ASK_RED), MessageButtons::YesNo);
    EXPECT_EQ(ButtonsOf(ids::IDP_RED_WINS), MessageButtons::Ok);
}

TEST(MessageBox, FillsArgumentsAndReturnsTheAnswer)
{
    CFakeMessageBox box;
    box.m_answers = {ids::IDNO};
    EXPECT_EQ(AfxMessageBox(ids::IDP_QUIT_GAME), ids::IDNO);
    // The one scripted answer is used up by now, and this box still gets IDOK. The arguments fill
    // the text in order.
    EXPECT_EQ(AfxMessageBox(ids::AFX_IDP_PARSE_INT_RANGE, {"1", "65535"}), ids::IDOK);
    ASSERT_EQ(box.m_shown.size(), 2u);
    EXPECT_EQ(box.m_shown[1].strText, "Please enter an integer between 1 and 65535.");
    EXPECT_EQ(box.m_shown[0].buttons, MessageButtons::YesNo);
}

namespace {

// Gives one fixed answer and keeps the ids it was asked about, which shows where each box went.
class CCountingPresenter final : public IMessageBoxPresenter
{
public:
    explicit CCountingPresenter(int nAnswer)
        : m_nAnswer(nAnswer)
    {
    }
    int Present(const MessageRequest& request) override
    {
        m_shown.push_back(request.nStringId);
        return m_nAnswer;
    }

    int m_nAnswer;
    std::vector<int> m_shown;
};

} // namespace

// Without a presenter a box asks nobody: it answers what leaves everything as it is. An
// installed presenter goes before the default, and removing it brings the default back.
TEST(MessageBox, GoesToTheInstalledPresenterElseTheDefaultElseNobody)
{
    EXPECT_EQ(AfxMessageBox(ids::IDP_QUIT_GAME), ids::IDNO);
    EXPECT_EQ(AfxMessageBox(ids::IDP_ASK_RED), ids::IDNO);
    EXPECT_EQ(AfxMessageBox(ids::IDP_RED_WINS), ids::IDOK);

    CCountingPresenter defaultBox(ids::IDYES);
    CCountingPresenter installedBox(ids::IDNO);
    SetDefaultMessageBoxPresenter(&defaultBox);
    EXPECT_EQ(AfxMessageBox(ids::IDP_QUIT_GAME), ids::IDYES);
    EXPECT_EQ(SetMessageBoxPresenter(&installedBox), nullptr);
    EXPECT_EQ(AfxMessageBox(ids::IDP_ASK_RED), ids::IDNO);
    EXPECT_EQ(SetMessageBoxPresenter(nullptr), &installedBox);
    EXPECT_EQ(AfxMessageBox(ids::IDP_LOCAL_ONLY), ids::IDYES);
    // Both presenters are locals, so the default must be withdrawn before they go out of scope.
    SetDefaultMessageBoxPresenter(nullptr);

    EXPECT_EQ(defaultBox.m_shown, (std::vector<int>{ids::IDP_QUIT_GAME, ids::IDP_LOCAL_ONLY}));
    EXPECT_EQ(installedBox.m_shown, std::vector<int>{ids::IDP_ASK_RED});
}

TEST(TickCount, FollowsTheSourceAndReturnsToTheMonotonicClock)
{
    // The unsigned difference from this start stays right even if the counter wraps: 5 -
    // 0xFFFFFFFB is 10.
    const std::uint32_t dwBefore = GetTickCount();
    // The setter returns the former source: none here, hence false, and this lambda at the next
    // call, hence true.
    EXPECT_FALSE(SetTickSource([] { return 0xFFFFFFFFu; }));
    EXPECT_EQ(GetTickCount(), 0xFFFFFFFFu);
    EXPECT_TRUE(SetTickSource({}));
    // The monotonic clock went on counting meanwhile and never goes back, which would show as
    // a difference past half the range.
    EXPECT_LT(GetTickCount() - dwBefore, 0x80000000u);
}
