// The slave editor's wiring: opening on a GSD copy, the selection buttons and grids, the parameter
// pages, the dialogs for modules and user parameters made by hand, the moves and the OK checks.
#include "profibus/dialogs/UProfi_Dev.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/qt/Column_Grid.h"
#include "profibus/dialogs/Prm_Page.h"
#include "profibus/dialogs/UAddModule.h"
#include "profibus/dialogs/UAddUsrPrm.h"
#include "profibus/dialogs/UMoveModule.h"
#include "support/Form_Layout_Check.h"
#include "support/Grid_Clicks.h"
#include "support/Qt_Wait.h"
#include "support/Temp_Folder.h"
#include "support/Widget_Finder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The GSD file each test opens; the tests below expect it to describe "Editor Block" with ident
// 0x4D2E, at most 4 modules and 24 data bytes.
const std::string Fixture = Join_Path(FABRIVO_TEST_DATA_DIR, "editor_slave.gsd");

// Reads the row from column 0 up to ColCount() - 1 so that a failed comparison shows the whole
// row; Cells takes the column first, then the row.
std::vector<std::string> Row(const Column_Grid* grid, int row)
{
  std::vector<std::string> cells;
  for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
  return cells;
}

// Each test gets a fresh editor and fresh global dialogs under model 13; TearDown deletes the
// editor before the dialogs its buttons open and puts Model_Type back.
class Slave_Editor_Dialog : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    // Under this model the Modbus controls start hidden, as the first test checks.
    Model_Type = 13;
    // The texts are loaded before any dialog is built, so the captions checked later, such as the
    // window title, come from the default language.
    Load_Default_Language();
    Set_Model_Texts();
    // The three dialogs are globals that the editor's buttons open; each is created before the
    // editor.
    FAddModule = new TFAddModule;
    FAddUsrPrm = new TFAddUsrPrm;
    FMoveModule = new TFMoveModule;
    editor = std::make_unique<TFProfi_Dev>();
  }
  void TearDown() override
  {
    editor.reset();
    // Deleting and nulling each global leaves no dangling pointer, and the next SetUp makes new
    // ones.
    for (QDialog* dialog : std::initializer_list<QDialog*>{FAddModule, FAddUsrPrm, FMoveModule}) delete dialog;
    FAddModule = nullptr;
    FAddUsrPrm = nullptr;
    FMoveModule = nullptr;
    Model_Type = saved_model_;
  }

  // The GSD file and the file to decode are the same path; New_Dev = 1 opens a new slave, while a
  // stored slave uses 0 and brings its modules and bytes with it.
  Slave_Editor_Input New_Slave(const std::string& file = Fixture)
  {
    Slave_Editor_Input in;
    in.File_GSD = file;
    in.Decode_File = file;
    in.New_Dev = 1;
    return in;
  }

  // Opens the editor without a modal loop, as its opening shows it.
  void Open(const Slave_Editor_Input& in)
  {
    // Prepare fails on a missing or undecodable file; the assertion stops Open before the editor
    // is shown.
    ASSERT_TRUE(editor->Prepare(in));
    editor->show();
    // Lets the shown widgets lay out and any queued events run before the test reads them.
    QApplication::processEvents();
  }

  // Grid row 0 is the header, so row 1 is the first module; in this file row 2 is "2 AO".
  void Select_Available(int row) { Click_Grid_Cell(*editor->ASG_Ava, 0, row); }
  // SpeedButton3 puts the selected module in the next free slot.
  void Insert_Available(int row)
  {
    Select_Available(row);
    editor->SpeedButton3->click();
  }
  // Pages that fill or colour on showing need this before they are read.
  void Show_Tab(QWidget* page) { editor->AdvPageControl1->setCurrentWidget(page); }

  // Records each message box in the order shown; Answer_Next queues the reply for the next
  // confirmation.
  Recorded_Messages boxes;
  std::unique_ptr<TFProfi_Dev> editor;

 private:
  int saved_model_ = 0;
};

