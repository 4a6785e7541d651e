// The network page as a dialog: its groups per model, texts, tree, the buttons' wiring to the logic,
// the open dialog and the master options.
#include "profibus/dialogs/UPROFI_Network.h"

#include "compiler/UCompiler.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/Network_Project.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "shell/Project_Folder_Fixture.h"
#include "support/Expect_File_Bytes.h"
#include "support/Qt_Wait.h"
#include "support/Widget_Finder.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

namespace {

// Each test starts with model 13 and a fresh project folder "Plant" opened. It also gets new
// network page and master options dialogs, whose pointers go into the globals FPROFI_Network and
// FMasterOptions.
class Network_Page : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Open_Model(13);
  }
  // Destroys the dialogs before the base fixture tears down, and nulls the globals so they never
  // point at freed dialogs.
  void TearDown() override
  {
    page_.reset();
    options_.reset();
    FPROFI_Network = nullptr;
    FMasterOptions = nullptr;
    Project_Folder_Fixture::TearDown();
  }

  // Can be called again within a test. The old dialogs go first. Model_Type and the model texts
  // are set before the dialogs are built, so the new page shows that model's groups. The project
  // folder is made anew each time.
  void Open_Model(int model)
  {
    page_.reset();
    options_.reset();
    Model_Type = model;
    Set_Model_Texts();
    project_ = Make_Project_Folder("Plant");
    ASSERT_TRUE(Open_Project("Plant"));
    page_ = std::make_unique<TFPROFI_Network>();
    options_ = std::make_unique<TFMasterOptions>();
    FPROFI_Network = page_.get();
    FMasterOptions = options_.get();
  }

  QPushButton* Button(const char* name) { return Find_Widget<QPushButton>(page_.get(), name); }
  QTreeWidget* Tree() { return page_->TW; }
  std::vector<std::string> Tree_Lines()
  {
    std::vector<std::string> lines;
    // Walks every item depth first, so index 0 is the master line and each slave's detail lines
    // follow its node. With two slaves of ten lines each the list has 21 entries, and the second
    // slave's node sits at index 11.
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) lines.push_back((*it)->text(0).toStdString());
    return lines;
  }
  void Select(QTreeWidgetItem* item) { Tree()->setCurrentItem(item); }
  // Slaves are the children of the single master item at the top of the tree.
  QTreeWidgetItem* Slave_Node(int i) { return Tree()->topLevelItem(0)->child(i); }

  // Two slaves in the files, as the writers write them.
  void Write_Two_Slaves()
  {
    Device first;
    first.ID = 3;
    first.Model_N = "\"A\"";
    first.Nome_GDS = "a.gsd";
    first.Prm_Data = {1, 2};
    Device second = first;
    second.ID = 4;
    second.Model_N = "\"B\"";
    // ASSERT_TRUE returns only from this helper; the calling test goes on after a failure here.
    ASSERT_TRUE(Save_Net_Profi(File_Net_Profi, Model_Type, {first, second}).Ok());
  }

  std::string project_;
  // Records every message box shown during the test and hands out answers queued with Answer_Next.
  Recorded_Messages boxes_;
  std::unique_ptr<TFPROFI_Network> page_;
  std::unique_ptr<TFMasterOptions> options_;
};

// Lists, in this fixed order, which model-specific buttons are not hidden. findChild's result is
// used unchecked, so each name must exist on the page.
std::vector<std::string> Visible_Buttons(QWidget* page)
{
  std::vector<std::string> names;
  for (const char* name : {"Btn_Set_BACnet_Access", "Btn_SDO_Server", "Btn_SDO_Client", "Btn_PDO", "Btn_CAN_Receive",
                           "Btn_CAN_Receive_Info", "Btn_CAN_Send", "Btn_CAN_Send_Info"})
    if (!page->findChild<QPushButton*>(name)->isHidden()) names.push_back(name);
  return names;
}

}  // namespace

