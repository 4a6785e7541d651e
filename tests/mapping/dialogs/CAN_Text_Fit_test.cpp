// The CAN frame forms and byte-mapping dialogs show every text whole with the configurator's font.
#include "mapping/dialogs/UCAN_Rec_Frames.h"
#include "mapping/dialogs/URec_Info.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"
#include "shell/dialogs/Startup.h"
#include "support/Form_Layout_Check.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The large software code's descent runs behind the description; the grid's corner label stands on
// its corner button.
const std::set<form_check::Name_Pair> Title_Overlaps = {{"L_SW_Code", "L_SW_Desc"}, {"QTableCornerButton", "QLabel"}};

void Expect_Texts_Whole(QWidget& form, const std::string& face)
{
  std::string text;
  for (const std::string& finding : form_check::Layout_Findings(&form, Title_Overlaps)) text += "\n  " + finding;
  EXPECT_TRUE(text.empty()) << form.objectName().toStdString() << " (" << face << "):" << text;
}

TEST(CAN_Text_Fit, FrameFormsAndByteMappingDialogs)
{
  Set_Application_Rules(*qApp);
  Load_Default_Language();
  for (int model : {11, 12}) {
    Model_Type = model;
    Set_Model_Texts();
    TFCAN_Rec_Frames receive;
    TFCAN_Send_Frame send;
    TFRec_Info receive_info;
    TF_Sen_Info send_info;
    for (QWidget* form : std::initializer_list<QWidget*>{&receive, &send, &receive_info, &send_info}) {
      form->show();  // the tab page of a frame form is laid out when shown
      Expect_Texts_Whole(*form, "model " + std::to_string(model));
      form->hide();
    }
    // Every byte row out of use, its "Not in use" shown.
    TRecInfo frame;
    receive_info.Fill({"0x1FFFFFFF"}, {frame}, 244);
    receive_info.LB_CobID->setCurrentRow(0);
    Expect_Texts_Whole(receive_info, "a frame of no byte shown");
  }
  Model_Type = 13;
}

}  // namespace
