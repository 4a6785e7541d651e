#include "platform/qt/Item_Text_Fit.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The style draws an item's text inside a margin of the focus frame's width and one pixel, each side.
int Item_Text_Margins(const QAbstractItemView& view)
{
  return 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
}

}  // namespace

int Item_Text_Width(const QAbstractItemView& view, const QString& text)
{
  return QFontMetrics(view.font()).horizontalAdvance(text) + Item_Text_Margins(view);
}

int Header_Text_Width(const QHeaderView& header, const QString& text)
{
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.orientation = header.orientation();
  option.text = text;
  option.fontMetrics = header.fontMetrics();
  return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

QString Cut_Text_Tool_Tip(const QAbstractItemView& view, const QString& text, int available)
{
  return !text.isEmpty() && Item_Text_Width(view, text) > available ? text : QString();
}

namespace {

int Depth_Of(const QTreeWidgetItem* item)
{
  int depth = 0;
  for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) ++depth;
  return depth;
}

// The widths of the tree's line texts, each text measured once: a network repeats its lines (devices
// of one type, the same counts), and laying out a text costs far more than looking it up.
class Line_Widths {
 public:
  explicit Line_Widths(const QTreeWidget& tree) : metrics_(tree.font()), margins_(Item_Text_Margins(tree)) {}
  int Of(const QString& text)
  {
    auto known = widths_.constFind(text);
    if (known == widths_.constEnd()) known = widths_.insert(text, metrics_.horizontalAdvance(text) + margins_);
    return *known;
  }

 private:
  QFontMetrics metrics_;
  int margins_;
  QHash<QString, int> widths_;
};

// Where a line ends, from the column's left edge: its indentation and its text.
int Line_End(const QTreeWidget& tree, const QTreeWidgetItem* item, Line_Widths& widths)
{
  const int levels = Depth_Of(item) + (tree.rootIsDecorated() ? 1 : 0);
  return levels * tree.indentation() + widths.Of(item->text(0));
}

// The tree's width for its lines while its vertical scroll bar is shown.
int Line_Room(const QTreeWidget& tree)
{
  return tree.maximumViewportSize().width() - tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree.verticalScrollBar());
}

}  // namespace

void Fit_Tree_Lines(QTreeWidget& tree)
{
  const int room = Line_Room(tree);
  Line_Widths widths(tree);
  int widest = 0;
  for (QTreeWidgetItemIterator line(&tree); *line; ++line) {
    const int end = Line_End(tree, *line, widths);
    widest = std::max(widest, end);
    const QString tip = end > room ? (*line)->text(0) : QString();
    if ((*line)->toolTip(0) != tip) (*line)->setToolTip(0, tip);  // an unchanged line tells the tree nothing
  }
  QHeaderView* header = tree.header();
  header->setStretchLastSection(false);
  header->resizeSection(0, std::max(widest, room));
}