// Model 13 shows the three CANopen buttons inside S_CANopen at its place. Model 0 shows no group
// and no button, model 12 the four CAN buttons, and model 7 only the BACnet access button and its
// label.
TEST_F(Network_Page, ShowsTheModelsGroupAtItsPlace)
{
  EXPECT_EQ(page_->height(), 500);
  EXPECT_EQ(Visible_Buttons(page_.get()), (std::vector<std::string>{"Btn_SDO_Server", "Btn_SDO_Client", "Btn_PDO"}));
  EXPECT_EQ(Button("Btn_PDO")->pos(), QPoint(12, 305));
  EXPECT_FALSE(page_->S_CANopen->isHidden());
  EXPECT_EQ(page_->S_CANopen->pos(), QPoint(8, 222));
  Open_Model(0);
  EXPECT_TRUE(Visible_Buttons(page_.get()).empty());
  EXPECT_TRUE(page_->S_CANopen->isHidden() && page_->S_CAN->isHidden() && page_->Shape_BACnet->isHidden());
  Open_Model(12);
  EXPECT_EQ(Visible_Buttons(page_.get()), (std::vector<std::string>{"Btn_CAN_Receive", "Btn_CAN_Receive_Info",
                                                                      "Btn_CAN_Send", "Btn_CAN_Send_Info"}));
  EXPECT_EQ(Button("Btn_CAN_Send_Info")->pos(), QPoint(12, 337));
  Open_Model(7);
  EXPECT_EQ(Visible_Buttons(page_.get()), (std::vector<std::string>{"Btn_Set_BACnet_Access"}));
  EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "L_BACnet_Access")->text(), "BACnet Access :");
}

TEST_F(Network_Page, SetLangAppliesTheLaterCanopenTexts)
{
  // With both texts set, the SDO server button takes index 982, not 393.
  Lang_Strings[393] = "server (old)";
  Lang_Strings[982] = "server";
  Lang_Strings[163] = "Rete";
  page_->Set_Lang();
  EXPECT_EQ(Button("Btn_SDO_Server")->text(), "server");
  EXPECT_EQ(page_->windowTitle(), "Rete");
  // The Add Slave caption keeps its trailing space.
  EXPECT_EQ(Button("LbButton1")->text(), "Add Slave PROFIBUS ");
  EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "L_SW_Code")->text().toStdString(), "SW94104");
}

TEST_F(Network_Page, ShowingLoadsTheFilesIntoTheTree)
{
  Write_Two_Slaves();
  // Showing the page is what reads the files into Devices and the tree.
  page_->show();
  EXPECT_EQ(page_->Devices.size(), 2u);
  const std::vector<std::string> lines = Tree_Lines();
  ASSERT_EQ(lines.size(), 1u + 2u * 10u);
  EXPECT_EQ(lines[0], "HD94104 PROFIBUS MASTER");
  EXPECT_EQ(lines[1], "\"A\" - ID : 3");
  // Prm_Data bytes 1, 2 appear as the hex list in the first slave's sixth line.
  EXPECT_EQ(lines[6], "Prm Data : 0x01,0x02");
  EXPECT_EQ(lines[11], "\"B\" - ID : 4");
  EXPECT_TRUE(Slave_Node(1)->isExpanded());
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Network_Page, ASecondDeviceWithoutNumOutIsReportedAndOkAsksBeforeWritingOverIt)
{
  Write_Two_Slaves();
  std::string broken = Expect_File_Bytes(File_Net_Profi);
  const size_t last = broken.rfind("<Num_Out>0</Num_Out>");
  broken.erase(last, std::string("<Num_Out>0</Num_Out>").size());
  ASSERT_TRUE(Write_File_Atomic(File_Net_Profi, broken));
  page_->show();
  // The load stops at the broken device, and the tree keeps only the master line.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error,
                                                   "Error!! Missing element Num_Out in the file Net_Profi.xml, Device number 2"}}));
  EXPECT_EQ(Tree_Lines(), (std::vector<std::string>{"HD94104 PROFIBUS MASTER"}));

  boxes_.Answer_Next(Box_Answer::No);
  Button("Btn_OK")->click();
  EXPECT_EQ(boxes_.shown.back().kind, Box_Kind::Confirm_Yes_No);
  EXPECT_EQ(Expect_File_Bytes(File_Net_Profi), broken);
  // result() stays 0 and the page stays visible, since No neither accepts nor rejects it.
  EXPECT_EQ(page_->result(), 0);
  EXPECT_TRUE(page_->isVisible());

  boxes_.Answer_Next(Box_Answer::Yes);
  Button("Btn_OK")->click();
  EXPECT_EQ(Expect_File_Bytes(File_Net_Profi), "<NETWORK_PROFIBUS/>");
  EXPECT_EQ(page_->result(), QDialog::Accepted);
}

