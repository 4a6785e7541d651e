#pragma once
// Checks of a form's pixel layout with the font each control is drawn in: every visible text is shown
// whole, no two visible sibling controls overlap unless the form places them over each other on
// purpose, every visible control lies inside its parent, and none straddles the edge of a framed
// panel (a bar) beside it or lies on the panel's border line. Each finding is one readable line.
//
// Texts of item views count too: every tab caption; every header of a table, and its columns all
// inside the table; every cell text of a table and every line of a tree, read off what Qt paints
// (support/Painted_Texts.h), which, when painted cut, must carry its whole text as its tool tip, and
// a tree line wider than the tree must be reachable with the tree's horizontal scroll bar. Every item
// of a grid column's drop-down fits the column, as the style would cut it.
#include "platform/qt/Column_Grid.h"
#include "support/Painted_Texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace form_check {

inline std::string Name_Of(const QWidget* widget)
{
  const QString name = widget->objectName();
  return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

// The path of a control below its form, for the messages: "Fpargen/GB_CANopen/CB_Net_Ope_CANopen".
inline std::string Path_Of(const QWidget* widget, const QWidget* form)
{
  std::string path = Name_Of(widget);
  for (const QWidget* up = widget->parentWidget(); up && up != form->parentWidget(); up = up->parentWidget())
    path = Name_Of(up) + "/" + path;
  return path;
}

inline bool Shown_In(const QWidget* widget, const QWidget* form) { return widget == form || widget->isVisibleTo(form); }

// The width a button's text takes, its mnemonic marker not counted.
inline int Text_Width(const QWidget* widget, const QString& text)
{
  return QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text).width();
}

inline std::string Describe_Cut(const QString& text, int needed, int available)
{
  return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(available);
}

// Why the text of `widget` is not shown whole, or "" when it is (or the widget shows no text).
inline std::string Cut_Text(QWidget* widget)
{
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty() || label->wordWrap()) return {};
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width()) return Describe_Cut(label->text(), needed.width(), label->width());
    if (needed.height() > label->height())
      return Describe_Cut(label->text(), needed.height(), label->height()) + " of height";
    return {};
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    option.text = button->text();
    // The style's contents rectangle, less its button margin (half on each side).
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int available = contents.width() - button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int needed = Text_Width(button, button->text());
    if (needed > available) return Describe_Cut(button->text(), needed, available);
    return {};
  }
  if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
    auto* button = static_cast<QAbstractButton*>(widget);
    if (button->text().isEmpty()) return {};
    const int needed = button->sizeHint().width();
    if (needed > button->width()) return Describe_Cut(button->text(), needed, button->width());
    return {};
  }
  if (auto* tool = qobject_cast<QToolButton*>(widget)) {
    if (tool->text().isEmpty() || (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) return {};
    const int needed = tool->sizeHint().width();
    if (needed > tool->width()) return Describe_Cut(tool->text(), needed, tool->width());
    return {};
  }
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    if (box->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (label.x() + label.width() > box->width()) return Describe_Cut(box->title(), label.x() + label.width(), box->width());
    return {};
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
      const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i));
      if (needed > field.width()) return Describe_Cut(combo->itemText(i), needed, field.width()) + " (list item)";
    }
    return {};
  }
  return {};
}

// ---- Item views ----

