// The network page and the master options as start-up creates them: the "PROFIBUS Network" step opens
// the page, and a change of language reaches both.
#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Temp_Folder.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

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
    Free_All_Dialogs();
    Model_Type = saved_model_;
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
  }
  int saved_model_ = 13;
  Temp_Folder folder_{"network_startup"};
};

}  // namespace

TEST_F(Network_Startup, ChangingTheLanguageReachesThePageAndTheMasterOptions)
{
  ASSERT_NE(FPROFI_Network, nullptr);
  ASSERT_NE(FMasterOptions, nullptr);
  EXPECT_TRUE(FFabrivoneFirmWare->Actions.PROFIBUS_Network != nullptr);
  Lang_Strings[163] = "Rete PROFIBUS";
  Lang_Strings[984] = "Accesso PDO";
  Lang_Strings[192] = "Opzioni";
  Lang_Strings[201] = " ms";
  FFabrivoneFirmWare->Change_Language();
  EXPECT_EQ(FPROFI_Network->windowTitle(), "Rete PROFIBUS");
  EXPECT_EQ(FPROFI_Network->Btn_PDO->text(), "Accesso PDO");
  EXPECT_EQ(FMasterOptions->windowTitle(), "Opzioni");
  EXPECT_EQ(FMasterOptions->Label12->text(), "3000 ms");
}