TEST_F(Slave_Editor_Dialog, OpensOnTheFileWithItsTextsAndModules)
{
  Open(New_Slave());
  EXPECT_EQ(editor->windowTitle(), "PROFIBUS Device");
  EXPECT_EQ(editor->AdvPageControl1->tabText(2), "  Module Parameters  ");
  EXPECT_EQ(editor->AdvPageControl1->currentWidget(), editor->AdvTabSheet1);
  EXPECT_EQ(editor->L_Model_Name1->text(), "Model Name = \"Editor Block\"");
  EXPECT_EQ(editor->L_Ident_Number1->text(), "Ident Number = 0x4D2E");
  EXPECT_EQ(editor->L_GSD_File_Name1->text(), "GSD File Name = editor_slave.gsd");
  EXPECT_EQ(editor->L_Max_Module->text(), "4");
  EXPECT_EQ(editor->L_Max_Data->text(), "24");
  EXPECT_EQ(editor->E_ID->text(), "1");
  // The header plus the file's three modules.
  EXPECT_EQ(editor->ASG_Ava->RowCount(), 4);
  EXPECT_EQ(Row(editor->ASG_Ava, 2), (std::vector<std::string>{"2 AO", "0", "4", "Yes(2)"}));
  // An empty selection still shows one blank row of seven cells.
  EXPECT_EQ(Row(editor->ASG_Sel, 1), std::vector<std::string>(7));
  // Sync is disabled and freeze enabled because of the file's capabilities; the capability page
  // later colours them red and lime.
  EXPECT_FALSE(editor->CB_En_Sync->isEnabled());
  EXPECT_TRUE(editor->CB_En_Freeze->isEnabled());
  EXPECT_TRUE(editor->E_ID_Modbus->isHidden());
  EXPECT_TRUE(editor->CB_En_Modbus_TO->isHidden());
  // No user parameters have been typed by hand yet.
  EXPECT_EQ(editor->L_Len_PRM_Man1->text(), "Length Parameters : 0");
  // The user parameter page is filled at the opening.
  EXPECT_EQ(Row(editor->User_Page->List, 1), (std::vector<std::string>{"1", "Unsigned8", "Level", "5", ""}));
  // Raw column 0 holds the row's start offset, so column 2 is byte 1, which holds Level's default
  // 5 as "05".
  EXPECT_EQ(editor->User_Page->Raw->Cells(2, 1), "05");
}

