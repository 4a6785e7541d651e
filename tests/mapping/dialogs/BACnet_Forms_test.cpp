// The BACnet forms as windows: the unit picker, the rules page in its two modes, the access tables.
#include "mapping/dialogs/UBACnetAccess.h"
#include "mapping/dialogs/UBACnetSetAccess.h"
#include "mapping/dialogs/UBACnet_Eng_Unit.h"

#include "mapping/UBACnetSetAccess.h"
#include "platform/Message_Box.h"
#include "shell/Project_Folder_Fixture.h"
#include "support/Widget_Finder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// Runs every test with model 7 and its texts. boxes collects the message boxes the forms show, so
// tests read them from boxes.shown.
class BACnet_Forms : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Model_Type = 7;
    Set_Model_Texts();
  }
  Recorded_Messages boxes;
};

}  // namespace

TEST_F(BACnet_Forms, PickerGivesTheUnitOfTheChosenCategoryAndKeepsTheCategory)
{
  TFBACnet_Eng_Unit picker;
  EXPECT_EQ(picker.windowTitle().toStdString(), "Select the BACnet Engineering Unit");
  auto* types = Find_Widget<QComboBox>(&picker, "CB_Select_Type");
  auto* units = Find_Widget<QComboBox>(&picker, "CB_Select_Unit");
  auto* select = Find_Widget<QPushButton>(&picker, "Btn_Select_Eng_Unit");
  // There are 23 categories, and none is chosen when the picker is built.
  ASSERT_EQ(types->count(), 23);
  EXPECT_EQ(types->currentIndex(), -1);
  picker.E_Selected_EU->setText("77");
  // With no category chosen, the Select button leaves the unit field as it was.
  select->click();
  EXPECT_EQ(picker.E_Selected_EU->text(), "77");  // no category: no unit to give

  types->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the test
  // emits it to make the picker fill the unit list. Category 1 holds 4 units.
  emit types->activated(1);
  ASSERT_EQ(units->count(), 4);
  units->setCurrentIndex(1);
  select->click();
  // Unit 1 of category 1 gives code 116, and Label5 names it after an arrow.
  EXPECT_EQ(picker.E_Selected_EU->text(), "116");
  EXPECT_EQ(picker.Label5->text(), "-> square-centimeters");

  types->setCurrentIndex(22);
  emit types->activated(22);
  units->setCurrentIndex(units->count() - 1);
  select->click();
  EXPECT_EQ(picker.E_Selected_EU->text(), "236");
  EXPECT_EQ(picker.Label5->text(), "-> minutes-per-degree-kelvin");

  picker.show();  // a new showing rebuilds the list of the category kept
  EXPECT_EQ(types->currentIndex(), 22);
  EXPECT_EQ(units->currentIndex(), 0);
  picker.hide();
}

TEST_F(BACnet_Forms, RulesPageModesSetColumnsAndButtons)
{
  TFBACnetSetAccess page;
  EXPECT_EQ(page.windowTitle().toStdString(), "BACnet Set Access");
  // The lists seen after show follow these counts: NByte_IN 3 gives the Read positions 0 to 2, and
  // NByte_OUT 0 leaves the Write positions empty.
  page.NByte_IN = 3;
  page.NByte_OUT = 0;
  page.show();
  EXPECT_TRUE(page.ACG_BACnet_in_Read->Column_Hidden(BACnet_Rule_Col::Profibus_Device));
  EXPECT_EQ(page.ACG_BACnet_in_Read->Table().Items(BACnet_Rule_Col::Position), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_TRUE(page.ACG_BACnet_in_Write->Table().Items(BACnet_Rule_Col::Position).empty());
  EXPECT_FALSE(page.Btn_Cancel->isHidden());
  page.hide();

  // View mode takes effect at the next show. It shows the Profibus_Device column, locks Eng_Unit
  // but not Mnemonic, and hides Cancel and DelRow.
  page.Only_View = true;
  page.show();
  EXPECT_FALSE(page.ACG_BACnet_in_Write->Column_Hidden(BACnet_Rule_Col::Profibus_Device));
  EXPECT_TRUE(page.ACG_BACnet_in_Read->Column_Read_Only(BACnet_Rule_Col::Eng_Unit));
  EXPECT_FALSE(page.ACG_BACnet_in_Read->Column_Read_Only(BACnet_Rule_Col::Mnemonic));
  EXPECT_TRUE(page.Btn_Cancel->isHidden());
  EXPECT_TRUE(page.Btn_DelRow->isHidden());
  page.hide();
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BACnet_Forms, AccessPageWithoutTheTypeSaysSoAndShowsTheIpColumn)
{
  // With model 9 and no BACnet type found at showing, the page puts up one box, leaves
  // App_BACnet_Type at 0 and shows column 1 headed IP Address.
  Model_Type = 9;
  TFBACnetAccess page;
  page.show();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Select the BACnet Type in the \"Set Communication\" section");
  EXPECT_EQ(page.App_BACnet_Type, 0);
  EXPECT_FALSE(page.ACG1->Column_Hidden(1));
  EXPECT_EQ(page.ACG1->Cells(1, 0), "IP Address");
  page.hide();
}

TEST_F(BACnet_Forms, RulesPageChecksAgainstTheCountsItWasGivenLast)
{
  TFBACnetSetAccess page;
  page.NByte_IN = 4;
  page.NByte_OUT = 0;
  // Row 1 holds Position 0 and Length 4, in the column order of the saved rows. Four bytes from
  // position 0 fit NByte_IN 4 but not 3.
  page.ACG_BACnet_in_Read->Table().Set_Row_Data(1, {"Analog Input", "62", "", "0", "", "4", "N", ""});
  EXPECT_TRUE(page.Controllo_dati());
  page.NByte_IN = 3;
  // Controllo_dati uses NByte_IN as it is at the call, with no new show, and reports the first
  // failing row in an error box.
  EXPECT_FALSE(page.Controllo_dati());
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{
                             {Box_Kind::Error, "Error row 1!! [BACnet in Read] Too many bytes to save starting from the Position indicate"}}));
}

// The address column is checked by the master type read from File_Pargen when the page is shown.
// Type 1 accepts "12", while type 0 takes it as an IP address and refuses it, so one box is shown
// over both rounds.
TEST_F(BACnet_Forms, AccessPageChecksTheAddressByTheTypeReadAtShowing)
{
  Model_Type = 9;
  TFBACnetAccess page;
  const std::vector<std::string> row = {"12", "Analog Input", "1", "Present Value (85)", "4", "1000", "3", "0", "0", ""};
  for (int type : {1, 0}) {
    SCOPED_TRACE(type);
    // Rewritten before each show, since the page reads the type on showing.
    ASSERT_TRUE(Write_File_Atomic(File_Pargen, "<Par_Gen><BACnet_Master_Type>" + std::to_string(type) +
                                                   "</BACnet_Master_Type></Par_Gen>"));
    page.show();
    page.ACG1->Table().Set_Row_Data(1, row);
    EXPECT_EQ(page.Controllo_dati(), type == 1);
    page.hide();
  }
  EXPECT_EQ(boxes.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error in Read, row 1!! IP Address is not correct"}}));
}