// The width a header section takes to show `text` whole, as the style lays the section out.
inline int Header_Text_Width(const QHeaderView* header, const QString& text)
{
  QStyleOptionHeader option;
  option.initFrom(header);
  option.orientation = header->orientation();
  option.text = text;
  option.fontMetrics = header->fontMetrics();
  return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// Whether Qt cuts `text` in a cell of `table` in a column `column_width` wide: the room computed as
// the table paints (the column less its grid line, the style's text rectangle less its text margins)
// and the cut as the style makes it (QFontMetrics::elidedText with the view's elide mode).
inline bool Qt_Cuts_Cell_Text(const QTableView* table, int column_width, const QString& text)
{
  QStyleOptionViewItem option;
  option.initFrom(table);
  option.rect = QRect(0, 0, column_width - (table->showGrid() ? 1 : 0), table->verticalHeader()->defaultSectionSize());
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = text;
  const QRect text_rect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  const int room = text_rect.width() - 2 * margin;
  return QFontMetrics(table->font()).elidedText(text, table->textElideMode(), room) != text;
}

inline void Check_Tab_Captions(const QTabBar* bar, const std::string& path, std::vector<std::string>& findings)
{
  const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  for (int tab = 0; tab < bar->count(); ++tab) {
    const QString text = bar->tabText(tab);
    const QRect rect = bar->tabRect(tab);
    const int needed = QFontMetrics(bar->font()).size(Qt::TextShowMnemonic, text).width() + space;
    if (needed > rect.width())
      findings.push_back(path + ": tab caption cut: " + Describe_Cut(text, needed, rect.width()));
    else if (!bar->rect().contains(rect))
      findings.push_back(path + ": tab \"" + text.toStdString() + "\" lies outside the tab bar");
  }
}

// The headers of a table shown whole, its columns inside it, its row numbers whole in the fixed column.
inline void Check_Table_Headers(const QTableView* table, const std::string& path, std::vector<std::string>& findings)
{
  const QAbstractItemModel* model = table->model();
  const QHeaderView* columns = table->horizontalHeader();
  if (!model || columns->isHidden()) return;
  for (int col = 0; col < model->columnCount(); ++col) {
    if (table->isColumnHidden(col) || columns->sectionSize(col) == 0) continue;
    const QString text = model->headerData(col, Qt::Horizontal).toString();
    const int needed = Header_Text_Width(columns, text);
    const int has = columns->sectionSize(col);
    if (!text.isEmpty() && needed > has) findings.push_back(path + ": header cut: " + Describe_Cut(text, needed, has));
    const int right = columns->sectionPosition(col) + has;
    if (right > table->viewport()->width())
      findings.push_back(path + ": column \"" + text.toStdString() + "\" ends at " + std::to_string(right) +
                         " px, past the grid's " + std::to_string(table->viewport()->width()));
  }
  const QHeaderView* rows = table->verticalHeader();
  if (rows->isHidden()) return;
  for (int row = 0; row < model->rowCount(); ++row) {
    const QString text = model->headerData(row, Qt::Vertical).toString();
    const int needed = Header_Text_Width(rows, text);
    if (!text.isEmpty() && needed > rows->width()) {
      findings.push_back(path + ": row header cut: " + Describe_Cut(text, needed, rows->width()));
      return;
    }
  }
}

// A cell that Qt paints cut must carry its whole text as its tool tip.
inline void Check_Table_Cells(QTableView* table, const std::string& path, std::vector<std::string>& findings)
{
  const QAbstractItemModel* model = table->model();
  if (!model) return;
  std::vector<QModelIndex> cells;
  for (int col = 0; col < model->columnCount(); ++col) {
    if (table->isColumnHidden(col) || table->columnWidth(col) == 0) continue;
    for (int row = 0; row < model->rowCount(); ++row)
      if (!model->index(row, col).data(Qt::DisplayRole).toString().isEmpty()) cells.push_back(model->index(row, col));
  }
  const std::map<QPersistentModelIndex, painted::Item_Text> shown = painted::Items_Painted(*table, cells);
  for (const QModelIndex& index : cells) {
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto painted = shown.find(index);
    const QString as_painted = painted == shown.end() ? QString() : painted->second.text;
    if (as_painted == text || index.data(Qt::ToolTipRole).toString() == text) continue;
    findings.push_back(path + ": cell (" + std::to_string(index.column()) + "," + std::to_string(index.row()) +
                       ") cut without its tool tip: \"" + text.toStdString() + "\" painted as \"" + as_painted.toStdString() +
                       "\" in a column of " + std::to_string(table->columnWidth(index.column())) + " px");
  }
}

// The lines of a tree below expanded parents, from `parent` on.
inline void Collect_Tree_Lines(const QTreeView* tree, const QModelIndex& parent, std::vector<QModelIndex>& lines)
{
  const QAbstractItemModel* model = tree->model();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    lines.push_back(index);
    if (tree->isExpanded(index)) Collect_Tree_Lines(tree, index, lines);
  }
}

// Every line of a tree (below expanded parents) painted whole in its column; one that reaches past
// the tree's edge carries its whole text as tool tip and the horizontal scroll bar reaches its end.
inline void Check_Tree_Lines(QTreeView* tree, const std::string& path, std::vector<std::string>& findings)
{
  std::vector<QModelIndex> lines;
  Collect_Tree_Lines(tree, tree->rootIndex(), lines);
  const std::map<QPersistentModelIndex, painted::Item_Text> shown = painted::Items_Painted(*tree, lines);
  const QScrollBar* bar = tree->horizontalScrollBar();
  const int in_sight = tree->viewport()->width();
  for (const QModelIndex& index : lines) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const auto painted = shown.find(index);
    if (painted == shown.end() || painted->second.text != text) {
      const QString as_painted = painted == shown.end() ? QString() : painted->second.text;
      findings.push_back(path + ": tree line cut: \"" + text.toStdString() + "\" painted as \"" + as_painted.toStdString() + "\"");
      continue;
    }
    const int end = static_cast<int>(std::ceil(painted->second.at.x() + QFontMetricsF(tree->font()).horizontalAdvance(text)));
    if (end <= in_sight) continue;
    if (index.data(Qt::ToolTipRole).toString() != text)
      findings.push_back(path + ": tree line past the tree's edge without its tool tip: " + Describe_Cut(text, end, in_sight));
    if (!bar->isVisibleTo(tree) || bar->maximum() < end - in_sight)
      findings.push_back(path + ": tree line past the tree's edge out of the scroll bar's reach: " + Describe_Cut(text, end, in_sight));
  }
}