TEST_F(Slave_Editor_Dialog, AFileThatIsMissingOrUnreadableKeepsTheEditorClosed)
{
  Temp_Folder folder;
  // A missing file and a folder, which exists but cannot be decoded, each give one error that
  // names only the last path part.
  EXPECT_FALSE(editor->Prepare(New_Slave(folder / "gone.gsd")));
  EXPECT_FALSE(editor->Prepare(New_Slave(folder.Path())));
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{
                             {Box_Kind::Error, "Error!! The GSD file of the slave is missing: gone.gsd"},
                             {Box_Kind::Error, "Error!! The GSD file cannot be decoded: " +
                                                   std::filesystem::path(folder.Path()).filename().string()}}));
  // Edit refuses the same missing file and never shows the editor.
  EXPECT_FALSE(editor->Edit(New_Slave(folder / "gone.gsd")));
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(Slave_Editor_Dialog, InsertShowsTheBytesAndTheLimitsRefuse)
{
  Open(New_Slave());
  Select_Available(2);
  // Selecting "2 AO" shows its single configuration byte, 61, and leaves the next cell empty.
  EXPECT_EQ(editor->ASG_Conf->Cells(0, 1), "61");
  EXPECT_EQ(editor->ASG_Conf->Cells(1, 1), "");
  editor->SpeedButton3->click();
  // Slot 1 shows the slot number and then the columns of the available grid, with two more blank
  // cells.
  EXPECT_EQ(Row(editor->ASG_Sel, 1), (std::vector<std::string>{"1", "2 AO", "0", "4", "Yes(2)", "", ""}));
  EXPECT_EQ(Row(editor->ACG_Sel_Prm, 1), (std::vector<std::string>{"1", "2 AO", "0", "4", "Yes(2)"}));
  EXPECT_EQ(editor->L_Output->text(), "4");
  // Byte 0 has bit 0 set by the Enable default 1, and byte 1 holds the Filter default 2.
  EXPECT_EQ(editor->L_Prm_Data1->text(), "Prm Data = 0x01, 0x02");

  // Reading the configuration from the device disables the buttons; a double click still inserts.
  editor->CB_Read_Mod_Conf->click();
  EXPECT_FALSE(editor->SpeedButton3->isEnabled());
  EXPECT_FALSE(editor->SpeedButton4->isEnabled());
  // Three more "2 AO" make 4 modules, and 4 × 4 output bytes give 16.
  for (int i = 0; i < 3; ++i) Double_Click_Grid_Cell(*editor->ASG_Ava, 0, 2);
  EXPECT_EQ(editor->GSDFile.Selected_Modules.size(), 4u);
  EXPECT_EQ(editor->L_Output->text(), "16");
  // A fifth module would pass the limit of 4, so it is refused with an error.
  Double_Click_Grid_Cell(*editor->ASG_Ava, 0, 1);
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "maximum number of modules has already reached"}}));
  // Unticking enables the insert and remove buttons again.
  editor->CB_Read_Mod_Conf->click();

  // Selects slot 2; SpeedButton4 removes it, so 3 modules are left.
  Click_Grid_Cell(*editor->ASG_Sel, 1, 2);
  editor->SpeedButton4->click();
  EXPECT_EQ(editor->GSDFile.Selected_Modules.size(), 3u);
  // SpeedButton2 clears every slot, leaving the one blank row.
  editor->SpeedButton2->click();
  EXPECT_EQ(Row(editor->ASG_Sel, 1), std::vector<std::string>(7));
  // SpeedButton1 fills the slots with the available modules in order: three rows after the header,
  // the last "Empty".
  editor->SpeedButton1->click();
  EXPECT_EQ(editor->ASG_Sel->RowCount(), 4);
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 3), "Empty");
}

TEST_F(Slave_Editor_Dialog, ModuleParametersApplyAndDefault)
{
  Open(New_Slave());
  // Slot 1 gets "4 DI" and slot 2 gets "2 AO".
  Insert_Available(1);
  Insert_Available(2);
  Show_Tab(editor->AdvTabSheet2);
  Prm_Page& page = *editor->Module_Page;
  EXPECT_EQ(Row(page.List, 1), std::vector<std::string>(5));  // row 1: "4 DI" has no parameters
  // Choosing slot 2 in the parameter grid fills the page with that module's parameters.
  Click_Grid_Cell(*editor->ACG_Sel_Prm, 1, 2);
  // Enable is bit 0 of byte 0; its value 1 is shown with the text "On".
  EXPECT_EQ(Row(page.List, 1), (std::vector<std::string>{"0", "Bit(0)", "Enable", "1", "On"}));
  EXPECT_EQ(Row(page.List, 2), (std::vector<std::string>{"1", "Unsigned8", "Filter", "2", ""}));
  EXPECT_EQ(Row(page.Values, 1), (std::vector<std::string>{"0", "Off"}));
  // Choosing Filter sets min 1, max 5 and default 2; it has no value texts, so the values list is
  // blank.
  Click_Grid_Cell(*page.List, 1, 2);
  EXPECT_EQ(page.Min->text(), "1");
  EXPECT_EQ(page.Max->text(), "5");
  EXPECT_EQ(page.Default->text(), "2");
  EXPECT_EQ(page.Edit->text(), "2");
  EXPECT_EQ(Row(page.Values, 1), std::vector<std::string>(2));
  // The raw grid follows the parameter to byte 1: row 1, column 2, past the offset column.
  EXPECT_EQ(page.Raw->Row(), 1);
  EXPECT_EQ(page.Raw->Col(), 2);

  // Applying 4 changes the list and the raw byte, and the list keeps row 2 selected.
  page.Edit->setText("4");
  page.Apply->click();
  EXPECT_EQ(page.List->Cells(3, 2), "4");
  EXPECT_EQ(page.Raw->Cells(2, 1), "04");
  EXPECT_EQ(page.List->Row(), 2);
  // 9 is above the maximum 5 and "x" is not a number; both leave byte 1 at 4 and show no box.
  page.Edit->setText("9");
  page.Apply->click();
  page.Edit->setText("x");
  page.Apply->click();
  EXPECT_EQ(editor->GSDFile.Selected_Modules[1].Ext_User_Prm_Data_Modify[1], 4);
  EXPECT_TRUE(boxes.shown.empty());
  // Set_Default writes the default 2 back into byte 1 of the module in slot 2.
  page.Set_Default->click();
  EXPECT_EQ(editor->GSDFile.Selected_Modules[1].Ext_User_Prm_Data_Modify[1], 2);

  // The values list of the bit fills the edit; Apply writes it.
  Click_Grid_Cell(*page.List, 1, 1);
  // Choosing the first value text, "Off", puts 0 in the edit; Apply clears bit 0 of byte 0.
  Click_Grid_Cell(*page.Values, 0, 1);
  EXPECT_EQ(page.Edit->text(), "0");
  page.Apply->click();
  EXPECT_EQ(editor->GSDFile.Selected_Modules[1].Ext_User_Prm_Data_Modify[0], 0);
  EXPECT_EQ(page.List->Cells(4, 1), "Off");
}

