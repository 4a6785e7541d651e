#pragma once
// Whether the texts of item views (grid cells and headers, tree lines) are shown whole, measured as
// the style lays them out, and the tool tips that show the whole text of those that are cut.
#include <QString>

class QAbstractItemView;
class QHeaderView;
class QTreeWidget;

// The width a cell or line of `view` takes to show `text` whole: the text between the style's margins.
int Item_Text_Width(const QAbstractItemView& view, const QString& text);
// The width a section of `header` takes to show `text` whole.
int Header_Text_Width(const QHeaderView& header, const QString& text);
// The tool tip of an item that has `available` pixels for `text`: the whole text when it is cut, else none.
QString Cut_Text_Tool_Tip(const QAbstractItemView& view, const QString& text, int available);

// Makes every line of `tree` (of one column) readable whole: the column as wide as its widest line,
// so that the horizontal scroll bar reaches every line's end, and every line wider than the tree
// its whole text as tool tip. Run it after the lines change.
void Fit_Tree_Lines(QTreeWidget& tree);
