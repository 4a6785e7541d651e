// The BACnet forms, for every model, in English and with the configurator's form font: every text is
// shown whole and no two controls overlap but the title panel's two labels.
#include "mapping/dialogs/UBACnetAccess.h"
#include "mapping/dialogs/UBACnetSetAccess.h"
#include "mapping/dialogs/UBACnet_Eng_Unit.h"

#include "platform/Message_Box.h"
#include "shell/Project_Folder_Fixture.h"
#include "shell/dialogs/Startup.h"
#include "support/Form_Layout_Check.h"

#include <QApplication>
#include <QComboBox>

namespace {

// Each test runs once per model number, the parameter. The application rules are applied before
// any form is built, and boxes keeps message boxes from opening.
class BACnet_Text_Fit : public Project_Folder_Fixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Set_Application_Rules(*qApp);
    Model_Type = GetParam();
    Set_Model_Texts();
  }
  void Check(QWidget* form, const std::string& face)
  {
    const std::vector<std::string> findings = form_check::Layout_Findings(form, {{"L_SW_Code", "L_SW_Desc"}});
    // Every finding becomes a line of the failure message, tagged with the form, the state checked
    // and the model.
    std::string joined;
    for (const std::string& finding : findings) joined += "\n  " + finding;
    EXPECT_TRUE(findings.empty()) << form->objectName().toStdString() << " (" << face << ", model " << Model_Type << "):" << joined;
  }
  Recorded_Messages boxes;
};

}  // namespace

TEST_P(BACnet_Text_Fit, UnitPicker)
{
  TFBACnet_Eng_Unit picker;
  Check(&picker, "no category");
  picker.CB_Select_Type->setCurrentIndex(3);
  // Emitted by hand, since setCurrentIndex alone does not send activated, so the unit list of
  // category 3 is filled before the check.
  emit picker.CB_Select_Type->activated(3);
  Check(&picker, "Electrical");
}

TEST_P(BACnet_Text_Fit, RulesPageInBothModes)
{
  TFBACnetSetAccess page;
  page.show();
  Check(&page, "edit mode");
  page.hide();
  page.Only_View = true;
  page.show();
  Check(&page, "view mode");
  page.hide();
}

TEST_P(BACnet_Text_Fit, AccessTables)
{
  TFBACnetAccess page;
  page.show();
  Check(&page, "shown");
  page.hide();
}

// Runs models 0 to 13, with test names Model0 to Model13.
INSTANTIATE_TEST_SUITE_P(EveryModel, BACnet_Text_Fit, ::testing::Range(0, 14),
                         [](const ::testing::TestParamInfo<int>& info) { return "Model" + std::to_string(info.param); });