// The type texts a parameter can show: every type, and the bit fields with every pair of bit
// numbers a byte has.
std::vector<QString> Every_Type_Text()
{
  // Six type texts come from entries 338 to 343.
  std::vector<QString> texts;
  for (int type = 338; type <= 343; ++type) texts.push_back(QString::fromStdString(Lang(type)));
  // Single bits use entry 336 with "(n)" and ranges use entry 337 with "(start-stop)", where start
  // ≤ stop ≤ 7: 8 single bits and 8 + 7 + … + 1 = 36 ranges, 50 texts with the types.
  for (int start = 0; start <= 7; ++start) {
    texts.push_back(QString::fromStdString(Lang(336)) + QString("(%1)").arg(start));
    for (int stop = start; stop <= 7; ++stop) texts.push_back(QString::fromStdString(Lang(337)) + QString("(%1-%2)").arg(start).arg(stop));
  }
  return texts;
}

TEST_F(Slave_Editor_Dialog, TheTypeColumnsHoldEveryTypeTextAndTheNameColumnsTakeTheRest)
{
  Open(New_Slave());
  Insert_Available(2);
  // Both pages are checked the same way, each shown on its own tab first.
  for (auto [page, tab] : {std::pair{editor->Module_Page, editor->AdvTabSheet2}, std::pair{editor->User_Page, editor->AdvTabSheet4}}) {
    Show_Tab(tab);
    QApplication::processEvents();  // the stretched column laid out
    Column_Grid& list = *page->List;
    const std::string name = list.objectName().toStdString();
    for (const QString& text : Every_Type_Text())
      EXPECT_FALSE(form_check::Qt_Cuts_Cell_Text(&list, list.columnWidth(1), text)) << name << ": \"" << text.toStdString() << "\" cut";
    int others = 0;
    // Adds the widths of every column except Name, column 2.
    for (int col = 0; col < list.model()->columnCount(); ++col) others += col == 2 ? 0 : list.columnWidth(col);
    // Name takes exactly the viewport width that the other columns leave.
    EXPECT_EQ(list.columnWidth(2), list.viewport()->width() - others) << name << ": \"Name\" takes the rest";
    // Bit numbers past a byte's, from a file that gives them: the cell is cut, its tool tip whole.
    list.Set_Cells(1, 1, "BitArea(12-15)");
    // The text must really be cut; otherwise the tool tip check below would prove nothing.
    ASSERT_TRUE(form_check::Qt_Cuts_Cell_Text(&list, list.columnWidth(1), "BitArea(12-15)"));
    // The cell set at grid row 1 is read back at model row 0.
    EXPECT_EQ(list.model()->index(0, 1).data(Qt::ToolTipRole).toString(), "BitArea(12-15)") << name;
  }
}

