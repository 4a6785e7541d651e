// The network page as a user runs it: from the main window's "PROFIBUS Network" step, with the master
// options and the open dialog acted on while open, the files checked on disk and the program still
// running afterwards.
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "profibus/Network_Project.h"
#include "profibus/UPROFI_Network.h"
#include "profibus/dialogs/Network_Journey_Steps.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <QFileDialog>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A program folder whose last project "Plant" is the two-slave project, open at start.
class Network_Journey : public ::testing::Test {
 protected:
  // Writes the two-slave project into PROJECTS/Plant and a settings file naming "Plant" as the
  // last project, so the program opens it at start. It then keeps the bytes of Net_Profi.xml and
  // Profi_Opt.xml as written, so tests can tell an untouched file from a rewritten one. A failed
  // ASSERT returns from SetUp before either read.
  void SetUp() override
  {
    // Project("") is the project folder itself, where the project's files are written.
    ASSERT_TRUE(network_project::Write(Project("")));
    Program_Settings stored;
    stored.name_project = "Plant";
    ASSERT_TRUE(Write_Setting_File(stored, journey_.Folder().Path(), 13));
    net_profi_ = Expect_File_Bytes(Project("Net_Profi.xml"));
    profi_opt_ = Expect_File_Bytes(Project("Profi_Opt.xml"));
  }

  // Paths inside the project folder, which lies in the program folder that journey_ provides.
  std::string Project(const std::string& name) { return journey_.Path("PROJECTS/Plant/" + name); }

  Journey journey_;
  // Net_Profi.xml and Profi_Opt.xml as SetUp left them; a file compared to these must not have
  // been rewritten.
  std::string net_profi_;
  std::string profi_opt_;
};

using network_steps::Click_Slave_Node;
using network_steps::Expect_Still_Running;
using network_steps::Open_Network_Page;

// Counts the children of the tree's first top-level item, the master node, reading the widget
// through On_Gui. FPROFI_Network must exist and its tree must have that item.
int Slaves_In_Tree(Journey& user)
{
  return user.On_Gui([] { return FPROFI_Network->TW->topLevelItem(0)->childCount(); });
}

}  // namespace

