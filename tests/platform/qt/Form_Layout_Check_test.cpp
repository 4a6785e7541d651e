// The layout check that the dialog tests use finds what a user would see: a text cut off, two controls
// over each other, a control past its parent's edge.
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Font.h"
#include "platform/qt/Item_Text_Fit.h"
#include "support/Form_Layout_Check.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using form_check::Layout_Findings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Creates a T under the parent with its name and geometry. A group box gets the text as its title,
// a line edit gets no text, and every other type gets it through setText. The branches are if
// constexpr so each type compiles only the setter it has.
template <class T>
T* Make(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
  auto* widget = new T(parent);
  widget->setObjectName(name);
  if constexpr (std::is_same_v<T, QGroupBox>)
    widget->setTitle(text);
  else if constexpr (!std::is_same_v<T, QLineEdit>)
    widget->setText(text);
  widget->setGeometry(geometry);
  return widget;
}

class Form_Layout_Check_Test : public ::testing::Test {
 protected:
  // The form uses the dialog font, so the check measures text as the dialogs paint it.
  void SetUp() override
  {
    form.setObjectName("Form");
    form.setFont(Dialog_Font());
    form.resize(300, 200);
  }
  QWidget form;
};

}  // namespace

TEST_F(Form_Layout_Check_Test, AFormWhoseTextsFitHasNoFinding)
{
  Make<QLabel>(&form, "L_Name", "Name", {8, 8, 100, 16});
  Make<QLineEdit>(&form, "E_Name", "", {112, 6, 100, 21});
  Make<QCheckBox>(&form, "CB_Open", "Open", {8, 40, 100, 17});
  Make<QPushButton>(&form, "Btn_OK", "OK", {8, 160, 81, 28});
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsTextsCutInEachKindOfControl)
{
  Make<QLabel>(&form, "L_Long", "SDO Client TimeOut (1/10 ms)", {8, 8, 60, 16});
  Make<QCheckBox>(&form, "CB_Long", "Network Start at Start-up. Delay (s)", {8, 30, 80, 17});
  Make<QPushButton>(&form, "Btn_Long", "Check Available Update", {8, 60, 40, 28});
  Make<QGroupBox>(&form, "GB_Long", " Ethernet (Program Port) ", {8, 100, 40, 40});
  Make<QLabel>(&form, "L_Low", "Low", {100, 170, 60, 6});
  const std::vector<std::string> findings = Layout_Findings(&form);
  // One finding is expected per cut control, listed in the order the controls were created.
  ASSERT_EQ(findings.size(), 5u) << ::testing::PrintToString(findings);
  EXPECT_THAT(findings[0], ::testing::StartsWith("Form/L_Long: text cut: \"SDO Client TimeOut (1/10 ms)\" needs "));
  EXPECT_THAT(findings[1], ::testing::StartsWith("Form/CB_Long: text cut: "));
  EXPECT_THAT(findings[2], ::testing::StartsWith("Form/Btn_Long: text cut: "));
  EXPECT_THAT(findings[3], ::testing::StartsWith("Form/GB_Long: text cut: "));
  // L_Low is only 6 px tall, so its text is cut in height rather than width.
  EXPECT_THAT(findings[4], ::testing::EndsWith(" of height"));
}

TEST_F(Form_Layout_Check_Test, FindsSiblingsOverEachOtherUnlessPlacedSoOnPurpose)
{
  // L_Code ends at y 8 + 38 = 46, below L_Desc's top at 42, so the two overlap.
  Make<QLabel>(&form, "L_Code", "SW94104", {16, 8, 100, 38});
  Make<QLabel>(&form, "L_Desc", "Converter", {16, 42, 100, 20});
  Make<QPushButton>(&form, "Btn_A", "A", {150, 100, 60, 28});
  Make<QPushButton>(&form, "Btn_B", "B", {200, 120, 60, 28});
  // This hidden button lies exactly over Btn_A but produces no finding, because only visible
  // siblings count.
  auto* hidden = Make<QPushButton>(&form, "Btn_Hidden", "H", {150, 100, 60, 28});
  hidden->hide();
  EXPECT_THAT(Layout_Findings(&form), ElementsAre("Form/L_Code overlaps L_Desc", "Form/Btn_A overlaps Btn_B"));
  // An exempted pair is matched in either order: the pair names L_Desc first but silences "L_Code
  // overlaps L_Desc".
  EXPECT_THAT(Layout_Findings(&form, {{"L_Desc", "L_Code"}}), ElementsAre("Form/Btn_A overlaps Btn_B"));
}