TEST_F(Network_Page, RemoveTakesTheSelectedSlaveOnlyAndCancelWritesNothing)
{
  Write_Two_Slaves();
  const std::string before = Expect_File_Bytes(File_Net_Profi);
  page_->show();
  Select(Slave_Node(0)->child(2));
  Button("LbButton3")->click();
  EXPECT_EQ(page_->Devices.size(), 2u);  // a detail line selects nothing to remove
  // Only the slave node itself selects a slave. Removing the first leaves ID 4 at index 0 and the
  // tree at 1 + 10 lines.
  Select(Slave_Node(0));
  Button("LbButton3")->click();
  ASSERT_EQ(page_->Devices.size(), 1u);
  EXPECT_EQ(page_->Devices[0].ID, 4);
  EXPECT_EQ(Tree_Lines().size(), 11u);
  EXPECT_EQ(Tree_Lines()[1], "\"B\" - ID : 4");
  Button("Btn_Cancel")->click();
  EXPECT_EQ(page_->result(), QDialog::Rejected);
  EXPECT_EQ(Expect_File_Bytes(File_Net_Profi), before);
  // Cancel writes neither file; this project never had a Profi_Opt.xml.
  EXPECT_FALSE(File_Exists(File_Profi_Opt));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Network_Page, OkRefusesTwoSlavesWithOneAddress)
{
  Write_Two_Slaves();
  page_->show();
  // Setting Devices directly, without the editor, gives both slaves ID 3. OK checks addresses
  // before writing anything and keeps the page open. The doubled quotes come from Model_N's own
  // quotes.
  page_->Devices[1].ID = 3;
  Button("Btn_OK")->click();
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error,
                                                   "Error!! Device \"\"A\"\" has the same PROFIBUS ID of the device \"\"B\"\""}}));
  EXPECT_TRUE(page_->isVisible());
  EXPECT_FALSE(File_Exists(File_Profi_Opt));
}

