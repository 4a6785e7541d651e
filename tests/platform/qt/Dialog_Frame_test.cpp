/*
 * Tests Dialog_Frame, a dialog laid out as a title panel at the top and a button panel at the
 * bottom, together with its rules for which button Enter presses. Panel buttons are added at an x
 * offset inside P_Button. Never_Default, Keep_Enter_In and Enter_Presses are static helpers
 * applied to single widgets, which change how Return and the keypad's Enter reach the default
 * button. The tests press real keys and count clicks, so they check what a user would trigger and
 * not only the default flags.
 */
#include "platform/qt/Dialog_Frame.h"
#include "support/Qt_Wait.h"
#include "support/User_Input.h"
#include "support/Widget_Finder.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <utility>

TEST(Dialog_Frame, TitlePanelOnTopButtonPanelAtTheBottom)
{
  Dialog_Frame frame("FSample");
  frame.Set_Client_Size(449, 232);
  // The second argument is the button's x inside P_Button; the button gets y 6 and a size of 112 ×
  // 28, as checked below.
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
  // Changing the client height moves the button panel so it stays on the bottom edge, for example
  // to y 300 - Button_Panel_Height.
  frame.Set_Client_Height(300);
  EXPECT_EQ(frame.P_Button->y(), 300 - Dialog_Frame::Button_Panel_Height);
}

// A frame whose first button deletes, with an edit and a tree to hold the focus.
class Default_Button_Test : public ::testing::Test {
 protected:
  // The members below are initialised in declaration order before SetUp runs, so the frame exists
  // before its buttons are added. The lambdas capture only the counters' addresses, which stay
  // valid for the whole test.
  void SetUp() override
  {
    frame.Set_Client_Size(449, 232);
    Dialog_Frame::Never_Default(del);
    Dialog_Frame::Keep_Enter_In(tree);
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList{"PROFIBUS"}));
    for (auto [button, count] : {std::pair{del, &deleted}, std::pair{ok, &confirmed}})
      QObject::connect(button, &QPushButton::clicked, [count] { ++*count; });
    frame.show();
    QApplication::processEvents();
  }

  Dialog_Frame frame{"FSample"};
  QPushButton* del = frame.Add_Panel_Button("Btn_DelRow", 8);
  QPushButton* ok = frame.Add_Panel_Button("Btn_OK", 200);
  QLineEdit* edit = Place<QLineEdit>(&frame, "E_Name", 8, 80, 100, 21);
  QTreeWidget* tree = Place<QTreeWidget>(&frame, "TW", 8, 110, 200, 60);
  int deleted = 0;
  int confirmed = 0;
};

TEST_F(Default_Button_Test, OkIsTheDefaultAndADeletingButtonNeverIs)
{
  // OK becomes the default even though the delete button was added first, because Never_Default
  // excludes that button.
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(del->isDefault());
  del->setFocus();
  EXPECT_FALSE(del->isDefault()) << "not even with the focus";
  // Return on the focused delete button must press neither it nor OK.
  Press_Key(del, Qt::Key_Return);
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(confirmed, 0) << "Enter on the focused delete button presses nothing";
  Press_Key(del, Qt::Key_Space);
  EXPECT_EQ(deleted, 1) << "the space bar presses it";

  deleted = 0;
  // Hiding and showing again checks that the default survives a new show.
  frame.hide();
  frame.show();
  edit->setFocus();
  Press_Key(edit, Qt::Key_Return);
  EXPECT_EQ(confirmed, 1) << "Enter in an edit presses OK";
  EXPECT_EQ(deleted, 0);
}

TEST_F(Default_Button_Test, EnterInAKeptViewPressesNoButton)
{
  tree->setFocus();
  tree->setCurrentItem(tree->topLevelItem(0));
  // Keep_Enter_In makes the tree keep both Return and the keypad's Enter, so neither button is
  // pressed and the frame stays open.
  Press_Key(tree, Qt::Key_Return);
  Press_Key(tree, Qt::Key_Enter);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(deleted, 0);
  EXPECT_TRUE(frame.isVisible());
}

// A value edit whose "Apply" takes Enter, another edit, and OK, the default button, that accepts.
TEST(Dialog_Frame, EnterInAnEditWithAButtonOfItsOwnPressesThatButtonAndTheDialogStaysOpen)
{
  Dialog_Frame frame("FSample");
  frame.Set_Client_Size(449, 232);
  QPushButton* ok = frame.Add_Panel_Button("Btn_OK", 200);
  QObject::connect(ok, &QPushButton::clicked, &frame, &QDialog::accept);
  auto* value = Place<QLineEdit>(&frame, "E_New_Value", 8, 80, 100, 21);
  auto* apply = Place<QPushButton>(&frame, "Btn_Apply", 120, 78, 80, 25);
  auto* name = Place<QLineEdit>(&frame, "E_Name", 8, 110, 100, 21);
  // Enter_Presses ties Enter in the value edit to the Apply button instead of the default OK.
  Dialog_Frame::Enter_Presses(value, apply);
  QStringList applied;
  QObject::connect(apply, &QPushButton::clicked, [&applied, value] { applied << value->text(); });

  // The lambda must run while exec below is running, because exec returns only after the last
  // Enter, in the name edit, presses OK and accepts.
  When_Modal("FSample", [&](QDialog& dialog) {
    ASSERT_TRUE(ok->isDefault());
    value->setFocus();
    QTest::keyClicks(value, "7");
    QTest::keyClick(value, Qt::Key_Return);
    QTest::keyClick(value, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(applied, (QStringList{"7", "7"})) << "Return and the keypad's Enter press Apply with the typed value";
    ASSERT_TRUE(dialog.isVisible()) << "nor do they go on to OK";

    // A disabled Apply still takes Enter away from OK, so nothing is pressed.
    apply->setEnabled(false);
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(applied.size(), 2) << "a disabled Apply is not pressed";
    ASSERT_TRUE(dialog.isVisible()) << "and OK is not pressed in its place";

    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_EQ(frame.exec(), QDialog::Accepted) << "Enter in another edit presses OK";
  EXPECT_EQ(applied.size(), 2);
}
