// The CANopen pages as windows: their controls and texts, opening, OK, Cancel and Delete Row.
#include "mapping/dialogs/USet_PDO_Access.h"
#include "mapping/dialogs/USet_SDO_Client_Access.h"
#include "mapping/dialogs/USet_SDO_Server_Access.h"

#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "shell/Project_Folder_Fixture.h"
#include "support/Expect_File_Bytes.h"
#include "support/Widget_Finder.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {

// One parameter set per CANopen page. `rows` counts data rows only, since each grid also has
// header row 0. `columns` gives the column count of each of the two grids. `last_header` is the
// header just before "Mnemonic" in the second grid, and `name` becomes the test's suffix.
struct Page_Case {
  const char* name;
  std::function<Table_Page_Form*()> create;
  const char* form;
  const char* caption;
  const char* tabs[2];
  int rows;
  int columns[2];
  const char* last_header;  // of the second grid
};

// Each instance gets a fresh project folder from the fixture and one `Page_Case` from
// `GetParam()`.
class CANopen_Page_Controls : public Project_Folder_Fixture, public ::testing::WithParamInterface<Page_Case> {};

TEST_P(CANopen_Page_Controls, Are_Named_And_Labelled)
{
  // The model is set and its texts loaded before the form is created, so the captions and the code
  // label checked below are those of model 13.
  Model_Type = 13;
  Set_Model_Texts();
  const Page_Case& page = GetParam();
  std::unique_ptr<Table_Page_Form> form(page.create());
  EXPECT_EQ(form->objectName().toStdString(), page.form);
  EXPECT_EQ(form->windowTitle().toStdString(), page.caption);
  EXPECT_EQ(Find_Widget<QLabel>(form.get(), "L_SW_Desc")->text().toStdString(), page.caption);
  EXPECT_EQ(Find_Widget<QLabel>(form.get(), "L_SW_Code")->text().toStdString(), "SW94104");
  auto* tabs = Find_Widget<QTabWidget>(form.get(), "PageControl1");
  ASSERT_EQ(tabs->count(), 2);
  const char* grid_names[2] = {"sga", "sgb"};
  const char* sheet_names[2][2] = {{"TS_Receive_PDO", "TS_Transmit_PDO"}, {"TS_SDO_Read", "TS_SDO_Write"}};
  // Only the PDO page uses the PDO sheet names. Both SDO pages share the
  // `TS_SDO_Read`/`TS_SDO_Write` names, even the server page, whose tab texts read "SDO in Read"
  // and "SDO in Write".
  const int sheets = std::string(page.form) == "FSet_PDO_Access" ? 0 : 1;
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(tabs->tabText(k).toStdString(), page.tabs[k]);
    EXPECT_EQ(tabs->widget(k)->objectName().toStdString(), sheet_names[sheets][k]);
    auto* grid = Find_Widget<Column_Grid>(tabs->widget(k), grid_names[k]);
    ASSERT_NE(grid, nullptr);
    // `RowCount` includes header row 0, so the PDO page's 30 rows give 31.
    EXPECT_EQ(grid->RowCount(), page.rows + 1);
    EXPECT_EQ(grid->ColCount(), page.columns[k]);
    EXPECT_EQ(grid->Cells(0, 0), "N°");
  }
  // `Cells` takes column first, then row. For PDO's second grid of 15 columns, column 14 is
  // "Mnemonic" and column 13 is "On Change".
  EXPECT_EQ(form->Tables[1]->Cells(page.columns[1] - 1, 0), "Mnemonic");
  EXPECT_EQ(form->Tables[1]->Cells(page.columns[1] - 2, 0), page.last_header);
  EXPECT_EQ(Find_Widget<QPushButton>(form.get(), "Btn_OK")->text(), "OK");
  EXPECT_EQ(Find_Widget<QPushButton>(form.get(), "Btn_Cancel")->text(), "Cancel");
  EXPECT_EQ(Find_Widget<QPushButton>(form.get(), "Btn_DelRow")->text(), "Delete Row");
  // These pages carry no Insert Row button, unlike the CAN frame forms.
  EXPECT_EQ(form->findChild<QPushButton*>("Btn_InsRow"), nullptr);
}