TEST_F(Network_Page, AddPicksAFileInTheOpenDialogAndModifyRewritesTheNode)
{
  const std::string source = Join_Path(exe_dir_, "Slave.GSD");
  ASSERT_TRUE(Write_File_Atomic(source, "#Profibus_DP\nModel_Name = \"Picked\"\n"));
  int opened = 0;
  std::string id = "8";
  // Stands in for the slave editor. The stub counts calls, returns the current id and decodes the
  // GSD file the page passes in Decode_File, so Add and Modify run without the editor window.
  page_->Actions.Edit_Slave = [&](const Slave_Editor_Input& input) -> std::optional<Slave_Editor_Result> {
    ++opened;
    Slave_Editor_Result result;
    result.Controls.E_ID = id;
    result.GSDFile.NameFile_GSD = input.Decode_File;
    result.GSDFile.Decode_File();
    return result;
  };
  page_->show();
  QString initial_folder;
  // The open dialog blocks inside click(). The zero timer runs in its event loop, records its
  // start folder, selects the file and accepts.
  QTimer::singleShot(0, page_.get(), [&] {
    initial_folder = page_->OpenGSD->directory().absolutePath();
    page_->OpenGSD->selectFile(QString::fromStdString(source));
    static_cast<QDialog*>(page_->OpenGSD.get())->accept();
  });
  Button("LbButton1")->click();
  EXPECT_EQ(initial_folder.toStdString(), Join_Path(project_, "GSD_File"));
  EXPECT_EQ(opened, 1);
  // Adding copies the picked file into the project's GSD_File folder byte for byte.
  EXPECT_EQ(Expect_File_Bytes(Join_Path(project_, "GSD_File/Slave.GSD")), "#Profibus_DP\nModel_Name = \"Picked\"\n");
  ASSERT_EQ(page_->Devices.size(), 1u);
  EXPECT_EQ(Tree_Lines()[1], "\"Picked\" - ID : 8");
  EXPECT_EQ(Tree_Lines()[10], "GSD File Name : Slave.GSD");
  EXPECT_TRUE(Slave_Node(0)->isExpanded());

  id = "9";
  // A detail line is tried first, with id already changed to 9, to show that Modify opens nothing
  // for it.
  Select(Slave_Node(0)->child(0));
  Button("LbButton2")->click();
  EXPECT_EQ(opened, 1);  // a detail line is no slave node
  Select(Slave_Node(0));
  Button("LbButton2")->click();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Tree_Lines()[1], "\"Picked\" - ID : 9");
  // Modify rewrites the node in place: still one slave of ten lines, now with ID 9.
  EXPECT_EQ(Tree_Lines().size(), 11u);
}

TEST_F(Network_Page, TheOpenDialogOffersGsdFilesInAnyLetterCase)
{
  // The Qt dialog, not the platform one, is what gives the QFileSystemModel found below.
  EXPECT_TRUE(page_->OpenGSD->testOption(QFileDialog::DontUseNativeDialog));
  const std::string folder = Join_Path(exe_dir_, "offered");
  ASSERT_TRUE(Create_Directory(folder));
  for (const char* name : {"a.gsd", "b.GSD", "c.Gsd", "d.txt"}) ASSERT_TRUE(Write_File_Atomic(Join_Path(folder, name), ""));
  auto* model = page_->OpenGSD->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  page_->OpenGSD->setDirectory(QString::fromStdString(folder));
  const QModelIndex root = model->index(QString::fromStdString(folder));
  // QFileSystemModel lists a folder in the background, so events are processed until at least
  // three rows appear.
  EXPECT_TRUE(Process_Events_Until([&] { return model->rowCount(root) >= 3; })) << "the folder was not listed";
  QStringList offered;
  for (int row = 0; row < model->rowCount(root); ++row) offered << model->index(row, 0, root).data().toString();
  offered.sort();
  // Any letter case of .gsd is offered; d.txt is not.
  EXPECT_EQ(offered, (QStringList{"a.gsd", "b.GSD", "c.Gsd"}));
}

TEST_F(Network_Page, MappingButtonsGetTheSelectedSlaveOrTheList)
{
  // With nothing or only the master root selected, the button calls nothing. A detail line of the
  // second slave selects that slave, so only ID 4 is received, and the stub's change to the Device
  // reaches Devices[1].
  Open_Model(11);
  Write_Two_Slaves();
  page_->show();
  std::vector<int> received;
  page_->Actions.CAN_Send_Info = [&](Device& slave) {
    received.push_back(slave.ID);
    slave.Num_Send_Frames_CAN = 2;
    return true;
  };
  Button("Btn_CAN_Send_Info")->click();  // nothing selected
  Select(Tree()->topLevelItem(0));
  Button("Btn_CAN_Send_Info")->click();  // the root
  Select(Slave_Node(1)->child(4));
  Button("Btn_CAN_Send_Info")->click();
  EXPECT_EQ(received, (std::vector<int>{4}));
  EXPECT_EQ(page_->Devices[1].Num_Send_Frames_CAN, 2);
  Button("Btn_CAN_Receive")->click();  // no dialog set: nothing happens

  Open_Model(13);
  // Without Net_Profi.xml no slaves load, and PDO shows the error box Lang(396).
  std::filesystem::remove(File_Net_Profi);
  page_->show();
  Button("Btn_PDO")->click();
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(396)}}));
  // Hiding and showing again reloads the files, now with the two slaves written meanwhile.
  page_->hide();
  Write_Two_Slaves();
  page_->show();
  size_t listed = 0;
  // SDO Client gets the whole list, whatever is selected.
  page_->Actions.Set_SDO_Client = [&](const std::vector<Device>& devices) {
    listed = devices.size();
    return false;
  };
  Button("Btn_SDO_Client")->click();
  EXPECT_EQ(listed, 2u);
}

