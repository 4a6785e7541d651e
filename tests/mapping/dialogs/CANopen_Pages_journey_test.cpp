// The three CANopen pages as a user reaches them: main window, "PROFIBUS Network", each page's button;
// cells typed, a check box ticked, a row deleted, OK; the files on disk and the program still running.
#include "base/USetting.h"
#include "profibus/UNet_Files.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>

#include "platform/qt/Column_Grid.h"

namespace fs = std::filesystem;

namespace {

Device Network_Slave(int32_t id, int32_t inputs, int32_t outputs)
{
  Device slave;
  slave.ID = id;
  slave.ID_Modbus = id;
  slave.Nome_GDS = "io.gsd";
  slave.Num_Inp = inputs;
  slave.Num_Out = outputs;
  return slave;
}

// A model 13 project "P", open at start, whose network holds slave 3 (4 output bytes) and slave 7
// (8 input, 2 output bytes).
void Make_Project(Journey& journey)
{
  fs::create_directories(journey.Path("PROJECTS/P/bin"));
  ASSERT_TRUE(Write_File_Atomic(journey.Path("PROJECTS/P/Net_Profi.xml"),
                                Net_Profi_Text(13, {Network_Slave(3, 0, 4), Network_Slave(7, 8, 2)})));
  Program_Settings stored;
  stored.name_project = "P";
  ASSERT_TRUE(Write_Setting_File(stored, journey.Folder().Path(), 13));
}

Column_Grid* Grid_On_Top(const std::string& name)
{
  QWidget* top = QApplication::activeModalWidget();
  auto* grid = top ? top->findChild<Column_Grid*>(QString::fromStdString(name)) : nullptr;
  EXPECT_NE(grid, nullptr) << "no grid " << name << " in the window on top";
  return grid;
}

QPoint Cell_Centre(Column_Grid& grid, int col, int row)
{
  const QModelIndex index = grid.model()->index(row - 1, col - grid.Fixed_Cols());
  grid.scrollTo(index);
  return grid.visualRect(index).center();
}

// Clicks the cell, as with the mouse (a check-box cell toggles).
void Click_Cell(Journey& user, const std::string& grid_name, int col, int row)
{
  user.On_Gui([&] {
    Column_Grid* grid = Grid_On_Top(grid_name);
    if (!grid) return;
    const QPoint centre = Cell_Centre(*grid, col, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(row - 1, col - grid->Fixed_Cols()))
        << "the click at " << centre.x() << "," << centre.y() << " missed the cell " << col << "," << row << " of " << grid_name
        << " (visible " << grid->isVisible() << ")";
  });
}

// The cell editor open in the grid, if any.
QLineEdit* Open_Editor(Column_Grid& grid)
{
  for (QLineEdit* edit : grid.viewport()->findChildren<QLineEdit*>())
    if (edit->isVisible()) return edit;
  return nullptr;
}

bool Is_Current(Journey& user, const std::string& grid_name, int col, int row)
{
  return user.On_Gui([&] {
    Column_Grid* grid = Grid_On_Top(grid_name);
    return grid && grid->currentIndex() == grid->model()->index(row - 1, col - grid->Fixed_Cols());
  });
}

// Replaces the text of a cell as a user does: a click on it (unless it is the current cell already:
// a second click would start the grid's delayed editing), F2, every character typed, Return.
void Type_Cell(Journey& user, const std::string& grid_name, int col, int row, const std::string& text)
{
  if (!Is_Current(user, grid_name, col, row)) Click_Cell(user, grid_name, col, row);
  user.On_Gui([&] {
    Column_Grid* grid = Grid_On_Top(grid_name);
    if (!grid) return;
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = Open_Editor(*grid);
    ASSERT_NE(editor, nullptr) << "no cell editor opened at column " << col << ", row " << row << " of " << grid_name;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
  });
}

// Types the texts into the cells of `row` from column 1 on; an empty text leaves its cell alone.
void Type_Row(Journey& user, const std::string& grid_name, int row, const std::vector<std::string>& texts)
{
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (!texts[k].empty()) Type_Cell(user, grid_name, static_cast<int>(k) + 1, row, texts[k]);
}

void Show_Tab(Journey& user, int tab)
{
  user.On_Gui([&] {
    auto* tabs = QApplication::activeModalWidget()->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(tab).center());
  });
}

std::string Cell(Journey& user, const std::string& grid_name, int col, int row)
{
  return user.On_Gui([&]() -> std::string {
    Column_Grid* grid = Grid_On_Top(grid_name);
    return grid ? grid->Cells(col, row) : "";
  });
}

void Open_Page(Journey& user, const char* button, const char* form)
{
  user.Click(button);
  user.Wait_For_Window(form);
}

void Back_On_Network_Page(Journey& user, const char* after)
{
  user.Wait_For_Window("FPROFI_Network");
  EXPECT_TRUE(user.Running()) << "the program ended after " << after;
}

