/*
 * Recorded_Messages, while it lives, catches every Show_Message call, recording its kind and text
 * and answering from what Answer_Next queued. With nothing queued, a confirmation gets No and an
 * error box gets Ok. Recorders nest: the innermost takes the boxes, and the outer one catches them
 * again once the inner one is destroyed.
 */
#include "platform/Message_Box.h"

#include <gtest/gtest.h>

TEST(Recorded_Messages, RecordsBoxesAndAnswersFromTheScript)
{
  Recorded_Messages boxes;
  boxes.Answer_Next(Box_Answer::Yes);
  EXPECT_EQ(Show_Message(Box_Kind::Confirm_Yes_No, "Sure?"), Box_Answer::Yes);
  EXPECT_EQ(Show_Message(Box_Kind::Confirm_Yes_No_Cancel, "Again?"), Box_Answer::No);
  EXPECT_EQ(Show_Message(Box_Kind::Error, "Bad"), Box_Answer::Ok);
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, "Sure?"},
                                                 {Box_Kind::Confirm_Yes_No_Cancel, "Again?"},
                                                 {Box_Kind::Error, "Bad"}}));
}

TEST(Recorded_Messages, NestedRecordersRestoreTheOuterOne)
{
  Recorded_Messages outer;
  {
    Recorded_Messages inner;
    Show_Message(Box_Kind::Warning, "inner");
    EXPECT_EQ(inner.shown.size(), 1u);
  }
  Show_Message(Box_Kind::Warning, "outer");
  ASSERT_EQ(outer.shown.size(), 1u);
  EXPECT_EQ(outer.shown[0].text, "outer");
}
