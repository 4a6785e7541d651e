/*
 * Tests the About box. The first test checks that each model's four value labels (description,
 * software code, version and document code) match a fixed table, and that a model outside the
 * table falls back to model 0. The second checks the English captions, size and positions, after
 * every language string has been replaced, and that OK closes the box. The third swaps Link_Opener
 * for a recorder to check which links the label, the picture and Label5Click hand over. The
 * fixture restores Model_Type and the default language because the tests change both globals.
 */
#include "shell/dialogs/UAbout.h"

#include "base/Model_Table.h"
#include "base/ULanguage.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test may change Model_Type and Lang_Strings, so TearDown puts the saved model back and
// reloads the default language.
class About_Box : public ::testing::Test {
 protected:
  void SetUp() override { saved_model_ = Model_Type; }
  void TearDown() override
  {
    Model_Type = saved_model_;
    Load_Default_Language();
  }

  // Shows the box of `model` and returns its four values.
  static std::array<std::string, 4> Shown_Values(int model)
  {
    // Model_Type is set before the box is built, and show() runs before the labels are read, so
    // the texts are those of `model`. They are returned in the order description, code, version,
    // document code.
    Model_Type = model;
    TFAbout about;
    about.show();
    return {about.L_Desc->text().toStdString(), about.L_Code->text().toStdString(), about.L_Version->text().toStdString(),
            about.L_Doc_Code->text().toStdString()};
  }

  int saved_model_ = 0;
};

// QLabel has no click(), so a left press and release at (2,2) are sent straight to the widget.
// sendEvent delivers them at once, and any handler has run before this returns.
void Click(QWidget* widget)
{
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

}  // namespace

TEST_F(About_Box, ShowsEachModelsOwnDescriptionCodeVersionAndManual)
{
  // The rows are indexed by model number, so row k is what model k must show; the loop below
  // compares all Model_Count rows.
  const std::array<std::array<std::string, 4>, Model_Count> expected = {{
      {"PROFIBUS Master / Modbus Slave - Converter", "SW94115", "1.500", "MN94115"},
      {"PROFIBUS Master / Modbus TCP Slave - Converter", "SW94114", "1.203", "MN94114"},
      {"PROFIBUS Master / Ethernet - Converter", "SW94111", "1.514", "MN94111"},
      {"PROFIBUS Slave / Ethernet - Converter", "SW94112", "1.215", "MN94112"},
      {"PROFIBUS Master / EtherNet/IP - Converter", "SW94117", "1.005", "MN94117"},
      {"DeviceNet Slave / PROFIBUS Master - Converter", "SW94109", "1.100", "MN94109"},
      {"PROFINET / PROFIBUS Master - Converter", "SW94118", "1.004", "MN94118"},
      {"BACnet / PROFIBUS Master - Converter", "SW94119", "1.103", "MN94119"},
      {"CANopen  / PROFIBUS Master - Converter", "SW94110", "1.005", "MN94110"},
      {"BACnet Master / PROFIBUS Master - Converter", "SW94120", "1.000", "MN94120"},
      {"PROFIBUS Master /  DeviceNet Slave - Converter", "SW94106", "1.000", "MN94106"},
      {"PROFIBUS Master /  CAN - Converter", "SW94113", "2.001", "MN94113"},
      {"PROFIBUS Master /  CAN - Converter", "SW94103", "1.000", "MN94103"},
      {"CANopen  / PROFIBUS Master - Converter", "SW94104", "1.000", "MN94104"},
  }};
  for (int model = 0; model < Model_Count; ++model) EXPECT_EQ(Shown_Values(model), expected[static_cast<size_t>(model)]) << "model " << model;
  // Model 4 names its networks the other way round than the main window.
  EXPECT_NE(Shown_Values(4)[0], Model_Info(4).desc);
  // A model outside the table is shown as model 0.
  EXPECT_EQ(Shown_Values(14), expected[0]);
  // A negative model falls back to model 0 just as 14 does.
  EXPECT_EQ(Shown_Values(-1), expected[0]);
}

TEST_F(About_Box, LayoutAndFixedEnglishTexts)
{
  Load_Default_Language();
  // Every language string is overwritten with the same word, so any caption that still reads in
  // English below is fixed in the form and not taken from Lang.
  for (std::string& text : Lang_Strings) text = "Sprache";
  Model_Type = 13;
  TFAbout about;
  about.show();
  EXPECT_EQ(about.objectName(), "FAbout");
  EXPECT_EQ(about.windowTitle(), "About...");
  EXPECT_EQ(about.size(), QSize(438, 152));
  const std::pair<const char*, const char*> captions[] = {
      {"L_Title", "Software Fabrivo "}, {"L_Code_Caption", "Software Code : "}, {"L_Version_Caption", "Version :"},
      {"L_Doc_Caption", "Document Code :"}, {"Label4", "www.veltrano.com"},
  };
  for (const auto& [name, text] : captions) EXPECT_EQ(Find_Widget<QLabel>(&about, name)->text().toStdString(), text) << name;
  EXPECT_EQ(Find_Widget<QToolButton>(&about, "Image1")->geometry(), QRect(32, 24, 81, 81));
  EXPECT_EQ(Find_Widget<QPushButton>(&about, "Btn_OK")->geometry(), QRect(32, 115, 81, 22));
  EXPECT_EQ(about.L_Desc->pos(), QPoint(128, 39));
  EXPECT_EQ(about.L_Doc_Code->pos(), QPoint(240, 93));
  EXPECT_EQ(about.Label4->pos(), QPoint(332, 139));
  EXPECT_FALSE(about.Label5->isVisible());
  EXPECT_EQ(about.Btn_OK->text(), "OK");

  // Clicking OK must both set the result to Accepted and hide the box.
  about.Btn_OK->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

TEST_F(About_Box, LinkLabelAndPictureOpenTheMakersHomePage)
{
  Model_Type = 7;
  TFAbout about;
  std::vector<std::string> opened;
  // The opener records each link instead of opening it and reports success. The clicks come in
  // order: the label, the picture, then Label5Click. The first two must give the same home page
  // link, which for model 7 ends in its code SW94119, and the third gives a mail link.
  about.Link_Opener = [&](const std::string& link) {
    opened.push_back(link);
    return true;
  };
  about.show();
  Click(about.Label4);
  about.Image1->click();
  about.Label5Click();
  const std::string home = "https://www.veltrano.com/HOME/default.asp?frompg=SW94119";
  EXPECT_EQ(opened, (std::vector<std::string>{home, home, "mailto:info@veltrano.com"}));
}