TEST_F(Form_Layout_Check_Test, FindsAControlPastItsParentsEdge)
{
  auto* box = Make<QGroupBox>(&form, "GB_Box", "Box", {8, 8, 200, 100});
  Make<QLineEdit>(box, "E_Wide", "", {150, 30, 100, 21});
  // The reported point is the inclusive bottom-right corner, 150 + 100 - 1 = 249 and 30 + 21 - 1 =
  // 50, checked against the 200 × 100 box.
  EXPECT_THAT(Layout_Findings(&form), ElementsAre("Form/GB_Box/E_Wide: reaches outside its parent (249,50 in 200x100)"));
}

namespace {

// A button bar drawn with its border line, as the dialog frame lays it along a form's bottom edge.
QFrame* Make_Bar(QWidget* form, QFrame::Shape shape = QFrame::StyledPanel)
{
  auto* bar = new QFrame(form);
  bar->setObjectName("P_Button");
  bar->setFrameShape(shape);
  // The bar spans y 100 to 139 across the 300 px form.
  bar->setGeometry(0, 100, 300, 40);
  return bar;
}

}  // namespace

TEST_F(Form_Layout_Check_Test, FindsAControlBesideAFramedBarThatIsNotWhollyInsideItsBorderLine)
{
  struct Case {
    const char* where;
    QRect button;  // on the form, beside the bar
    bool straddles;
  };
  // "Just above the bar" ends at y 72 + 28 - 1 = 99, one pixel short of the bar, so it is clear. A
  // button starting at y 100 already sits on the bar's border line, so it straddles.
  const Case cases[] = {
      {"across the top edge", {71, 99, 112, 28}, true},
      {"across the bottom edge", {71, 120, 112, 28}, true},
      {"on the top border line", {71, 100, 112, 28}, true},
      {"on the left border line", {0, 106, 112, 28}, true},
      {"over the whole bar", {0, 96, 300, 48}, true},
      {"inside the border line", {71, 106, 112, 28}, false},
      {"just above the bar", {71, 72, 112, 28}, false},
  };
  for (const Case& c : cases) {
    // Each case builds a fresh page, so only that case's button is checked against the bar.
    QWidget page;
    page.setObjectName("Form");
    page.resize(300, 200);
    Make_Bar(&page);
    Make<QPushButton>(&page, "Btn_OK", "OK", c.button);
    const std::vector<std::string> findings = Layout_Findings(&page);
    if (!c.straddles) {
      EXPECT_THAT(findings, IsEmpty()) << c.where;
      continue;
    }
    ASSERT_EQ(findings.size(), 1u) << c.where << ::testing::PrintToString(findings);
    EXPECT_THAT(findings[0], ::testing::StartsWith("Form/Btn_OK straddles the edge of P_Button (" + std::to_string(c.button.x()) + "," +
                                                   std::to_string(c.button.y()) + " " + std::to_string(c.button.width()) + "x" +
                                                   std::to_string(c.button.height()) + " on 0,100 300x40, inside its border line "))
        << c.where;
    // Naming the bar and button as a pair marks the overlap as intended, and the finding
    // disappears.
    EXPECT_TRUE(Layout_Findings(&page, {{"P_Button", "Btn_OK"}}).empty()) << c.where << ": placed over the bar on purpose";
  }
}

