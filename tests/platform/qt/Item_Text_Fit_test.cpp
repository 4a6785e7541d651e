// The measure of a text shown whole, held against what Qt paints: a grid column fitted to a text
// paints it whole and one pixel narrower paints it cut, its tool tip following; a tree's lines are
// all readable whole: the tree scrolls sideways to the end of the widest, and a line wider than the
// tree shows its whole text as its tool tip. Fonts are taken with each hinting, as desktops set it:
// with some, a text's width falls between two pixels.
#include "platform/qt/Item_Text_Fit.h"

#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Font.h"
#include "support/Painted_Texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class Tree_Lines : public ::testing::Test {
 protected:
  void SetUp() override
  {
    tree.setFont(Dialog_Font());
    tree.setHeaderHidden(true);
    tree.setGeometry(0, 0, 240, 160);
    root = new QTreeWidgetItem(&tree, QStringList{"HD13 PROFIBUS MASTER"});
    slave = new QTreeWidgetItem(root, QStringList{"IO-Block 16 - ID : 5"});
    prm = new QTreeWidgetItem(slave, QStringList{"Prm Data : " + QString("0x00,").repeated(19) + "0x00"});
    tree.expandAll();
    tree.show();
  }
  void Lay_Out()
  {
    Fit_Tree_Lines(tree);
    tree.doItemsLayout();
    QApplication::processEvents();  // the scroll bars shown or hidden for the lines' width
  }

  QTreeWidget tree;
  QTreeWidgetItem* root = nullptr;
  QTreeWidgetItem* slave = nullptr;
  QTreeWidgetItem* prm = nullptr;
};

}  // namespace

TEST_F(Tree_Lines, ALineWiderThanTheTreeIsReachedByScrollingAndShownAsToolTip)
{
  Lay_Out();
  EXPECT_EQ(prm->toolTip(0), prm->text(0));
  EXPECT_EQ(slave->toolTip(0), "") << "a line that fits has no tool tip";
  EXPECT_EQ(root->toolTip(0), "");
  QScrollBar* bar = tree.horizontalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  const QRect line = tree.visualItemRect(prm);
  const int text_end = line.x() + QFontMetrics(tree.font()).horizontalAdvance(prm->text(0));
  EXPECT_LE(text_end, tree.viewport()->width()) << "scrolled to the end, the line's end is in sight";
  EXPECT_GE(tree.header()->sectionSize(0), text_end + bar->value());
}

TEST_F(Tree_Lines, LinesThatFitNeedNeitherScrollBarNorToolTip)
{
  Lay_Out();
  prm->setText(0, "Prm Data : 0x00");
  Lay_Out();
  EXPECT_EQ(prm->toolTip(0), "") << "the line got shorter";
  EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
  EXPECT_GE(tree.header()->sectionSize(0), tree.viewport()->width() - tree.verticalScrollBar()->sizeHint().width())
      << "the column still spans the tree";
}

namespace {

struct Hinting {
  QFont::HintingPreference preference;
  const char* name;
};

const Hinting Hintings[] = {{QFont::PreferDefaultHinting, "Default"},
                            {QFont::PreferNoHinting, "None"},
                            {QFont::PreferVerticalHinting, "Vertical"},
                            {QFont::PreferFullHinting, "Full"}};

QFont Font_With(const Hinting& hinting)
{
  QFont font = Dialog_Font();
  font.setHintingPreference(hinting.preference);
  return font;
}

// Parameter texts and module names of makers' files, of every width between two pixels.
const QString Texts[] = {"BitArea(4-7)", "BitArea(0-3)", "Bit(7)", "Unsigned16", "AI 4x U/I 16 Bit, Filter 50 Hz",
                         "DO 8x 24 V DC 0.5A, Substitute", "Positive Integer Value", "255.255.255.255"};

class Fit_With_Hinting : public ::testing::TestWithParam<Hinting> {};

QString Painted_Cell(Column_Grid& grid, int col, int row)
{
  return painted::Item_Painted(grid, grid.model()->index(row - 1, col - grid.Fixed_Cols()));
}

QString Painted_Line(QTreeWidget& tree, QTreeWidgetItem* line) { return painted::Item_Painted(tree, tree.indexFromItem(line)); }

}  // namespace

