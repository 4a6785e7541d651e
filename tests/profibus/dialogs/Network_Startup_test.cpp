// The network page and the master options as start-up creates them: the "PROFIBUS Network" step opens
// the page, opening it again and again leaves nothing behind, and a change of language reaches both.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "platform/File_Io.h"
#include "profibus/Network_Project.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <filesystem>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Each test runs with model 13 and creates every start-up dialog with the temporary folder as
// base; the previous model is restored afterwards.
class Network_Startup : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    Model_Type = 13;
    Create_All_Dialogs(folder_.Path());
  }
  void TearDown() override
  {
    // The dialogs are freed before the project, model, settings and language globals are reset to
    // their defaults.
    Free_All_Dialogs();
    Name_Project.clear();
    Path_Project.clear();
    Model_Type = saved_model_;
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
  }
  int saved_model_ = 13;
  Temp_Folder folder_{"network_startup"};
};

// What the program holds while the network page is open.
struct Held {
  int widgets = 0;
  int page_objects = 0;
  int tree_items = 0;
  size_t records = 0;
  bool operator==(const Held&) const = default;
};

// Counts the item itself and everything below it, so a root with 30 slaves of d detail lines each
// gives 1 + 30 × (1 + d).
int Items_Under(const QTreeWidgetItem* item)
{
  int items = 1;
  for (int child = 0; child < item->childCount(); ++child) items += Items_Under(item->child(child));
  return items;
}

Held Now_Held()
{
  Held held;
  held.widgets = static_cast<int>(QApplication::allWidgets().size());
  held.page_objects = static_cast<int>(FPROFI_Network->findChildren<QObject*>().size());
  for (int top = 0; top < FPROFI_Network->TW->topLevelItemCount(); ++top)
    held.tree_items += Items_Under(FPROFI_Network->TW->topLevelItem(top));
  held.records = FPROFI_Network->Devices.size();
  return held;
}

// "PROFIBUS Network" clicked in the main window; what the program holds while the page is open, then
// the page closed with Cancel.
Held Open_And_Close_Network_Page()
{
  Held open;
  // The timer is queued before the click. It records what is held while the page is open and then
  // presses Cancel, so open is filled by the time the click returns.
  QTimer::singleShot(0, FPROFI_Network, [&open] {
    open = Now_Held();
    FPROFI_Network->Btn_Cancel->click();
  });
  FFabrivoneFirmWare->btn_Network->click();
  return open;
}

}  // namespace

TEST_F(Network_Startup, OpeningThePageAgainAndAgainHoldsNoMoreThanTheFirstOpening)
{
  const std::filesystem::path project = std::filesystem::path(folder_.Path()) / "PROJECTS" / "Plant";
  ASSERT_TRUE(network_project::Write(project.string()));
  std::vector<Device> slaves;
  for (int id = 1; id <= 30; ++id) {
    // id % 2 alternates the two sample slaves, index 1 for odd ids and index 0 for even ones. Both
    // IDs of each slave get the running number 1 to 30.
    Device slave = network_project::Slaves()[static_cast<size_t>(id % 2)];
    slave.ID = slave.ID_Modbus = id;
    slaves.push_back(slave);
  }
  ASSERT_TRUE(Write_File_Atomic((project / "Net_Profi.xml").string(), Net_Profi_Text(13, slaves)));
  Name_Project = "/Plant";
  Path_Project = project.string();
  set_files();

  const Held first = Open_And_Close_Network_Page();
  // The state after the first close is the baseline. Each later opening must hold the same as the
  // first while open and return to this baseline afterwards, so nothing builds up over ten
  // openings.
  const Held closed = Now_Held();
  EXPECT_EQ(first.records, 30u);
  EXPECT_EQ(first.tree_items, 1 + 30 * (1 + Slave_Detail_Lines)) << "the root, each slave and its detail lines";
  for (int opening = 2; opening <= 10; ++opening) {
    EXPECT_EQ(Open_And_Close_Network_Page(), first) << "opening " << opening;
    EXPECT_EQ(Now_Held(), closed) << "after opening " << opening;
  }
}

TEST_F(Network_Startup, ChangingTheLanguageReachesThePageAndTheMasterOptions)
{
  ASSERT_NE(FPROFI_Network, nullptr);
  ASSERT_NE(FMasterOptions, nullptr);
  EXPECT_TRUE(FFabrivoneFirmWare->Actions.PROFIBUS_Network != nullptr);
  // Four strings are changed, and Change_Language must carry them to the page and to the master
  // options.
  Lang_Strings[163] = "Rete PROFIBUS";
  Lang_Strings[984] = "Accesso PDO";
  Lang_Strings[192] = "Opzioni";
  Lang_Strings[201] = " ms";
  FFabrivoneFirmWare->Change_Language();
  EXPECT_EQ(FPROFI_Network->windowTitle(), "Rete PROFIBUS");
  EXPECT_EQ(FPROFI_Network->Btn_PDO->text(), "Accesso PDO");
  EXPECT_EQ(FMasterOptions->windowTitle(), "Opzioni");
  // The time label is rebuilt with the new unit text: the default factors still give 3000, now
  // followed by ms instead of msec.
  EXPECT_EQ(FMasterOptions->Label12->text(), "3000 ms");
}
