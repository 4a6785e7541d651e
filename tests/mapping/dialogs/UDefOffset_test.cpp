/*
 * Tests the Define Offset dialog TFDefOffset on its own, without the main window. The
 * Define_Offset_Page fixture sets the global Model_Type to 5, points the global pargen, network
 * and offset file paths into the fixture folder, builds the page and finds its slave, input and
 * output grids by name. Tests write a network or offsets file, show the page or run it modally
 * with Run_Modal, drive it through Pick_Offset and Click_Row, and check the grids, the error boxes
 * and DefOffset.xml. TearDown restores Model_Type, which tests may change.
 */
#include "mapping/dialogs/UDefOffset.h"

#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "mapping/Def_Offset_Fixture.h"
#include "platform/qt/Column_Grid.h"
#include "shell/dialogs/Startup.h"
#include "support/Form_Layout_Check.h"
#include "support/Grid_Clicks.h"
#include "support/User_Input.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

class Define_Offset_Page : public Def_Offset_Project {
 protected:
  void SetUp() override
  {
    Def_Offset_Project::SetUp();
    // Model_Type is global, so its old value is kept for TearDown.
    saved_model_ = Model_Type;
    Model_Type = 5;
    Set_Model_Texts();
    // The page reads and writes through these global paths, so they are set into the fixture
    // folder before it is built.
    File_Pargen = folder_ / "pargen.xml";
    File_Net_Profi = folder_ / "Net_Profi.xml";
    File_DefOffset = folder_ / "DefOffset.xml";
    page_ = std::make_unique<TFDefOffset>();
    slaves_ = Find_Widget<Column_Grid>(page_.get(), "ACG_DN_Slaves");
    in_ = Find_Widget<Column_Grid>(page_.get(), "ACG_ByteIN");
    out_ = Find_Widget<Column_Grid>(page_.get(), "ACG_ByteOUT");
  }
  void TearDown() override { Model_Type = saved_model_; }

  // Clicks the first non-fixed column; the slave grid has no fixed column, so this is column 0.
  void Click_Row(Column_Grid* grid, int row) { Click_Grid_Cell(*grid, grid->Fixed_Cols(), row); }
  // Opens the Offset list of a byte and picks `item` by its position in the list.
  void Pick_Offset(Column_Grid* grid, int row, int item)
  {
    // Flushes editors waiting for deferred deletion, so findChild below meets only the combo that
    // F2 opens and not one left from an earlier pick.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->Select_Cell(Byte_Col_Offset, row);
    Press_Key(grid, Qt::Key_F2);
    auto* combo = grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // setCurrentIndex alone does not emit activated, so the signal a user's choice sends is
    // emitted by hand, and processEvents lets the grid take the value.
    combo->setCurrentIndex(item);
    emit combo->activated(item);
    QApplication::processEvents();
  }
  void Click(const char* button) { Find_Widget<QPushButton>(page_.get(), button)->click(); }

  // Shows the page modally, runs `steps` while it is open and returns its result.
  int Run_Modal(const std::function<void()>& steps)
  {
    // The steps are queued to run once exec's event loop starts; exec blocks until the dialog
    // closes, so the steps must end with OK or Cancel.
    QTimer::singleShot(0, page_.get(), steps);
    return page_->exec();
  }

  std::unique_ptr<TFDefOffset> page_;
  Column_Grid* slaves_ = nullptr;
  Column_Grid* in_ = nullptr;
  Column_Grid* out_ = nullptr;
  int saved_model_ = 0;
};

}  // namespace

TEST_F(Define_Offset_Page, ControlsAndTexts)
{
  EXPECT_EQ(page_->objectName(), "FDefOffset");
  EXPECT_EQ(page_->windowTitle().toStdString(), "Define Offset");
  EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "L_SW_Code")->text().toStdString(), SW_Code);
  EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "L_SW_Desc")->text(), "Define Bytes Offset");
  EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "Label1")->text(), "Select the Slave PROFIBUS");
  EXPECT_EQ(slaves_->Table().Row_Data(0), (std::vector<std::string>{"Num Byte IN", "Num Byte OUT", "Mnemonic"}));
  EXPECT_EQ(slaves_->Cells(0, 0), "ID");
  EXPECT_EQ(slaves_->Fixed_Cols(), 0);
  // All four slave columns are read-only; only the byte grids are edited.
  for (int col = 0; col < 4; ++col) EXPECT_TRUE(slaves_->Column_Read_Only(col)) << col;
  auto* tabs = Find_Widget<QTabWidget>(page_.get(), "PageControl1");
  EXPECT_EQ(tabs->tabText(0), "Byte IN");
  EXPECT_EQ(tabs->tabText(1), "Byte OUT");
  EXPECT_EQ(in_->parentWidget(), Find_Widget<QWidget>(page_.get(), "TabSheet1"));
  EXPECT_EQ(out_->parentWidget(), Find_Widget<QWidget>(page_.get(), "TabSheet2"));
  for (Column_Grid* grid : {in_, out_}) {
    EXPECT_EQ(grid->Fixed_Cols(), 1);
    EXPECT_EQ(grid->Cells(0, 0), "Byte");
    EXPECT_EQ(grid->Table().Row_Data(0), (std::vector<std::string>{"Offset", "Mnemonic"}));
    EXPECT_EQ(grid->Table().Editor(Byte_Col_Offset), Cell_Editor::Fixed_List);
    EXPECT_EQ(grid->Table().Editor(Byte_Col_Mnemonic), Cell_Editor::Text);
  }
  EXPECT_EQ(Find_Widget<QPushButton>(page_.get(), "Btn_OK")->text(), "OK");
  EXPECT_EQ(Find_Widget<QPushButton>(page_.get(), "Btn_Cancel")->text(), "Cancel");
}