const std::string Expected_PDO =
    "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO>"
    "<row COB-ID=\"0x181\" Dimension=\"2\" PROFIBUS_ID=\"3\" Address_B1=\"0\" Address_B2=\"3\" Address_B3=\"ab\" "
    "Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" TimeOut=\"500\" Mnemonic=\"Valve\"/>"
    "</Receive_PDO><Transmit_PDO>"
    "<row COB-ID=\"0x281\" Dimension=\"1\" PROFIBUS_ID=\"7\" Address_B1=\"5\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" "
    "Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"100\" On_Change=\"Y\" Mnemonic=\"\"/>"
    "</Transmit_PDO></PROFIBUS_Master_to_PDO_CANopen>";

const std::string Expected_SDO_Client =
    "<PROFIBUS_Master_to_SDO_Client_CANopen><SDO_Read>"
    "<row Device_ID=\"2\" Index=\"0x1018\" SubIndex=\"1\" NByte=\"1\" Poll_Time=\"1000\" PROFIBUS_ID=\"3\" Address_B1=\"3\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>"
    "</SDO_Read><SDO_Write/></PROFIBUS_Master_to_SDO_Client_CANopen>";

const std::string Expected_SDO_Server =
    "<PROFIBUS_Master_to_SDO_Server_CANopen><SDO_Read>"
    "<row Index=\"0x2000\" SubIndex=\"0\" NByte=\"1\" PROFIBUS_ID=\"7\" Address_B1=\"5\" Address_B2=\"\" Address_B3=\"\" "
    "Address_B4=\"\" Mnemonic=\"\"/>"
    "</SDO_Read><SDO_Write/></PROFIBUS_Master_to_SDO_Server_CANopen>";

}  // namespace

TEST(CANopen_Pages_Journey, A_User_Fills_The_Three_Tables_From_The_Network_Page)
{
  Journey journey;
  Make_Project(journey);
  journey.Run([&journey](Journey& user) {
    user.Click("btn_Network");
    user.Wait_For_Window("FPROFI_Network");

    // PDO: two receive rows, the first deleted with Yes; a transmit row with On Change ticked.
    Open_Page(user, "Btn_PDO", "FSet_PDO_Access");
    Type_Row(user, "sga", 1, {"0x999", "1", "3", "0"});
    Type_Row(user, "sga", 2, {"0x181", "2", "3", "0", "3", "ab", "", "", "", "", "", "500", "Valve"});
    Click_Cell(user, "sga", 1, 1);
    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_DelRow");
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 1"}));
    EXPECT_EQ(Cell(user, "sga", 1, 1), "0x181");
    Show_Tab(user, 1);
    Type_Row(user, "sgb", 1, {"0x281", "1", "7", "5", "", "", "", "", "", "", "", "100"});
    Click_Cell(user, "sgb", 13, 1);
    EXPECT_EQ(Cell(user, "sgb", 13, 1), "Y");
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set PDO Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/PDO_Access.xml")), Expected_PDO);

    // SDO client: a failing check keeps the page open with its box; corrected, OK.
    Open_Page(user, "Btn_SDO_Client", "FSet_SDO_Client_Access");
    Type_Row(user, "sga", 1, {"2", "0x1018", "1", "1", "1000", "3", "4"});
    user.Click("Btn_OK");
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Error, "Error row 1!! [SDO Read] Address Byte1 must be between 0 and 3"}));
    EXPECT_EQ(user.Top_Window(), "FSet_SDO_Client_Access");
    EXPECT_FALSE(fs::exists(journey.Path("PROJECTS/P/SDO_Client_Access.xml")));
    Type_Cell(user, "sga", 7, 1, "3");
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set SDO Client Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/SDO_Client_Access.xml")), Expected_SDO_Client);

    // SDO server: slave 7's input byte 5 in read.
    Open_Page(user, "Btn_SDO_Server", "FSet_SDO_Server_Access");
    Type_Row(user, "sga", 1, {"0x2000", "0", "1", "7", "5"});
    user.Click("Btn_OK");
    Back_On_Network_Page(user, "Set SDO Server Access");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/SDO_Server_Access.xml")), Expected_SDO_Server);

    // Reopened, the PDO page shows its file; Cancel keeps it.
    Open_Page(user, "Btn_PDO", "FSet_PDO_Access");
    EXPECT_EQ(Cell(user, "sga", 13, 1), "Valve");
    Type_Row(user, "sga", 1, {"5"});
    user.Click("Btn_Cancel");
    Back_On_Network_Page(user, "Set PDO Access, Cancel");
    EXPECT_EQ(Expect_File_Bytes(journey.Path("PROJECTS/P/PDO_Access.xml")), Expected_PDO);

    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
  });
  EXPECT_TRUE(journey.Left_Running()) << "the program ended before the journey did";
}