TEST_F(Form_Layout_Check_Test, FindsAControlOnAFramedBarThatLiesOnItsBorderLine)
{
  QFrame* bar = Make_Bar(&form);
  Make<QPushButton>(bar, "Btn_OK", "OK", {71, 6, 112, 28});
  Make<QPushButton>(bar, "Btn_Cancel", "Cancel", {192, 0, 100, 28});
  // This guard makes sure the style really draws a border. Otherwise y 0 would not lie on a border
  // line and the expected finding would be meaningless.
  ASSERT_GT(bar->contentsRect().top(), 0) << "the style draws the bar's border line";
  // Only Btn_Cancel at y 0 is found; Btn_OK at y 6 sits inside the border line.
  EXPECT_THAT(Layout_Findings(&form), ElementsAre(::testing::StartsWith("Form/P_Button/Btn_Cancel lies on the border line of P_Button (192,0 100x28")));

  // A panel without a border line (the title panel): a control over its edge is no fault of this kind.
  QWidget plain;
  plain.setObjectName("Form");
  plain.resize(300, 200);
  Make_Bar(&plain, QFrame::NoFrame);
  Make<QPushButton>(&plain, "Btn_OK", "OK", {71, 99, 112, 28});
  EXPECT_THAT(Layout_Findings(&plain), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsGridHeadersCutAndColumnsPastTheGridsEdge)
{
  auto* grid = new Column_Grid(&form);
  grid->setObjectName("ASG_Sel");
  grid->setGeometry(8, 8, 280, 120);
  grid->Set_ColCount(4);
  grid->Set_RowCount(1001);
  const char* headers[] = {"N", "Name", "Module Prm", "OAdd"};
  for (int col = 0; col < 4; ++col) grid->Set_Cells(col, 0, headers[col]);
  // The widths are chosen to cause three faults: 40 px cuts "Module Prm", 200 px pushes "OAdd"
  // past the grid's edge, and the 24 px fixed column cannot hold the row numbers of 1001 rows.
  grid->Table().Clear_Numbered_Rows();
  grid->Set_Col_Width(0, 24);
  grid->Set_Col_Width(2, 40);
  grid->Set_Col_Width(1, 200);
  form.show();
  const std::vector<std::string> findings = Layout_Findings(&form);
  ASSERT_EQ(findings.size(), 3u) << ::testing::PrintToString(findings);
  EXPECT_THAT(findings[0], ::testing::StartsWith("Form/ASG_Sel: header cut: \"Module Prm\" needs "));
  EXPECT_THAT(findings[1], ::testing::StartsWith("Form/ASG_Sel: column \"OAdd\" ends at 304 px, past the grid's "));
  EXPECT_THAT(findings[2], ::testing::StartsWith("Form/ASG_Sel: row header cut: \"100\" needs "));

  // Fitting column 0 to "1000" holds the widest row number. Fitting column 2 with no values sizes
  // it to its header, and stretching column 1 makes the columns end at the grid's edge.
  grid->Fit_Col_Width(0, {"1000"});
  grid->Fit_Col_Width(2);
  grid->Set_Stretch_Col(1);
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsCellsCutWithoutTheirToolTipAndDropDownItemsWiderThanTheirColumn)
{
  auto* table = new QTableWidget(2, 1, &form);
  table->setObjectName("Table");
  table->setGeometry(8, 8, 200, 90);
  // At 60 px the first item's text is cut and has no tool tip, while "4 DI" fits.
  table->setColumnWidth(0, 60);
  table->setItem(0, 0, new QTableWidgetItem("DIAGNOSTIC MODULE WITH MAINTENANCE"));
  table->setItem(1, 0, new QTableWidgetItem("4 DI"));
  auto* grid = new Column_Grid(&form);
  grid->setObjectName("sga");
  grid->setGeometry(8, 100, 280, 90);
  grid->Set_ColCount(2);
  grid->Set_Editor(1, Cell_Editor::Fixed_List, {"2.0A (11 bits)", "2.0B (29 bits)"});
  grid->Set_Cells(1, 0, "Type");
  // At 40 px the list items of column "Type" are wider than the column, even though the cell
  // itself is empty.
  grid->Set_Col_Width(1, 40);
  form.show();
  const std::vector<std::string> findings = Layout_Findings(&form);
  ASSERT_EQ(findings.size(), 2u) << ::testing::PrintToString(findings);
  EXPECT_THAT(findings[0], ::testing::StartsWith("Form/Table: cell (0,0) cut without its tool tip: \"DIAGNOSTIC MODULE WITH MAINTENANCE\""));
  EXPECT_THAT(findings[1], ::testing::StartsWith("Form/sga: drop-down item of column \"Type\" cut: \"2.0A (11 bits)\""));

  table->item(0, 0)->setToolTip("DIAGNOSTIC MODULE WITH MAINTENANCE");
  // Items(1) gives the column's drop-down items, so the column is fitted to its widest pick.
  grid->Fit_Col_Width(1, grid->Table().Items(1));
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsACellCutByTheGridLineThatItsTextWidthAndMarginsWouldHold)
{
  auto* table = new QTableWidget(1, 1, &form);
  table->setObjectName("ACG_User_Prm");
  table->setGeometry(8, 8, 200, 90);
  table->setItem(0, 0, new QTableWidgetItem("BitArea(4-7)"));
  // The margins are the style's focus frame margin plus one pixel on each side.
  const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
  const int text_and_margins = static_cast<int>(std::ceil(QFontMetricsF(table->font()).horizontalAdvance("BitArea(4-7)"))) + margins;
  form.show();
  // A column exactly as wide as the text and margins still paints the text elided, as the message
  // shows, because the grid line takes one more pixel.
  table->setColumnWidth(0, text_and_margins);
  EXPECT_THAT(Layout_Findings(&form), ElementsAre("Form/ACG_User_Prm: cell (0,0) cut without its tool tip: \"BitArea(4-7)\" painted as "
                                                  "\"BitArea(4\u2026\" in a column of " + std::to_string(text_and_margins) + " px"));
  table->setColumnWidth(0, text_and_margins + 1);  // and the grid line
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsTabCaptionsThatDoNotAllFitTheirBar)
{
  auto* tabs = new QTabWidget(&form);
  tabs->setObjectName("AdvPageControl1");
  tabs->setGeometry(8, 8, 160, 100);
  // At 160 px the tab bar cannot hold both captions, so the second one is reported.
  for (const char* caption : {"  Module Selection  ", "  User Parameters  "}) tabs->addTab(new QWidget, caption);
  form.show();
  EXPECT_THAT(Layout_Findings(&form), ElementsAre("Form/AdvPageControl1/qt_tabwidget_tabbar: tab \"  User Parameters  \" lies outside the tab bar"));
  tabs->resize(280, 100);
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
}

TEST_F(Form_Layout_Check_Test, FindsTreeLinesPastTheTreesEdgeThatNeitherScrollNorShowAToolTip)
{
  auto* tree = new QTreeWidget(&form);
  tree->setObjectName("TW");
  tree->setHeaderHidden(true);
  tree->setGeometry(8, 8, 200, 120);
  auto* slave = new QTreeWidgetItem(tree, QStringList{"IO-Block 16 - ID : 5"});
  new QTreeWidgetItem(slave, QStringList{"Prm Data : 0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00"});
  tree->expandAll();
  form.show();
  const std::vector<std::string> findings = Layout_Findings(&form);
  ASSERT_EQ(findings.size(), 1u) << ::testing::PrintToString(findings);
  // The child's long line runs past the 200 px tree, which neither scrolls to show it nor gives it
  // a tool tip.
  EXPECT_THAT(findings[0], ::testing::StartsWith("Form/TW: tree line cut: \"Prm Data : 0x00,"));

  Fit_Tree_Lines(*tree);
  EXPECT_THAT(Layout_Findings(&form), IsEmpty());
  // Clearing the child's tool tip brings a finding back, so the line still reaches past the edge.
  // What kept the check quiet after Fit_Tree_Lines was the line's tool tip.
  slave->child(0)->setToolTip(0, "");
  EXPECT_THAT(Layout_Findings(&form), ElementsAre(::testing::StartsWith("Form/TW: tree line past the tree's edge without its tool tip: ")));
}

