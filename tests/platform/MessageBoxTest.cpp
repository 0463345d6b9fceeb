#include "platform/MessageBox.h"

#include "platform/ResourceIds.h"
#include "tests/support/FakeMessageBox.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(AfxMessageBox(ids::AFX_IDP_PARSE_INT_RANGE, {"1", "65535"}), ids::IDOK);
    ASSERT_EQ(box.m_shown.size(), 2u);
    EXPECT_EQ(box.m_shown[1].strText, "Please enter an integer between 1 and 65535.");
    EXPECT_EQ(box.m_shown[0].buttons, MessageButtons::YesNo);
}