TEST_P(Fit_With_Hinting, AGridColumnFittedToATextPaintsItWholeAndAPixelLessCutsItWithItsToolTip)
{
  Column_Grid grid;
  grid.setFont(Font_With(GetParam()));
  grid.setGeometry(0, 0, 400, 120);
  grid.Set_ColCount(3);
  grid.Set_RowCount(2);
  grid.show();
  ASSERT_TRUE(grid.showGrid()) << "the grid's lines take a pixel of each column";
  for (const QString& text : Texts) {
    grid.Set_Cells(1, 1, text.toStdString());
    grid.Fit_Col_Width(1, {text.toStdString()});
    const QModelIndex cell = grid.model()->index(0, 0);
    EXPECT_EQ(Painted_Cell(grid, 1, 1).toStdString(), text.toStdString()) << "fitted to its text, the column shows it whole";
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().toStdString(), "") << text.toStdString() << ": a text that fits has no tool tip";
    grid.Set_Col_Width(1, grid.Col_Width(1) - 1);
    const QString cut = Painted_Cell(grid, 1, 1);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << text.toStdString() << " one pixel wider than its room is painted cut: " << cut.toStdString();
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().toStdString(), text.toStdString()) << "and shows its whole text as tool tip";
  }
}

TEST_P(Fit_With_Hinting, TheWidestTreeLineIsPaintedWholeInItsFittedColumnAndAPixelLessCutsIt)
{
  QTreeWidget tree;
  tree.setFont(Font_With(GetParam()));
  tree.setHeaderHidden(true);
  tree.setGeometry(0, 0, 120, 160);
  auto* root = new QTreeWidgetItem(&tree, QStringList{"M"});
  auto* slave = new QTreeWidgetItem(root, QStringList{"S"});
  auto* line = new QTreeWidgetItem(slave, QStringList{""});  // the widest line, two levels in
  tree.expandAll();
  tree.show();
  std::vector<QString> widest(std::begin(Texts), std::end(Texts));
  for (int bytes = 1; bytes <= 32; ++bytes) widest.push_back("Prm Data : " + QString("0xA5,").repeated(bytes - 1) + "0xA5");
  QHeaderView* header = tree.header();
  for (const QString& text : widest) {
    line->setText(0, text);
    Fit_Tree_Lines(tree);
    EXPECT_EQ(Painted_Line(tree, line).toStdString(), text.toStdString()) << "the widest line sets its column";
    if (header->sectionSize(0) <= tree.viewport()->width()) continue;  // the column spans the tree
    header->resizeSection(0, header->sectionSize(0) - 1);
    EXPECT_TRUE(Painted_Line(tree, line).endsWith(QChar(0x2026))) << text.toStdString() << ": the column is no wider than its line";
  }
}

TEST_P(Fit_With_Hinting, ATreeLineOnePixelWiderThanTheTreeGetsItsToolTipAndOneThatFitsNone)
{
  QTreeWidget tree;
  tree.setFont(Font_With(GetParam()));
  tree.setHeaderHidden(true);
  auto* root = new QTreeWidgetItem(&tree, QStringList{"HD13 PROFIBUS MASTER"});
  auto* line = new QTreeWidgetItem(root, QStringList{"Prm Data : 0x11,0x22,0x33,0x44,0x55,0x66"});
  for (int slave = 1; slave <= 20; ++slave) new QTreeWidgetItem(root, QStringList{"ID : " + QString::number(slave)});  // and a vertical scroll bar
  tree.expandAll();
  tree.setGeometry(0, 0, 600, 160);
  tree.show();
  QApplication::processEvents();
  // The narrowest column that Qt paints the line in whole, found by painting it.
  QHeaderView* header = tree.header();
  header->setStretchLastSection(false);
  int narrowest = 600;
  while (narrowest > 0) {
    header->resizeSection(0, narrowest - 1);
    if (Painted_Line(tree, line) != line->text(0)) break;
    --narrowest;
  }
  const int frame = tree.width() - tree.viewport()->width();
  for (const auto& [width, tip] : {std::pair{narrowest + frame, QString()}, std::pair{narrowest + frame - 1, line->text(0)}}) {
    tree.resize(width, 160);
    QApplication::processEvents();
    Fit_Tree_Lines(tree);
    tree.doItemsLayout();
    QApplication::processEvents();
    EXPECT_EQ(line->toolTip(0).toStdString(), tip.toStdString()) << "a tree " << width << " px wide";
    EXPECT_EQ(Painted_Line(tree, line).toStdString(), line->text(0).toStdString()) << "read whole by scrolling";
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), tip.isEmpty() ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Hintings, Fit_With_Hinting, ::testing::ValuesIn(Hintings),
                         [](const ::testing::TestParamInfo<Hinting>& info) { return std::string(info.param.name); });