TEST_F(Network_Page, MasterOptionsTakeTheFactorsBackOnlyOnOk)
{
  page_->show();
  // With no Profi_Opt.xml in the project, the first factor starts at "0x1E".
  EXPECT_EQ(page_->WD_Fact1, "0x1E");
  page_->WD_Fact1 = "$FF";
  page_->WD_Fact2 = "1";
  QString shown;
  QTimer::singleShot(0, options_.get(), [&] {
    // The window opens with the page's factors: $FF and 1 give 255 × 1 × 10 = 2550 msec.
    shown = options_->Label12->text();
    options_->E_Fact2->setText("0");
    // A second factor of 0 is refused and the window stays open. Cancel then drops the typed "2",
    // so WD_Fact2 stays "1".
    options_->Btn_OK->click();  // invalid: stays open
    options_->E_Fact2->setText("2");
    options_->Btn_Cancel->click();
  });
  Button("LbButton5")->click();
  EXPECT_EQ(shown, "2550 msec");
  EXPECT_EQ(page_->WD_Fact2, "1");

  // WD_Fact2 is still "1" after this OK although "2" was last typed, so opening the window loads
  // the page's factors again.
  QTimer::singleShot(0, options_.get(), [&] {
    options_->E_Fact1->setText("0x02");
    options_->Btn_OK->click();
  });
  Button("LbButton5")->click();
  EXPECT_EQ(page_->WD_Fact1, "0x02");
  EXPECT_EQ(page_->WD_Fact2, "1");
  // The page's OK writes the factors as text, keeping "0x02" as typed.
  Button("Btn_OK")->click();
  EXPECT_EQ(Expect_File_Bytes(File_Profi_Opt),
            "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>0x02</WD_Fact1><WD_Fact2>1</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>");
}

TEST_F(Network_Page, ConfirmingAnUnchangedProjectKeepsItsFilesAndCompilesTheWorkedOutBlocks)
{
  // A project written by network_project::Write and confirmed unchanged. OK must rewrite nothing,
  // and compiling must give the blocks for the default factors 0x1E and 0x0A.
  ASSERT_TRUE(network_project::Write(project_));
  const std::string net_profi = Expect_File_Bytes(File_Net_Profi);
  const std::string profi_opt = Expect_File_Bytes(File_Profi_Opt);
  page_->show();
  ASSERT_EQ(page_->Devices.size(), 2u);
  Button("Btn_OK")->click();
  EXPECT_EQ(page_->result(), QDialog::Accepted);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(Expect_File_Bytes(File_Net_Profi), net_profi);
  EXPECT_EQ(Expect_File_Bytes(File_Profi_Opt), profi_opt);

  ASSERT_TRUE(Compile_And_Save(13, Path_Project));
  const std::string bank = Expect_File_Bytes(Join_Path(project_, "bin/bank.bin"));
  ASSERT_GE(bank.size(), network_project::Slave_Blocks_Offset);
  EXPECT_EQ(bank.substr(network_project::Slave_Blocks_Offset), network_project::Slave_Blocks(0x1E, 0x0A));
}