// The third argument names each instance after `Page_Case::name`, giving suffixes such as `/PDO`
// and `/SDO_Client`.
INSTANTIATE_TEST_SUITE_P(
    Pages, CANopen_Page_Controls,
    ::testing::Values(Page_Case{"PDO", [] { return new TFSet_PDO_Access(); }, "FSet_PDO_Access", "Set PDO Access",
                                {"Receive PDO", "Transmit PDO"}, 30, {14, 15}, "On Change"},
                      Page_Case{"SDO_Client", [] { return new TFSet_SDO_Client_Access(); }, "FSet_SDO_Client_Access",
                                "Set SDO Client Access", {"SDO Read", "SDO Write"}, 256, {12, 13}, "Add Byte4"},
                      Page_Case{"SDO_Server", [] { return new TFSet_SDO_Server_Access(); }, "FSet_SDO_Server_Access",
                                "Set SDO Server Access", {"SDO in Read", "SDO in Write"}, 500, {10, 10}, "Add Byte4"}),
    [](const ::testing::TestParamInfo<Page_Case>& info) { return std::string(info.param.name); });

// This is the file OK writes for one receive row: COB-ID 0x181, one byte, slave 3 at address byte
// 1, the other address bytes empty. The empty transmit section is written as a self-closing tag.
const char* const Saved_Receive_Row =
    "<PROFIBUS_Master_to_PDO_CANopen><Receive_PDO><row COB-ID=\"0x181\" Dimension=\"1\" PROFIBUS_ID=\"3\" Address_B1=\"1\" "
    "Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" "
    "TimeOut=\"0\" Mnemonic=\"\"/></Receive_PDO><Transmit_PDO/></PROFIBUS_Master_to_PDO_CANopen>";

// Path_Project is set before set_files(), so the file paths used below, such as File_PDO_Access,
// point into project P.
class PDO_Page_Window : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Model_Type = 13;
    Path_Project = Make_Project_Folder("P");
    set_files();
    page = std::make_unique<TFSet_PDO_Access>();
    // The page checks addresses against a single slave 3. Its valid address bytes run from 0 to 1,
    // which the failing-check test relies on.
    page->Slaves = {{3, 0, 2}};
  }
  void Click(const char* name) { Find_Widget<QPushButton>(page.get(), name)->click(); }
  // This writes the texts straight into the grid's table, bypassing its editors. The texts fill
  // the cells from column 1 on, after the "N°" column.
  void Enter_Row(Column_Grid& grid, int row, const std::vector<std::string>& texts) { grid.Table().Set_Row_Data(row, texts); }

  Recorded_Messages boxes;
  std::unique_ptr<TFSet_PDO_Access> page;
};

// OK is pressed while the second tab is current. Showing the page again returns to the first tab
// and reloads the saved row from the file.
TEST_F(PDO_Page_Window, Ok_Saves_And_Closes_Then_Reopening_Shows_The_File)
{
  page->show();
  page->PageControl1->setCurrentIndex(1);
  Enter_Row(*page->Tables[0], 1, {"0x181", "1", "3", "1", "", "", "", "", "", "", "", "0", ""});
  Click("Btn_OK");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(page->result(), QDialog::Accepted);
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(Expect_File_Bytes(File_PDO_Access), Saved_Receive_Row);
  page->show();
  EXPECT_EQ(page->PageControl1->currentIndex(), 0);
  EXPECT_EQ(page->Tables[0]->Cells(1, 1), "0x181");
}