TEST_F(Slave_Editor_Dialog, ModuleMadeByHandIsAddedAndChangedInItsSlot)
{
  Open(New_Slave());
  // Slot 1 gets a GSD module, so the module made by hand goes to slot 2.
  Insert_Available(1);
  // When_Modal runs the lambda once the named dialog opens modally, so the test can drive the
  // dialog inside its loop.
  When_Modal("FAddModule", [](QDialog&) {
    EXPECT_EQ(FAddModule->windowTitle(), "Add Module Manually");
    EXPECT_EQ(FAddModule->E_Desc_Mod->text(), "Module");
    // "1G" is not hex, so OK shows an error and the dialog stays open.
    FAddModule->ASG_Add_Mod->Set_Cells(1, 1, "1G");
    FAddModule->Btn_OK->click();
    EXPECT_TRUE(FAddModule->isVisible());
    // A valid byte closes the dialog and adds the module under its default description "Module".
    FAddModule->ASG_Add_Mod->Set_Cells(1, 1, "23");
    FAddModule->Btn_OK->click();
  });
  editor->SpeedButton5->click();
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error on the Module Configuration!"}}));
  EXPECT_EQ(Row(editor->ASG_Sel, 2), (std::vector<std::string>{"2", "Module", "0", "4", "No", "", ""}));

  // Slot 3 gets "Empty", so the edit that follows must leave slot 3 alone.
  Insert_Available(3);
  // Opened on an existing hand-made module, the dialog is titled for modifying and shows that
  // module's bytes.
  When_Modal("FAddModule", [](QDialog&) {
    EXPECT_EQ(FAddModule->windowTitle(), "Modify Module Manually");
    EXPECT_EQ(FAddModule->ASG_Add_Mod->Cells(1, 1), "23");
    EXPECT_EQ(FAddModule->ASG_Add_Mod->Cells(2, 1), "");
    FAddModule->E_Desc_Mod->setText("Own input");
    FAddModule->ASG_Add_Mod->Set_Cells(1, 1, "40");
    FAddModule->ASG_Add_Mod->Set_Cells(2, 1, "83");
    FAddModule->Btn_OK->click();
  });
  // Double-clicking slot 2, a hand-made module, opens the modify dialog for it.
  Double_Click_Grid_Cell(*editor->ASG_Sel, 1, 2);
  EXPECT_EQ(Row(editor->ASG_Sel, 2), (std::vector<std::string>{"2", "Own input", "4", "0", "No", "", ""}));
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 3), "Empty");
  Double_Click_Grid_Cell(*editor->ASG_Sel, 1, 1);  // a GSD module: nothing opens
  // The 4 input bytes of the modified module plus those of the other slots give 8.
  EXPECT_EQ(editor->L_Input->text(), "8");

  // The next opening keeps the description last used.
  When_Modal("FAddModule", [](QDialog&) {
    EXPECT_EQ(FAddModule->E_Desc_Mod->text(), "Own input");
    EXPECT_EQ(FAddModule->ASG_Add_Mod->Cells(1, 1), "");
    FAddModule->Btn_Cancel->click();
  });
  editor->SpeedButton5->click();
  EXPECT_EQ(editor->GSDFile.Selected_Modules.size(), 3u);
}

