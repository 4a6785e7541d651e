// The network page and the master options, for every model, with the font the configurator draws its
// forms in: every text shown whole, no controls over each other but the group frames around their
// controls.
#include "platform/qt/Dialog_Font.h"
#include "profibus/dialogs/UMasterOptions.h"
#include "profibus/dialogs/UPROFI_Network.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"
#include "shell/dialogs/Startup.h"
#include "support/Form_Layout_Check.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The large software code's descent runs behind the description below it in every dialog frame.
const std::set<form_check::Name_Pair> Title_Overlaps = {{"L_SW_Code", "L_SW_Desc"}};

// Each model group's frame lies around its label and buttons.
std::set<form_check::Name_Pair> Group_Frames()
{
  std::set<form_check::Name_Pair> framed = Title_Overlaps;
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"Shape_BACnet", {"L_BACnet_Access", "Btn_Set_BACnet_Access"}},
      {"S_CANopen", {"L_CANopen", "Btn_SDO_Server", "Btn_SDO_Client", "Btn_PDO"}},
      {"S_CAN", {"L_CAN", "Btn_CAN_Receive", "Btn_CAN_Receive_Info", "Btn_CAN_Send", "Btn_CAN_Send_Info"}},
  };
  for (const auto& [frame, controls] : groups)
    for (const char* control : controls) {
      framed.insert({frame, control});
      framed.insert({control, frame});
    }
  return framed;
}

std::string Joined(const std::vector<std::string>& findings)
{
  std::string text;
  for (const std::string& finding : findings) text += "\n  " + finding;
  return text;
}

class Network_Text_Fit : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    Set_Application_Rules(*qApp);
    Model_Type = GetParam();
    Load_Default_Language();
    Set_Model_Texts();
  }
  void TearDown() override { Model_Type = saved_model_; }

  void Check(QWidget* form, const std::set<form_check::Name_Pair>& overlaps)
  {
    const std::vector<std::string> findings = form_check::Layout_Findings(form, overlaps);
    EXPECT_TRUE(findings.empty()) << form->objectName().toStdString() << " (model " << Model_Type << "):" << Joined(findings);
  }

 private:
  int saved_model_ = 13;
};

}  // namespace

TEST_P(Network_Text_Fit, NetworkPage)
{
  TFPROFI_Network page;
  Check(&page, Group_Frames());
}

TEST_P(Network_Text_Fit, MasterOptions)
{
  TFMasterOptions dialog;
  Check(&dialog, Title_Overlaps);
  dialog.E_Fact1->setText("255");
  dialog.E_Fact2->setText("255");
  Check(&dialog, Title_Overlaps);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, Network_Text_Fit, ::testing::Range(0, Model_Count),
                         [](const ::testing::TestParamInfo<int>& info) { return "Model" + std::to_string(info.param); });