// A value picked from a column's drop-down is shown whole in the column.
inline void Check_Drop_Down_Items(const Column_Grid* grid, const std::string& path, std::vector<std::string>& findings)
{
  for (int col = grid->Fixed_Cols(); col < grid->ColCount(); ++col) {
    const Cell_Editor editor = grid->Table().Editor(col);
    if (grid->Column_Hidden(col) || (editor != Cell_Editor::Fixed_List && editor != Cell_Editor::Editable_List)) continue;
    const int has = grid->columnWidth(col - grid->Fixed_Cols());
    for (const std::string& item : grid->Table().Items(col)) {
      if (!Qt_Cuts_Cell_Text(grid, has, QString::fromStdString(item))) continue;
      findings.push_back(path + ": drop-down item of column \"" + grid->Cells(col, 0) + "\" cut: \"" + item + "\" in " +
                         std::to_string(has) + " px");
      break;
    }
  }
}

inline void Check_Item_View_Texts(QWidget* widget, const std::string& path, std::vector<std::string>& findings)
{
  if (auto* bar = qobject_cast<QTabBar*>(widget)) Check_Tab_Captions(bar, path, findings);
  if (auto* table = qobject_cast<QTableView*>(widget)) {
    Check_Table_Headers(table, path, findings);
    Check_Table_Cells(table, path, findings);
  }
  if (auto* grid = qobject_cast<Column_Grid*>(widget)) Check_Drop_Down_Items(grid, path, findings);
  if (auto* tree = qobject_cast<QTreeView*>(widget); tree && tree->model()) {
    // Laid out as the event loop lays it out before the user sees it: lines, then scroll bars.
    tree->doItemsLayout();
    QCoreApplication::sendPostedEvents(tree);
    Check_Tree_Lines(tree, path, findings);
  }
}

// Plain panels and pages carry no text of their own and lie under the controls placed on them.
inline bool Is_Control(const QWidget* widget)
{
  const QMetaObject* type = widget->metaObject();
  return type != &QWidget::staticMetaObject && type != &QFrame::staticMetaObject;
}

// Inside a table or list view or a tab bar: its headers, corner, scroll bars and buttons are the
// view's own drawing, not the form's.
inline bool Inside_Item_View(const QWidget* widget, const QWidget* form)
{
  for (const QWidget* up = widget->parentWidget(); up && up != form; up = up->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QTabBar*>(up)) return true;
  return false;
}

// Two controls that the form places over each other on purpose, by objectName.
using Name_Pair = std::pair<std::string, std::string>;

inline bool Placed_On_Purpose(const std::set<Name_Pair>& pairs, const std::string& first, const std::string& second)
{
  return pairs.count({first, second}) || pairs.count({second, first});
}