TEST_F(Slave_Editor_Dialog, UserParametersTypedByHand)
{
  Open(New_Slave());
  When_Modal("FAddUsrPrm", [](QDialog&) {
    // 300 is cut to 237; 237 bytes need ⌈237 / 16⌉ = 15 rows of 16, plus the header, so 16 rows.
    FAddUsrPrm->E_Num_Usr_Prm->setText("300");
    EXPECT_EQ(FAddUsrPrm->E_Num_Usr_Prm->text(), "237");
    EXPECT_EQ(FAddUsrPrm->ASG_Add_Usr_Prm->RowCount(), 16);
    // 3 bytes fit in one row, so the header plus one row.
    FAddUsrPrm->E_Num_Usr_Prm->setText("3");
    EXPECT_EQ(FAddUsrPrm->ASG_Add_Usr_Prm->RowCount(), 2);
    // Columns 1 to 3 hold bytes 0 to 2; byte 1 is still blank, so the first OK shows an error and
    // the dialog stays open.
    FAddUsrPrm->ASG_Add_Usr_Prm->Set_Cells(1, 1, "01");
    FAddUsrPrm->ASG_Add_Usr_Prm->Set_Cells(3, 1, "03");
    FAddUsrPrm->Btn_OK->click();
    FAddUsrPrm->ASG_Add_Usr_Prm->Set_Cells(2, 1, "02");
    FAddUsrPrm->Btn_OK->click();
  });
  // LbButton6 opens the dialog for typing user parameters by hand.
  editor->LbButton6->click();
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error on the User Parameters!"}}));
  EXPECT_EQ(editor->L_Len_PRM_Man1->text(), "Length Parameters : 3");
  EXPECT_EQ(editor->L_PRM_Man1->text(), "PRM inserted : 0x01, 0x02, 0x03");

  Show_Tab(editor->AdvTabSheet4);
  Prm_Page& page = *editor->User_Page;
  // While the typed bytes are not in use, the raw grid shows the bytes from the file.
  EXPECT_EQ(page.Raw->Cells(2, 1), "05");
  // Ticking shows the typed bytes, after the offset "00", in the 16 byte columns; the parameter
  // list still shows the file's definitions.
  editor->CB_Use_PRM_Man->click();
  EXPECT_TRUE(editor->GSDFile.Use_Usr_PRM_Manually);
  EXPECT_EQ(Row(page.Raw, 1), (std::vector<std::string>{"00", "01", "02", "03", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(page.List->Cells(2, 1), "Level");
  // Unticking brings the file's bytes back.
  editor->CB_Use_PRM_Man->click();
  EXPECT_EQ(page.Raw->Cells(2, 1), "05");

  // Reopening the dialog shows the bytes entered.
  When_Modal("FAddUsrPrm", [](QDialog&) {
    EXPECT_EQ(FAddUsrPrm->E_Num_Usr_Prm->text(), "3");
    EXPECT_EQ(FAddUsrPrm->ASG_Add_Usr_Prm->Cells(2, 1), "02");
    FAddUsrPrm->Btn_Cancel->click();
  });
  editor->LbButton6->click();
}

TEST_F(Slave_Editor_Dialog, MovesByButtonsPopUpAndPosition)
{
  Open(New_Slave());
  editor->SpeedButton1->click();  // 4 DI, 2 AO, Empty
  // Selects slot 3, "Empty"; the move dialog offers 3 positions and starts on index 2, that slot.
  Click_Grid_Cell(*editor->ASG_Sel, 1, 3);
  When_Modal("FMoveModule", [](QDialog&) {
    EXPECT_EQ(FMoveModule->CB_Pos->count(), 3);
    EXPECT_EQ(FMoveModule->CB_Pos->currentIndex(), 2);
    FMoveModule->CB_Pos->setCurrentIndex(0);
    FMoveModule->Btn_OK->click();
  });
  editor->SB_Move_Position->click();
  // Moved to position 0, "Empty" is now slot 1, and the selection follows it.
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 1), "Empty");
  EXPECT_EQ(editor->ASG_Sel->Row(), 1);
  // The menu action moves the selected module down one slot, like SB_Move_Below.
  editor->MovesModuleBelow1->trigger();
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 2), "Empty");
  EXPECT_EQ(editor->ASG_Sel->Row(), 2);
  // The first click moves "Empty" to slot 3; the second does nothing because slot 3 is last.
  editor->SB_Move_Below->click();
  editor->SB_Move_Below->click();  // already last
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 3), "Empty");
  // After the moves the order is 4 DI, Empty, 2 AO, so index 2 is "2 AO" and its parameter bytes
  // stay 0x01, 0x02.
  editor->SB_Move_Over->click();
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 2), "Empty");
  EXPECT_EQ(editor->L_Prm_Data1->text(), "Prm Data = 0x01, 0x02");
  EXPECT_EQ(editor->GSDFile.Selected_Modules[2].Mod_Name, "2 AO");
}

