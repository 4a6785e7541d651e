#include "platform/qt/Item_Text_Fit.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// What the style takes of an item's width from its text: the text rectangle of an item without
// check box or icon (SE_ItemViewItemText: the text's own box, held to the item, so asked for a text
// wider than the item) and, inside it, a margin of the focus frame's width and one pixel each side,
// where the text is drawn.
int Item_Text_Margins(const QAbstractItemView& view)
{
  constexpr int Item_Width = 1;  // narrower than any text
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.rect = QRect(0, 0, Item_Width, view.fontMetrics().height());
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("W");
  QStyle* style = view.style();
  const int text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view).width();
  const int text_margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return Item_Width - text_rect + 2 * text_margin;
}

// A text's width as an item's text is laid out, in fractions of a pixel, rounded up: the style cuts
// a text wider than its room by any fraction.
int Text_Width(const QFontMetricsF& metrics, const QString& text) { return static_cast<int>(std::ceil(metrics.horizontalAdvance(text))); }

// The pixel of each column that the table's grid line takes, when the grid is shown.
int Grid_Line(const QTableView& table) { return table.showGrid() ? 1 : 0; }

}  // namespace

int Cell_Item_Width(const QTableView& table, int column_width) { return column_width - Grid_Line(table); }

int Item_Text_Width(const QAbstractItemView& view, const QString& text)
{
  return Text_Width(QFontMetricsF(view.font()), text) + Item_Text_Margins(view);
}

int Cell_Text_Width(const QTableView& table, const QString& text)
{
  return Item_Text_Width(table, text) + Grid_Line(table);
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

QString Cut_Text_Tool_Tip(const QAbstractItemView& view, const QString& text, int item_width)
{
  return !text.isEmpty() && Item_Text_Width(view, text) > item_width ? text : QString();
}

namespace {

int Depth_Of(const QTreeWidgetItem* item)
{
  int depth = 0;
  for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) ++depth;
  return depth;
}

// The widths of the tree's line texts. Laying out a text costs far more than adding up the advances
// of its characters, so a line is laid out only when that sum cannot tell that it fits; and each text
// is laid out once (a network repeats its lines: devices of one type, the same counts).
class Line_Widths {
 public:
  explicit Line_Widths(const QTreeWidget& tree)
      : metrics_(tree.font()), margins_(Item_Text_Margins(tree))
  {
    advances_.fill(-1);
  }

  // The width that shows `text` whole.
  int Of(const QString& text)
  {
    auto known = widths_.constFind(text);
    if (known == widths_.constEnd()) known = widths_.insert(text, Text_Width(metrics_, text) + margins_);
    return *known;
  }

  // A width that `text` surely does not exceed: its characters' advances, each with a pixel more for
  // what kerning may add. Nothing is known for characters of scripts whose shaping may join or
  // reorder them.
  std::optional<int> At_Most(const QString& text)
  {
    qreal width = margins_ + 1;  // and one for the rounding of the whole
    for (QChar c : text) {
      if (c.unicode() >= advances_.size()) return std::nullopt;
      qreal& advance = advances_[c.unicode()];
      if (advance < 0) advance = metrics_.horizontalAdvance(c);
      width += advance + 1;
    }
    return static_cast<int>(std::ceil(width));
  }

 private:
  QFontMetricsF metrics_;
  int margins_;
  std::array<qreal, 0x300> advances_;  // Latin letters and signs, measured when first met
  QHash<QString, int> widths_;
};

int Indent_Of(const QTreeWidget& tree, const QTreeWidgetItem* item)
{
  return (Depth_Of(item) + (tree.rootIsDecorated() ? 1 : 0)) * tree.indentation();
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
    const QString text = (*line)->text(0);
    const int indent = Indent_Of(tree, *line);
    const std::optional<int> at_most = widths.At_Most(text);
    // A line that surely fits needs no tool tip and cannot widen the column beyond the tree.
    const bool fits = at_most && indent + *at_most <= room;
    const int end = fits ? 0 : indent + widths.Of(text);
    widest = std::max(widest, end);
    const QString tip = end > room ? text : QString();
    if ((*line)->toolTip(0) != tip) (*line)->setToolTip(0, tip);  // an unchanged line tells the tree nothing
  }
  QHeaderView* header = tree.header();
  header->setStretchLastSection(false);
  header->resizeSection(0, std::max(widest, room));
}