// A panel or bar drawn with a border line all round it (a box, a panel): a plain QFrame, which the
// sibling check leaves out, with a frame shape other than a line. Each control that reaches onto it
// lies wholly inside its border line, beside it or placed on it; each control on it lies inside the
// line too, unless the form places the two over each other on purpose. `widgets` are the visible
// widgets of `form`.
inline void Check_Framed_Panel_Edges(const std::vector<QWidget*>& widgets, const QWidget* form, const std::set<Name_Pair>& placed_over_each_other,
                                     std::vector<std::string>& findings)
{
  auto rect_text = [](const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" + std::to_string(rect.height());
  };
  auto shown_control = [form](QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && !widget->isWindow() && Shown_In(widget, form) && Is_Control(widget) ? widget : nullptr;
  };
  auto on_purpose = [&placed_over_each_other](const QWidget* a, const QWidget* b) {
    return Placed_On_Purpose(placed_over_each_other, Name_Of(a), Name_Of(b));
  };
  for (QWidget* widget : widgets) {
    auto* panel = qobject_cast<QFrame*>(widget);
    if (panel == form || !panel || Is_Control(panel) || panel->frameWidth() == 0 || panel->frameShape() == QFrame::HLine ||
        panel->frameShape() == QFrame::VLine)
      continue;
    const QRect inside_line = panel->contentsRect().translated(panel->pos());
    for (QObject* object : panel->parentWidget()->children()) {
      QWidget* beside = shown_control(object);
      if (!beside || !beside->geometry().intersects(panel->geometry()) || inside_line.contains(beside->geometry()) || on_purpose(beside, panel))
        continue;
      findings.push_back(Path_Of(beside, form) + " straddles the edge of " + Name_Of(panel) + " (" + rect_text(beside->geometry()) +
                         " on " + rect_text(panel->geometry()) + ", inside its border line " + rect_text(inside_line) + ")");
    }
    for (QObject* object : panel->children()) {
      QWidget* on = shown_control(object);
      if (!on || !panel->rect().contains(on->geometry()) || panel->contentsRect().contains(on->geometry()) || on_purpose(on, panel))
        continue;
      findings.push_back(Path_Of(on, form) + " lies on the border line of " + Name_Of(panel) + " (" + rect_text(on->geometry()) +
                         ", inside the line " + rect_text(panel->contentsRect()) + ")");
    }
  }
}

// Every finding for the visible part of `form`, one line each.
inline std::vector<std::string> Layout_Findings(QWidget* form, const std::set<Name_Pair>& placed_over_each_other = {})
{
  std::vector<std::string> findings;
  form->ensurePolished();
  std::vector<QWidget*> widgets = {form};
  std::vector<QWidget*> view_labels;  // a table's corner caption
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child->isWindow() || !Shown_In(child, form)) continue;
    child->ensurePolished();
    if (!Inside_Item_View(child, form))
      widgets.push_back(child);
    else if (qobject_cast<QLabel*>(child))
      view_labels.push_back(child);
  }
  for (QWidget* label : view_labels) {
    const std::string cut = Cut_Text(label);
    if (!cut.empty()) findings.push_back(Path_Of(label, form) + ": text cut: " + cut);
  }
  for (QWidget* widget : widgets) {
    const std::string cut = Cut_Text(widget);
    if (!cut.empty()) findings.push_back(Path_Of(widget, form) + ": text cut: " + cut);
    Check_Item_View_Texts(widget, Path_Of(widget, form), findings);
    if (widget == form) continue;
    const QRect inside = widget->parentWidget()->rect();
    if (!inside.contains(widget->geometry()))
      findings.push_back(Path_Of(widget, form) + ": reaches outside its parent (" + std::to_string(widget->geometry().right()) +
                         "," + std::to_string(widget->geometry().bottom()) + " in " + std::to_string(inside.width()) + "x" +
                         std::to_string(inside.height()) + ")");
  }
  for (QWidget* parent : widgets) {
    if (qobject_cast<QAbstractItemView*>(parent) || qobject_cast<QTabBar*>(parent)) continue;
    std::vector<QWidget*> siblings;
    for (QObject* object : parent->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && Shown_In(child, form) && Is_Control(child)) siblings.push_back(child);
    }
    for (size_t a = 0; a < siblings.size(); ++a)
      for (size_t b = a + 1; b < siblings.size(); ++b) {
        if (!siblings[a]->geometry().intersects(siblings[b]->geometry())) continue;
        const std::string first = Name_Of(siblings[a]);
        const std::string second = Name_Of(siblings[b]);
        if (Placed_On_Purpose(placed_over_each_other, first, second)) continue;
        findings.push_back(Path_Of(siblings[a], form) + " overlaps " + second);
      }
  }
  Check_Framed_Panel_Edges(widgets, form, placed_over_each_other, findings);
  return findings;
}

// The findings of `form` with each page of each of its tab widgets shown in turn (each finding once);
// every tab widget shows its first page again afterwards.
inline std::vector<std::string> Findings_On_Every_Page(QWidget* form, const std::set<Name_Pair>& placed_over_each_other = {})
{
  std::vector<std::string> findings = Layout_Findings(form, placed_over_each_other);
  std::set<std::string> seen(findings.begin(), findings.end());
  for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
    if (!Shown_In(tabs, form)) continue;
    for (int page = 1; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      for (const std::string& finding : Layout_Findings(form, placed_over_each_other))
        if (seen.insert(finding).second) findings.push_back(finding);
    }
    tabs->setCurrentIndex(0);
  }
  return findings;
}

}  // namespace form_check
