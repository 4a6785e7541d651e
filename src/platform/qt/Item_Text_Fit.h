#pragma once
// Whether the texts of item views (grid cells and headers, tree lines) are shown whole, measured as
// Qt paints them, and the tool tips that show the whole text of those that are cut.
//
// One measure serves every view: a view paints an item's text inside the item's rectangle less the
// style's text margins (what the item delegate and QStyle::SE_ItemViewItemText leave), and cuts it
// with an ellipsis when its laid-out width, in fractions of a pixel, exceeds that room. A table's item
// is its column less the grid line, when the grid is shown; a tree line's item is its section less
// the line's indentation.
#include <QString>

class QAbstractItemView;
class QHeaderView;
class QTableView;
class QTreeWidget;

// The width of the item a table paints in a column `column_width` wide.
int Cell_Item_Width(const QTableView& table, int column_width);
// The narrowest item of `view` that shows `text` whole: the text's width, rounded up to whole
// pixels, between the style's margins.
int Item_Text_Width(const QAbstractItemView& view, const QString& text);
// The narrowest column of `table` whose cells show `text` whole.
int Cell_Text_Width(const QTableView& table, const QString& text);
// The width a section of `header` takes to show `text` whole.
int Header_Text_Width(const QHeaderView& header, const QString& text);
// The tool tip of an item `item_width` wide that shows `text`: the whole text when it is cut, else none.
QString Cut_Text_Tool_Tip(const QAbstractItemView& view, const QString& text, int item_width);

// Makes every line of `tree` (of one column) readable whole: the column as wide as its widest line,
// so that the horizontal scroll bar reaches every line's end, and every line wider than the tree
// its whole text as tool tip. Run it after the lines change.
void Fit_Tree_Lines(QTreeWidget& tree);