TEST_F(Slave_Editor_Dialog, OkWarnsChecksAndClosesWithTheControls)
{
  Open(New_Slave());
  // 127 is outside 0 to 126, so OK shows an error and the editor stays open.
  editor->E_ID->setText("127");
  editor->Btn_OK->click();
  EXPECT_TRUE(editor->isVisible());
  editor->E_ID->setText("5");
  // 5 is accepted with only a warning about the empty selection, and the dialog is accepted.
  editor->Btn_OK->click();
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown_Box>{{Box_Kind::Error, "Slave ID is not correct or it already used. ID must to be between 0 and 126"},
                                    {Box_Kind::Warning, "Attention!! No module selected"}}));
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  // The result carries the text of the controls and the decoded file, with the model name still in
  // quotes.
  const Slave_Editor_Result result = editor->Result();
  EXPECT_EQ(result.Controls.E_ID, "5");
  EXPECT_EQ(result.GSDFile.Model_Name, "\"Editor Block\"");
  EXPECT_EQ(result.GSDFile.NameFile_GSD, Fixture);
}

TEST_F(Slave_Editor_Dialog, ReopeningAStoredSlaveConfirmsWhatTheFileNoLongerHolds)
{
  Slave_Editor_Input in = New_Slave();
  // New_Dev = 0 reopens a stored slave with the controls, modules and bytes it had.
  in.New_Dev = 0;
  in.Controls.E_ID = "9";
  // A hand-made module is stored with the shared reference and its one configuration byte.
  TModulo by_hand{Hand_Made_Module_Reference, "Own", 1, {0x23}};
  // Reference 7 is not in the file; 2 is.
  in.List_Mod_Sel = {TModulo{2, "", 0, {}}, TModulo{7, "", 0, {}}, by_hand};
  TModulo_Prm_Data stored;
  stored.Len_User_Prm_Data = 2;
  stored.User_Prm_Data[0] = 0x01;
  stored.User_Prm_Data[1] = 0x05;
  in.Lista_Prm_Data_Mod = {stored, {}, {}};
  // Byte 1 of the user parameters is 7, so Level shows 7 instead of its default 5.
  in.Array_Prm_Data_Modify = {0x00, 0x07, 0x00};
  // Two typed bytes, 0xAB and 0x00, are in use.
  in.App_Use_Usr_PRM_Manually = true;
  in.App_Len_Usr_PRM_Manually = 2;
  in.App_Data_Usr_PRM_Manually[0] = 0xAB;
  Open(in);
  EXPECT_EQ(editor->E_ID->text(), "9");
  // The header plus two rows: the slot with the unknown reference is not shown, and the hand-made
  // module is row 2.
  EXPECT_EQ(editor->ASG_Sel->RowCount(), 3);
  EXPECT_EQ(editor->ASG_Sel->Cells(1, 2), "Own");
  // The stored parameter bytes are shown instead of the file's defaults.
  EXPECT_EQ(editor->L_Prm_Data1->text(), "Prm Data = 0x01, 0x05");
  EXPECT_TRUE(editor->CB_Use_PRM_Man->isChecked());
  EXPECT_EQ(editor->L_PRM_Man1->text(), "PRM inserted : 0xAB, 0x00");
  EXPECT_EQ(editor->User_Page->List->Cells(3, 1), "7");
  EXPECT_EQ(editor->User_Page->Raw->Cells(1, 1), "AB");

  // Answering No to the confirmation keeps the editor open with one box shown.
  boxes.Answer_Next(Box_Answer::No);
  editor->Btn_OK->click();
  EXPECT_TRUE(editor->isVisible());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, Box_Kind::Confirm_Yes_No);
  EXPECT_NE(boxes.shown[0].text.find("Slot 2, module reference 7: the GSD file no longer holds this module"), std::string::npos);
  // Answering Yes closes the editor, and the unknown module is left out of the result.
  boxes.Answer_Next(Box_Answer::Yes);
  editor->Btn_OK->click();
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  const Slave_Editor_Result result = editor->Result();
  ASSERT_EQ(result.GSDFile.Selected_Modules.size(), 2u);
  EXPECT_EQ(result.GSDFile.Selected_Modules[0].Module_Reference, 2);
  EXPECT_EQ(result.GSDFile.Selected_Modules[1].Module_Reference, Hand_Made_Module_Reference);
  EXPECT_EQ(result.GSDFile.Len_Usr_PRM_Manually, 2);
  EXPECT_EQ(result.Controls.E_ID, "9");
}

