#include "platform/qt/Item_Text_Fit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeWidget>
#include <algorithm>

int Item_Text_Width(const QAbstractItemView& view, const QString& text)
{
  // The style draws an item's text inside a margin of the focus frame's width and one pixel.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return QFontMetrics(view.font()).horizontalAdvance(text) + 2 * margin;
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

// Where a line ends, from the column's left edge: its indentation and its text.
int Line_End(const QTreeWidget& tree, const QTreeWidgetItem* item)
{
  const int levels = Depth_Of(item) + (tree.rootIsDecorated() ? 1 : 0);
  return levels * tree.indentation() + Item_Text_Width(tree, item->text(0));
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
  int widest = 0;
  for (QTreeWidgetItemIterator line(&tree); *line; ++line) {
    const int end = Line_End(tree, *line);
    widest = std::max(widest, end);
    (*line)->setToolTip(0, end > room ? (*line)->text(0) : QString());
  }
  QHeaderView* header = tree.header();
  header->setStretchLastSection(false);
  header->resizeSection(0, std::max(widest, room));
}