TEST_F(Network_Journey, MasterOptionsFactorsAreSavedAndCompiledIntoBothSlaves)
{
  journey_.Run([this](Journey& user) {
    Open_Network_Page(user);
    EXPECT_EQ(Slaves_In_Tree(user), 2);
    user.Click(network_page::Master_Options);
    user.Wait_For_Window("FMasterOptions");
    EXPECT_EQ(user.Text(master_options::Watchdog_Time, "FMasterOptions"), "3000 msec");
    user.Type("E_Fact1", "$FF");
    user.Type("E_Fact2", "1");
    // The watchdog text follows the typed factors while the window is open. Both shown values fit
    // factor 1 × factor 2 × 10: 0xFF × 1 × 10 = 2550, and the defaults 0x1E × 0x0A × 10 = 30 × 10
    // × 10 = 3000.
    EXPECT_EQ(user.Text(master_options::Watchdog_Time, "FMasterOptions"), "2550 msec");
    user.Click("Btn_OK");
    user.Wait_For_Window("FPROFI_Network");
    // This OK is the network page's, reached again after the master options window closed.
    // Profi_Opt.xml gets the factors as typed, while Net_Profi.xml keeps its bytes because no
    // slave changed.
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_EQ(Expect_File_Bytes(Project("Profi_Opt.xml")),
              "<PROFIBUS_OPTIONS><WD_Time><WD_Fact1>$FF</WD_Fact1><WD_Fact2>1</WD_Fact2></WD_Time></PROFIBUS_OPTIONS>");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi_);

    // Update Device compiles the project into bin/bank.bin. Both slaves' blocks past
    // Slave_Blocks_Offset must carry the new factors 0xFF and 0x01.
    user.Update_Device("FBoot");
    Expect_Still_Running(user, "Update Device");
    const std::string bank = Expect_File_Bytes(Project("bin/bank.bin"));
    // Guards the substr below, which throws std::out_of_range when the bank is shorter than the
    // offset.
    ASSERT_GE(bank.size(), network_project::Slave_Blocks_Offset);
    EXPECT_EQ(bank.substr(network_project::Slave_Blocks_Offset), network_project::Slave_Blocks(0xFF, 0x01));
    EXPECT_TRUE(user.Boxes().empty());
    EXPECT_TRUE(user.Running());
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Network_Journey, RemovingASlaveAndCancellingLeavesTheFiles)
{
  journey_.Run([this](Journey& user) {
    Open_Network_Page(user);
    Click_Slave_Node(user, 0);
    // Removing changes only the open page's list and tree. Cancel discards it, so both files keep
    // the bytes SetUp saved.
    user.Click(network_page::Remove_Slave);
    EXPECT_EQ(Slaves_In_Tree(user), 1);
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "the network page's Cancel");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi_);
    EXPECT_EQ(Expect_File_Bytes(Project("Profi_Opt.xml")), profi_opt_);

    Open_Network_Page(user);  // shown again, the page starts from the files
    EXPECT_EQ(Slaves_In_Tree(user), 2);
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "the network page's second Cancel");
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Network_Journey, ASameNamedGsdFileFromElsewhereRefusedAddsNothing)
{
  // Same file name as the project's GSD_File/io.gsd but other content, outside the project.
  // Refusing the confirmation must leave the project's copy and the tree as they were.
  const std::string elsewhere = journey_.Path("io.gsd");
  ASSERT_TRUE(Write_File_Atomic(elsewhere, "#Profibus_DP\r\nModel_Name = \"Other\"\r\n"));
  const std::string copy = Expect_File_Bytes(Project("GSD_File/io.gsd"));
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    user.Click(network_page::Add_Slave);
    user.Wait_For_Window("OpenGSD");
    EXPECT_EQ(user.On_Gui([] { return FPROFI_Network->OpenGSD->directory().absolutePath().toStdString(); }),
              Project("GSD_File"));
    user.Type("fileNameEdit", QString::fromStdString(elsewhere));
    // The answer is queued before Return, because the confirmation box comes up while the picked
    // file is being handled.
    user.Answer_Next(Box_Answer::No);
    user.Press_Key(Qt::Key_Return);
    user.Wait_For_Window("FPROFI_Network");
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, Lang(185)}}));
    EXPECT_EQ(Slaves_In_Tree(user), 2);
    EXPECT_EQ(Expect_File_Bytes(Project("GSD_File/io.gsd")), copy);

    user.Click(network_page::Add_Slave);  // the open dialog cancelled: nothing happens
    user.Wait_For_Window("OpenGSD");
    user.Press_Key(Qt::Key_Escape);
    user.Wait_For_Window("FPROFI_Network");
    // Still only the earlier box: Escape in the open dialog shows no new one.
    EXPECT_EQ(user.Boxes().size(), 1u);
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi_);
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Network_Journey, AFileThatFailsToLoadIsNamedAndWrittenOverOnlyAfterYes)
{
  std::string broken = net_profi_;
  const std::string second_num_out = "<Num_Out>0</Num_Out>";
  // Removing only the last <Num_Out>0</Num_Out> breaks the second device alone, which the page
  // names by its one-based number.
  broken.erase(broken.rfind(second_num_out), second_num_out.size());
  ASSERT_TRUE(Write_File_Atomic(Project("Net_Profi.xml"), broken));
  journey_.Run([&](Journey& user) {
    Open_Network_Page(user);
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! Missing element Num_Out in the file "
                                                                       "Net_Profi.xml, Device number 2"}}));
    // Even the valid first device is not loaded when the file fails.
    EXPECT_EQ(Slaves_In_Tree(user), 0);
    // OK on a page whose file failed to load asks before overwriting it. No keeps the page open
    // and the broken file as it was. Yes writes the empty network and leaves Profi_Opt.xml alone.
    user.Answer_Next(Box_Answer::No);
    user.Click("Btn_OK");
    EXPECT_EQ(user.Boxes().back(), (Shown_Box{Box_Kind::Confirm_Yes_No, Lang(Text_Overwrite_Unloaded) + Project("Net_Profi.xml") +
                                                                           Lang(Text_Overwrite_Unloaded_Question)}));
    EXPECT_EQ(user.Top_Window(), "FPROFI_Network") << "No keeps the page open";
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), broken);

    user.Answer_Next(Box_Answer::Yes);
    user.Click("Btn_OK");
    Expect_Still_Running(user, "the network page's OK");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), "<NETWORK_PROFIBUS/>");
    EXPECT_EQ(Expect_File_Bytes(Project("Profi_Opt.xml")), profi_opt_);
  });
  EXPECT_TRUE(journey_.Left_Running());
}

TEST_F(Network_Journey, ReturnOnTheTreeAndTheSlaveEditorsGridsPressesNoButton)
{
  journey_.Run([this](Journey& user) {
    Open_Network_Page(user);
    Click_Slave_Node(user, 0);
    // Return and Enter on a selected slave node must neither close the page nor run a button such
    // as Remove.
    user.Press_Key(Qt::Key_Return);
    user.Press_Key(Qt::Key_Enter);
    EXPECT_EQ(user.Top_Window(), "FPROFI_Network");
    EXPECT_EQ(Slaves_In_Tree(user), 2) << "no slave removed";

    user.Click(network_page::Modify_Slave);
    user.Wait_For_Window("FProfi_Dev");
    // Each slave editor grid gets a cell clicked and Return pressed twice; the editor must stay
    // the top window each time.
    for (const char* grid : {"ASG_Ava", "ASG_Sel"}) {
      user.Click_Cell(grid, 1, 1);
      user.Press_Key(Qt::Key_Return);
      user.Press_Key(Qt::Key_Return);
      EXPECT_EQ(user.Top_Window(), "FProfi_Dev") << "Return on " << grid;
    }
    user.Click("Btn_Cancel");
    user.Wait_For_Window("FPROFI_Network");
    user.Click("Btn_Cancel");
    Expect_Still_Running(user, "the network page's Cancel");
    EXPECT_EQ(Expect_File_Bytes(Project("Net_Profi.xml")), net_profi_);
    EXPECT_TRUE(user.Boxes().empty());
  });
  EXPECT_TRUE(journey_.Left_Running());
}