TEST_F(Slave_Editor_Dialog, WhatTheCallerDoesNotSetKeepsItsState)
{
  Open(New_Slave());
  editor->E_ID_Modbus->setText("33");
  editor->CB_Read_Mod_Conf->setChecked(true);
  editor->hide();
  Slave_Editor_Input again = New_Slave();
  // With the Keep flags set, the Modbus ID and the read-configuration tick keep their values from
  // the previous opening instead of being reset.
  again.Keep_E_ID_Modbus = true;
  again.Keep_CB_Read_Mod_Conf = true;
  Open(again);
  EXPECT_EQ(editor->E_ID_Modbus->text(), "33");
  EXPECT_TRUE(editor->CB_Read_Mod_Conf->isChecked());
  // The kept tick still disables the insert button.
  EXPECT_FALSE(editor->SpeedButton3->isEnabled());
}

TEST_F(Slave_Editor_Dialog, CapabilitiesAreColouredWhenShown)
{
  Open(New_Slave());
  Show_Tab(editor->AdvTabSheet3);
  auto colour = [this](const char* name) { return Find_Widget<QFrame>(editor.get(), name)->styleSheet().toStdString(); };
  // Supported features show lime and unsupported ones red, matching the enabled freeze and
  // disabled sync checked at opening.
  EXPECT_EQ(colour("S_Freeze"), "background-color: lime;");
  EXPECT_EQ(colour("S_Sync"), "background-color: red;");
  EXPECT_EQ(colour("S_Baud_12M"), "background-color: lime;");
  EXPECT_EQ(colour("S_Baud_3M"), "background-color: red;");
}

// Controls are placed by Model_Type at construction, so this test sets the model before each
// dialog is built and restores it itself, having no fixture.
TEST(Slave_Editor_Layout, ModelsPlaceTheirControlsAtCreation)
{
  const int saved = Model_Type;
  Load_Default_Language();
  Model_Type = 7;
  {
    TFProfi_Dev bacnet;
    EXPECT_TRUE(bacnet.CB_SendBroadcast->isHidden());
    EXPECT_TRUE(bacnet.E_ID_Modbus->isHidden());
    EXPECT_EQ(bacnet.CB_En_Modbus_TO->y(), 80);
  }
  Model_Type = 2;
  {
    TFProfi_Dev ethernet;
    EXPECT_TRUE(ethernet.CB_En_PROFI_TO->isHidden());
    EXPECT_FALSE(ethernet.CB_SendBroadcast->isHidden());
    EXPECT_EQ(ethernet.CB_En_Modbus_TO->y(), 56);
    EXPECT_EQ(ethernet.E_TO_Modbus->y(), 54);
  }
  Model_Type = saved;
}

}  // namespace
