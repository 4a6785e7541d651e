#include "platform/qt/Dialog_Frame.h"
#include "support/Widget_Finder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Dialog_Frame, TitlePanelOnTopButtonPanelAtTheBottom)
{
  Dialog_Frame frame("FSample");
  frame.Set_Client_Size(449, 232);
  QPushButton* ok = frame.Add_Panel_Button("Btn_OK", 71);
  EXPECT_EQ(frame.objectName(), "FSample");
  EXPECT_EQ(frame.size(), QSize(449, 232));
  EXPECT_EQ(Find_Widget<QFrame>(&frame, "P_Title")->geometry(), QRect(0, 0, 449, Dialog_Frame::Title_Height));
  EXPECT_EQ(Find_Widget<QFrame>(&frame, "P_Button")->geometry(),
            QRect(0, 232 - Dialog_Frame::Button_Panel_Height, 449, Dialog_Frame::Button_Panel_Height));
  EXPECT_EQ(Find_Widget<QLabel>(&frame, "L_SW_Code")->pos(), QPoint(16, 8));
  EXPECT_EQ(Find_Widget<QLabel>(&frame, "L_SW_Desc")->pos(), QPoint(16, 42));
  EXPECT_EQ(ok->parentWidget(), frame.P_Button);
  EXPECT_EQ(ok->geometry(), QRect(71, 6, 112, 28));
  frame.Set_Client_Height(300);
  EXPECT_EQ(frame.P_Button->y(), 300 - Dialog_Frame::Button_Panel_Height);
}
