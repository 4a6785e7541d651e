// A tree's lines are all readable whole: the tree scrolls sideways to the end of the widest, and a
// line wider than the tree shows its whole text as its tool tip.
#include "platform/qt/Item_Text_Fit.h"

#include "platform/qt/Dialog_Font.h"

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
