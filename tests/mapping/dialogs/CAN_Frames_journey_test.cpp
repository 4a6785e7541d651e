// A user of a CAN model edits a slave's frames and byte maps from the network page, with the real
// start-up and event loop; "Net_Profi.xml" holds what was entered and the program still runs.
#include "platform/File_Io.h"
#include "platform/qt/Column_Grid.h"
#include "profibus/UNet_Files.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The cell editor the grid shows now (closed editors linger until they are deleted).
QWidget* Open_Editor(Column_Grid* grid)
{
  for (QWidget* child : grid->viewport()->findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && child->isVisible() && child->parentWidget() == grid->viewport())
      return child;
  return nullptr;
}

// Types `text` into a cell of the grid `sga` of the window on top as a user does: a click on the
// cell, F2, the keys, Return; a drop-down cell takes its first item ("first") or its last.
void Type_Cell(Journey& user, int col, int row, const QString& text)
{
  user.On_Gui([col, row, text] {
    auto* grid = QApplication::activeModalWidget()->findChild<Column_Grid*>("sga");
    ASSERT_NE(grid, nullptr);
    const QModelIndex index = grid->model()->index(row - 1, col - grid->Fixed_Cols());
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = Open_Editor(grid);
    if (!editor) {
      // A click on the cell that is already current opens its editor only after the double-click time.
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      QTest::keyClick(grid, Qt::Key_F2);
      editor = Open_Editor(grid);
    }
    ASSERT_NE(editor, nullptr) << "no editor in cell " << col << ", " << row;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      QTest::keyClick(combo, text == "first" ? Qt::Key_Home : Qt::Key_End);
      return;
    }
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  });
}

void Type_Row(Journey& user, int row, const std::vector<QString>& texts)
{
  for (std::size_t i = 0; i < texts.size(); ++i) Type_Cell(user, static_cast<int>(i) + 1, row, texts[i]);
}

void Select_Grid_Row(Journey& user, int row)
{
  user.On_Gui([row] {
    auto* grid = QApplication::activeModalWidget()->findChild<Column_Grid*>("sga");
    const QModelIndex index = grid->model()->index(row - 1, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
  });
}

// Clicks the first slave of the network page's tree.
void Select_First_Slave(Journey& user)
{
  user.On_Gui([] {
    QTreeWidget* tree = FPROFI_Network->TW;
    QTreeWidgetItem* slave = tree->topLevelItem(0)->child(0);
    ASSERT_NE(slave, nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(slave).center());
  });
}

Device Slave_At_4()
{
  Device slave;
  slave.ID = 4;
  slave.ID_Modbus = 4;
  slave.Nome_GDS = "io.gsd";
  slave.Model_N = "\"IO\"";
  slave.Index_N = 0x1234;
  slave.Num_Inp = 2;
  slave.Num_Out = 3;
  return slave;
}

std::string Between(const std::string& text, const std::string& first, const std::string& last)
{
  const std::size_t begin = text.find(first);
  const std::size_t end = text.find(last, begin);
  if (begin == std::string::npos || end == std::string::npos) return "(" + first + " not found)";
  return text.substr(begin, end + last.size() - begin);
}

std::string Def_Bytes(std::initializer_list<const char*> bytes)
{
  std::string text;
  int k = 1;
  for (const char* byte : bytes) text += "<DefByte" + std::to_string(k) + ">" + byte + "</DefByte" + std::to_string(k) + ">", ++k;
  return text;
}

}  // namespace

TEST(CAN_Frames_Journey, FramesAndByteMapsOfASlaveReachNetProfi)
{
  Journey journey(12);
  std::string net_profi;
  journey.Run([&](Journey& user) {
    user.Click("New");
    user.Wait_For_Window("Fsaveproj");
    user.Type("E_New_Proj", "Line");
    user.Click("Btn_OK");
    user.Wait_For_Main_Window();
    net_profi = user.On_Gui([] { return File_Net_Profi; });
    ASSERT_TRUE(Save_Net_Profi(net_profi, 12, {Slave_At_4()}).Ok());

    user.Click("btn_Network");
    user.Wait_For_Window("FPROFI_Network");
    Select_First_Slave(user);

    user.Click("Btn_CAN_Receive");
    user.Wait_For_Window("FCAN_Rec_Frames");
    Type_Row(user, 1, {"0x100", "first", "1", "10", "gone"});
    Type_Row(user, 2, {"0x123", "first", "2", "1000", "example"});
    Type_Row(user, 3, {"0x1ABCDE", "last", "8", "5", ""});
    Select_Grid_Row(user, 1);
    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_DelRow");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Receive_Info");
    user.Wait_For_Window("FRec_Info");
    user.Pick("LB_CobID", "0x123");
    user.Pick("CB_Byte1", "1");
    user.Pick("CB_Byte2", "3");
    user.Pick("LB_CobID", "0x1ABCDE");
    user.Pick("CB_Byte8", "2");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Send");
    user.Wait_For_Window("FCAN_Send_Frame");
    Type_Row(user, 1, {"0x300", "last", "1", "first", "500", "tx"});
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_CAN_Send_Info");
    user.Wait_For_Window("F_Sen_Info");
    user.Pick("LB_CobID", "0x300");
    user.Pick("CB_Byte1", "2");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");

    user.Click("Btn_OK");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running()) << "the program ended after the network page";
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}}));
  });

  const std::string saved = Expect_File_Bytes(net_profi);
  EXPECT_EQ(Between(saved, "<Num_Rec_Frames_CAN>", "</Def_Send_Frames_CAN>"),
            "<Num_Rec_Frames_CAN>2</Num_Rec_Frames_CAN><Def_Rec_Frames_CAN>"
            "<Def_Rec_Frame_CAN><Cob_ID>0x123</Cob_ID><Type_Cob>2.0A (11 bits)</Type_Cob><Dimension>2</Dimension>"
            "<TimeOut>1000</TimeOut><Menmonic>example</Menmonic>" + Def_Bytes({"1", "3", "0", "0", "0", "0", "0", "0"}) +
            "</Def_Rec_Frame_CAN>"
            "<Def_Rec_Frame_CAN><Cob_ID>0x1ABCDE</Cob_ID><Type_Cob>2.0B (29 bits)</Type_Cob><Dimension>8</Dimension>"
            "<TimeOut>5</TimeOut><Menmonic></Menmonic>" + Def_Bytes({"0", "0", "0", "0", "0", "0", "0", "2"}) +
            "</Def_Rec_Frame_CAN></Def_Rec_Frames_CAN>"
            "<Num_Send_Frames_CAN>1</Num_Send_Frames_CAN><Def_Send_Frames_CAN>"
            "<Def_Send_Frame_CAN><Cob_ID>0x300</Cob_ID><Type_Cob>2.0B (29 bits)</Type_Cob><Dimension>1</Dimension>"
            "<SendType>On Data Change</SendType><SendFrame>500</SendFrame><Menmonic>tx</Menmonic>" +
            Def_Bytes({"2", "0", "0", "0", "0", "0", "0", "0"}) + "</Def_Send_Frame_CAN></Def_Send_Frames_CAN>");
}