TEST_F(Define_Offset_Page, OpensWithTheModelsTextsAndTheFirstSlave)
{
  Write_Network(5, {Network_Slave(3, 2, 0, "Valve"), Network_Slave(5, 1, 1, "Drive")});
  Write_Offsets(Offset_Node({"4", "None"}, {}, "3"));
  // The page is shown again after each model change, and the texts and Offset list follow the
  // model: the list ends at 454 for model 5 and at 499 for model 4.
  for (int model : {5, 4}) {
    Model_Type = model;
    page_->show();
    EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "Label2")->text().toStdString(), Lang(model == 5 ? 135 : 137));
    EXPECT_EQ(Find_Widget<QLabel>(page_.get(), "Label3")->text().toStdString(), Lang(model == 5 ? 136 : 138));
    // Three rows, the header and slaves 3 and 5; slave 3 in row 1 is selected and its stored
    // offset 4 is loaded into byte row 1.
    EXPECT_EQ(slaves_->RowCount(), 3);
    EXPECT_EQ(slaves_->Row(), 1);
    EXPECT_EQ(in_->Cells(Byte_Col_Offset, 1), "4");
    EXPECT_EQ(in_->Table().Items(Byte_Col_Offset).back(), model == 5 ? "454" : "499");
    page_->hide();
  }
}

TEST_F(Define_Offset_Page, PicksSwitchesSlavesAndSavesOnOk)
{
  Write_Network(5, {Network_Slave(3, 2, 0), Network_Slave(5, 1, 1)});
  const int result = Run_Modal([this] {
    // Item 0 is None, so item k is offset k - 1: item 9 below is 8 and item 1 is 0.
    Pick_Offset(in_, 2, 8);  // "7"
    Click_Row(slaves_, 2);
    // Slave 5 has one input byte, so its grid shows a header and one row.
    EXPECT_EQ(in_->RowCount(), 2);
    Pick_Offset(in_, 1, 9);
    Pick_Offset(out_, 1, 1);
    Click_Row(slaves_, 1);
    EXPECT_EQ(in_->Cells(Byte_Col_Offset, 2), "7");
    Click("Btn_OK");
  });
  EXPECT_EQ(result, QDialog::Accepted);
  // Slave 3's unpicked first byte is saved as None, and its zero output bytes give an empty
  // ByteOUT.
  EXPECT_EQ(Offset_File(), "<Define_Offset><Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"None\" Mnemonic=\"\"/><row Offset=\"7\" Mnemonic=\"\"/>"
                           "</ByteIN><ByteOUT/></Nodo_DNET><Nodo_DNET ID=\"5\"><ByteIN><row Offset=\"8\" Mnemonic=\"\"/></ByteIN>"
                           "<ByteOUT><row Offset=\"0\" Mnemonic=\"\"/></ByteOUT></Nodo_DNET></Define_Offset>");
}

TEST_F(Define_Offset_Page, ADuplicateKeepsThePageOpenAndCancelSavesNothing)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(5, 1, 0)});
  const int result = Run_Modal([this] {
    // Both slaves have one input byte, and item 1 puts offset 0 on each, which OK refuses.
    Pick_Offset(in_, 1, 1);
    Click_Row(slaves_, 2);
    Pick_Offset(in_, 1, 1);
    Click("Btn_OK");
    EXPECT_TRUE(page_->isVisible());
    Click("Btn_Cancel");
  });
  EXPECT_EQ(result, QDialog::Rejected);
  // Exactly one error box, naming both slaves, and no file written.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(139) + "\n\r(First ID = 3 Byte = 0, Second ID = 5 Byte = 0)"}}));
  EXPECT_FALSE(File_Exists(folder_ / "DefOffset.xml"));
}

TEST_F(Define_Offset_Page, EveryTextIsShownWholeForEitherArray)
{
  Set_Application_Rules(*qApp);
  Write_Network(5, {Network_Slave(3, 2, 0, "A slave with a long model name")});
  // Models 4, 5 and 10 are checked, each on a freshly built page.
  for (int model : {4, 5, 10}) {
    Model_Type = model;
    TFDefOffset page;
    page.show();
    std::string findings;
    // The title's code runs behind its description; a grid shows its fixed column's header over its corner.
    for (const std::string& finding :
         form_check::Layout_Findings(&page, {{"L_SW_Code", "L_SW_Desc"}, {"QTableCornerButton", "QLabel"}}))
      findings += "\n  " + finding;
    // Findings are joined one per line, so a failure lists every finding with its model.
    EXPECT_TRUE(findings.empty()) << "model " << model << ":" << findings;
  }
}