TEST_F(PDO_Page_Window, A_Failing_Check_Keeps_The_Page_Open)
{
  ASSERT_TRUE(Write_File_Atomic(File_PDO_Access, Saved_Receive_Row));
  page->show();
  // Column 4 is Address Byte1. A value of 2 lies outside slave 3's range of 0 to 1.
  page->Tables[0]->Set_Cells(4, 1, "2");
  Click("Btn_OK");
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error row 1!! [Receive PDO] Address Byte1 must be between 0 and 1"}}));
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->Tables[0]->Cells(4, 1), "2");
  EXPECT_EQ(Expect_File_Bytes(File_PDO_Access), Saved_Receive_Row);
}

// Cancel leaves the file alone. Reopening reloads from the file, so both the changed receive cell
// and the new transmit row disappear.
TEST_F(PDO_Page_Window, Cancel_Leaves_The_File_And_Reopening_Drops_The_Edits)
{
  ASSERT_TRUE(Write_File_Atomic(File_PDO_Access, Saved_Receive_Row));
  page->show();
  page->Tables[0]->Set_Cells(1, 1, "0x999");
  Enter_Row(*page->Tables[1], 1, {"0x201"});
  Click("Btn_Cancel");
  EXPECT_EQ(page->result(), QDialog::Rejected);
  EXPECT_EQ(Expect_File_Bytes(File_PDO_Access), Saved_Receive_Row);
  page->show();
  EXPECT_EQ(page->Tables[0]->Cells(1, 1), "0x181");
  EXPECT_EQ(page->Tables[1]->Cells(1, 1), "");
}

// Delete Row acts only on the grid of the current tab, at that grid's current row. Row t3 moves up
// to row 2, and the receive grid keeps r2.
TEST_F(PDO_Page_Window, Delete_Row_Works_On_The_Active_Tab_And_Its_Current_Row)
{
  page->show();
  for (int row = 1; row <= 3; ++row) {
    Enter_Row(*page->Tables[0], row, {"r" + std::to_string(row)});
    Enter_Row(*page->Tables[1], row, {"t" + std::to_string(row)});
  }
  page->PageControl1->setCurrentIndex(1);
  page->Tables[1]->Set_Row(2);
  boxes.Answer_Next(Box_Answer::Yes);
  Click("Btn_DelRow");
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, "Are you sure to delete the Row number 2"}}));
  EXPECT_EQ(page->Tables[1]->Cells(1, 2), "t3");
  EXPECT_EQ(page->Tables[0]->Cells(1, 2), "r2");
  // A No answer deletes nothing, so t3 stays in row 2.
  boxes.Answer_Next(Box_Answer::No);
  Click("Btn_DelRow");
  EXPECT_EQ(page->Tables[1]->Cells(1, 2), "t3");
}

// A truncated XML file is reported as soon as the page is shown. The No answer to the box that OK
// then shows keeps the page open and leaves the broken file untouched.
TEST_F(PDO_Page_Window, An_Unreadable_File_Is_Reported_When_The_Page_Opens)
{
  ASSERT_TRUE(Write_File_Atomic(File_PDO_Access, "<PROFIBUS_Master_to_PDO_CANopen>"));
  page->show();
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + File_PDO_Access}}));
  Enter_Row(*page->Tables[0], 1, {"0x181", "1", "3", "1", "", "", "", "", "", "", "", "0", ""});
  boxes.Answer_Next(Box_Answer::No);
  Click("Btn_OK");
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(Expect_File_Bytes(File_PDO_Access), "<PROFIBUS_Master_to_PDO_CANopen>");
}

}  // namespace

// In a QDialog, an auto-default push button becomes the default while it has the focus. Giving
// Delete Row the focus proves it never takes Return away from OK.
TEST_F(PDO_Page_Window, Ok_Is_The_Default_Button_And_Delete_Row_Never_Is)
{
  page->show();
  auto* ok = Find_Widget<QPushButton>(page.get(), "Btn_OK");
  auto* del = Find_Widget<QPushButton>(page.get(), "Btn_DelRow");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(del->isDefault());
  del->setFocus();
  EXPECT_FALSE(del->isDefault()) << "not even with the focus";
  EXPECT_TRUE(ok->isDefault());
}
