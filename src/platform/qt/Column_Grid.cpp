/*
 * Shows a grid of text cells held in `cells_` as a Qt table view. Row 0 holds the column titles
 * and an optional fixed column 0 holds the row titles. Grid_Model maps the remaining cells onto
 * model indices, and Grid_Delegate gives each column kind its editor or check box. User edits come
 * back through setData to User_Edited, which stores the text and emits Cell_Edited. Width, hidden
 * and read-only state per column live in `columns_`, and Apply_Column_Views pushes them to the
 * headers. The model is attached only when the grid is shown or a key or cell event reaches it;
 * the current cell and column views set before then are applied at that moment.
 */
#include "platform/qt/Column_Grid.h"

#include "platform/qt/Item_Text_Fit.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace {

// The user's events on the cells: a mouse on them or a hint asked for.
bool Reaches_Cells(QEvent::Type type)
{
  // viewportEvent calls Show_Cells for these types, so a click or hint on a grid that was never
  // shown still finds the model attached.
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ToolTip: return true;
    default: return false;
  }
}

}  // namespace

// The grid's cells as Qt's item model: model row r is grid row r + 1 (row 0 is the header), model
// column c is grid column c + Fixed_Cols (a fixed column 0 is the vertical header). Only the view
// writes through setData, so every write here is the user's.
class Grid_Model : public QAbstractTableModel {
 public:
  explicit Grid_Model(Column_Grid& grid) : grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override
  {
    // The header row is not a model row, so a grid holding only row 0 has no model rows.
    return parent.isValid() ? 0 : grid_.cells_.RowCount() - 1;
  }

  int columnCount(const QModelIndex& parent = {}) const override
  {
    // Clamped at zero, so a fixed column with no other columns gives an empty model instead of a
    // negative count.
    return parent.isValid() ? 0 : std::max(grid_.cells_.ColCount() - grid_.fixed_cols_, 0);
  }

  QVariant data(const QModelIndex& index, int role) const override
  {
    const int col = grid_.Grid_Col(index);
    const std::string& text = grid_.cells_.Cells(col, grid_.Grid_Row(index));
    const bool check_box = grid_.cells_.Editor(col) == Cell_Editor::Check_Box;
    // A check-box cell stores "Y" when checked; any other text, the empty one included, shows as
    // unchecked.
    if (role == Qt::CheckStateRole && check_box) return text == "Y" ? Qt::Checked : Qt::Unchecked;
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && !check_box) return QString::fromStdString(text);
    if (role == Qt::ToolTipRole && !check_box)
      return Cut_Text_Tool_Tip(grid_, QString::fromStdString(text), Cell_Item_Width(grid_, grid_.columnWidth(index.column())));
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override
  {
    if (role != Qt::DisplayRole) return {};
    // Horizontal section s shows the title in row 0 of grid column s + fixed_cols_; with one fixed
    // column, section 0 shows Cells(1, 0).
    if (orientation == Qt::Horizontal) return QString::fromStdString(grid_.cells_.Cells(section + grid_.fixed_cols_, 0));
    if (grid_.fixed_cols_ == 0) return {};
    // Vertical section s shows column 0 of grid row s + 1.
    return QString::fromStdString(grid_.cells_.Cells(0, section + 1));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override
  {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = grid_.Grid_Col(index);
    // Read-only columns, the fixed column among them, stay selectable but can be neither edited
    // nor checked.
    if (grid_.Column_Read_Only(col)) return flags;
    return flags | (grid_.cells_.Editor(col) == Cell_Editor::Check_Box ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override
  {
    const int col = grid_.Grid_Col(index);
    const int row = grid_.Grid_Row(index);
    const bool check_box = grid_.cells_.Editor(col) == Cell_Editor::Check_Box;
    if (role == Qt::CheckStateRole && check_box)
      grid_.User_Edited(col, row, Grid_Cells::Toggled_Check(grid_.cells_.Cells(col, row)));
    else if (role == Qt::EditRole && !check_box)
      grid_.User_Edited(col, row, value.toString().toStdString());
    else
      return false;
    return true;
  }

  void Reset()
  {
    // An empty reset pair makes the view read again every count, header and cell after the shape
    // of `cells_` has changed.
    beginResetModel();
    endResetModel();
  }

  void Rows_Changed(int first_row, int last_row)
  {
    const int columns = columnCount();
    // Grid row 0 carries the column titles, so a range that includes it refreshes the horizontal
    // header.
    if (first_row == 0 && columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // Grid rows become model rows. For rows 0 to 3 with RowCount 3, first is 0 and last is min(3,
    // 2) - 1 = 1, which gives model rows 0 to 1.
    const int first = std::max(first_row, 1) - 1;
    const int last = std::min(last_row, grid_.cells_.RowCount() - 1) - 1;
    // A range made only of the header row, or lying past the last row, ends here.
    if (last < first) return;
    if (columns > 0) emit dataChanged(index(first, 0), index(last, columns - 1));
    // The row titles come from column 0 of the same rows, so they change along with those rows.
    if (grid_.fixed_cols_ > 0) emit headerDataChanged(Qt::Vertical, first, last);
  }

 private:
  Column_Grid& grid_;
};

// The editor of a drop-down cell. A pick in its open list ends the edit at once. Keys on the closed
// box only choose: typed characters select the matching item (keyboard search), arrows step through
// the items; Enter or leaving the cell then ends the edit with the chosen item.
class Cell_Combo : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // True while a key or the wheel acts on the closed box: what it selects is chosen, not picked.
  bool Choosing_In_Place() const { return in_place_; }
  // An item was chosen or picked since the editor opened (once taken, it is cleared).
  bool Take_Chosen() { return std::exchange(chosen_, false); }
  // Set here too by Search_On, because a programmatic setCurrentIndex does not emit activated.
  void Set_Chosen() { chosen_ = true; }

 protected:
  void keyPressEvent(QKeyEvent* event) override
  {
    // Kept true during the base handling, so an activated signal that the key raises is treated as
    // a choice and the editor stays open.
    in_place_ = true;
    // A space in the middle of a search belongs to the item's name ("Binary Value"): it searches on
    // instead of opening the list, as the space bar does otherwise.
    if (searching_ && event->key() == Qt::Key_Space)
      Search_On(event->text());
    else
      QComboBox::keyPressEvent(event);
    // Only a printable character typed without Ctrl, Alt or Meta on a fixed-list box continues a
    // search. After typing "B" and "i", a space searches on instead of opening the list.
    searching_ = !isEditable() && Is_Typed_Character(*event);
    in_place_ = false;
  }
  void wheelEvent(QWheelEvent* event) override
  {
    in_place_ = true;
    // The wheel, like a key, only chooses on the closed box; it does not end the edit.
    QComboBox::wheelEvent(event);
    in_place_ = false;
  }

 private:
  static bool Is_Typed_Character(const QKeyEvent& event)
  {
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  }

  // Goes on with the keyboard search of the closed box, which its list keeps.
  void Search_On(const QString& text)
  {
    QAbstractItemView* list = view();
    // The list's current row is first set to the box's, so keyboardSearch goes on from the item
    // now shown.
    list->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
    list->keyboardSearch(text);
    const int found = list->currentIndex().row();
    // When nothing matches, or the match is the item already shown, both the selection and the
    // chosen flag stay as they are.
    if (found < 0 || found == currentIndex()) return;
    setCurrentIndex(found);
    Set_Chosen();
  }

  bool in_place_ = false;
  bool chosen_ = false;
  bool searching_ = false;  // the last key was a character searched for
};

// Editors by column kind: a line edit for text, a Cell_Combo for the two drop-down kinds; a
// check-box cell has no editor and toggles on a click or the space bar, its box centred.
class Grid_Delegate : public QStyledItemDelegate {
 public:
  explicit Grid_Delegate(Column_Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    const Cell_Editor kind = grid_.cells_.Editor(grid_.Grid_Col(index));
    // Every kind other than the two list kinds gets the default editor.
    if (kind != Cell_Editor::Fixed_List && kind != Cell_Editor::Editable_List)
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new Cell_Combo(parent);
    combo->setObjectName("Cell_Combo");
    // Only an Editable_List box takes typed text, and NoInsert keeps that text out of its item
    // list.
    combo->setEditable(kind == Cell_Editor::Editable_List);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : grid_.cells_.Items(grid_.Grid_Col(index))) combo->addItem(QString::fromStdString(item));
    Column_Grid* grid = &grid_;
    // A key or the wheel on the closed box only marks the choice, and the edit stays open until
    // Enter or leaving the cell. A pick in the open list commits the value and closes the editor
    // at once.
    connect(combo, &QComboBox::activated, grid, [grid, combo] {
      combo->Set_Chosen();
      if (combo->Choosing_In_Place()) return;
      grid->commitData(combo);
      grid->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    return combo;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override
  {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = QString::fromStdString(grid_.cells_.Cells(grid_.Grid_Col(index), grid_.Grid_Row(index)));
    // A text that matches no item gives index -1, so nothing is selected; an editable box still
    // shows the text.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    if (combo->isEditable()) combo->setEditText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
  {
    auto* combo = dynamic_cast<Cell_Combo*>(editor);
    if (!combo) return QStyledItemDelegate::setModelData(editor, model, index);
    if (!combo->isEditable() && combo->currentIndex() < 0) return;  // nothing picked: the cell keeps its text
    const QString value = combo->currentText();
    // Stored before Combo_Change is emitted, so a receiver already reads the new value, after
    // Cell_Edited from User_Edited.
    model->setData(index, value, Qt::EditRole);
    // Take_Chosen clears the flag. Text typed into an editable box without choosing an item is
    // stored, but Combo_Change is not emitted.
    if (combo->Take_Chosen()) emit grid_.Combo_Change(grid_.Grid_Col(index), grid_.Grid_Row(index), value);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    if (!Is_Check_Box(index)) return QStyledItemDelegate::paint(painter, option, index);
    // Draws only the item background and a centred indicator; the cell text, "Y" or otherwise, is
    // never painted.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    QStyleOptionViewItem box = cell;
    box.rect = Check_Box_Rect(cell);
    // Both state bits are cleared before one is set from checkState, so the indicator never
    // carries On and Off together.
    box.state &= ~(QStyle::State_On | QStyle::State_Off);
    box.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
  {
    if (!Is_Check_Box(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    // In a read-only check-box column the event is neither handled nor passed on.
    if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A left release anywhere in the cell toggles it, not only a release on the box.
      toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    // The value is ignored; setData flips the stored text.
    if (toggle) model->setData(index, {}, Qt::CheckStateRole);
    return toggle;
  }

 private:
  bool Is_Check_Box(const QModelIndex& index) const
  {
    return grid_.cells_.Editor(grid_.Grid_Col(index)) == Cell_Editor::Check_Box;
  }

  static QRect Check_Box_Rect(const QStyleOptionViewItem& cell)
  {
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, widget));
    // The indicator size comes from the style, and the box is centred within the cell's rectangle.
    return QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, cell.rect);
  }

  Column_Grid& grid_;
};

Column_Grid::Column_Grid(QWidget* parent)
    : QTableView(parent), columns_(static_cast<size_t>(cells_.ColCount())), model_(std::make_unique<Grid_Model>(*this))
{
  cells_.Set_Observer(this);
  setItemDelegate(new Grid_Delegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Clicking a selected cell, the edit key or any typed key opens the editor. A double-click is
  // not among these triggers, so it only reports Dbl_Click_Cell.
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setCornerButtonEnabled(false);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // A minimum of 1 lets a stored width as small as one pixel take effect; a width of 0 hides the
    // section instead.
    header->setMinimumSectionSize(1);
  }
  horizontalHeader()->setDefaultSectionSize(Default_Col_Width);
  verticalHeader()->setDefaultSectionSize(Default_Row_Height);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  // The label covers the disabled corner button and shows the text of cell (0, 0) above the row
  // titles.
  corner_ = new QLabel(this);
  corner_->setAlignment(Qt::AlignCenter);
  corner_->setAutoFillBackground(true);
  corner_->setBackgroundRole(QPalette::Button);

  connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { emit Dbl_Click_Cell(Grid_Col(index), Grid_Row(index)); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    const size_t col = static_cast<size_t>(section + fixed_cols_);
    // Sections the grid sizes itself pass while applying_views_ is set, and a size of 0 comes from
    // hiding, so a hidden column keeps its stored width.
    if (!applying_views_ && size > 0 && col < columns_.size()) columns_[col].width = size;  // the user dragged it
  });
}

Column_Grid::~Column_Grid()
{
  blockSignals(true);  // an editor still open commits on the way out: that is no user action to report
  cells_.Set_Observer(nullptr);
  // `model_` is destroyed with the members, before the QTableView base, so the view lets go of it
  // first.
  if (Shows_Cells()) setModel(nullptr);
}

bool Column_Grid::Shows_Cells() const { return model() == model_.get(); }

void Column_Grid::Show_Cells()
{
  if (Shows_Cells()) return;
  applying_views_ = true;  // the new model lays out the header sections afresh
  setModel(model_.get());
  Apply_Column_Views();
  // A cell chosen with Select_Cell while the model was detached becomes the view's current cell
  // now.
  if (view_current_) setCurrentIndex(Index_Of(Col(), Row()));
}

void Column_Grid::showEvent(QShowEvent* event)
{
  // Attached before the base shows the view, so the first paint already has the cells.
  Show_Cells();
  QTableView::showEvent(event);
}

void Column_Grid::Set_Fixed_Cols(int fixed_cols)
{
  // At most one fixed column: 3 becomes 1 and -2 becomes 0.
  fixed_cols = std::clamp(fixed_cols, 0, 1);
  if (fixed_cols == fixed_cols_) return;
  fixed_cols_ = fixed_cols;
  Shape_Changed();
}

bool Column_Grid::Is_Data_Cell(int col, int row) const
{
  return row >= 1 && row < cells_.RowCount() && col >= fixed_cols_ && col < cells_.ColCount();
}

QModelIndex Column_Grid::Index_Of(int col, int row) const
{
  // With one fixed column, grid cell (2, 3) is model index row 2, column 1; header and fixed cells
  // give an invalid index.
  return Is_Data_Cell(col, row) ? model_->index(row - 1, col - fixed_cols_) : QModelIndex();
}

int Column_Grid::Row() const
{
  if (cells_.RowCount() <= 1) return 0;
  // Clamped, so a current row left behind when rows are removed points at the last row, for
  // example row 9 in a grid of 5 rows gives row 4.
  return std::clamp(current_row_, 1, cells_.RowCount() - 1);
}

int Column_Grid::Col() const
{
  // The upper bound never drops below fixed_cols_, so std::clamp is never given a low bound above
  // its high one when there are no data columns.
  return std::clamp(current_col_, fixed_cols_, std::max(cells_.ColCount() - 1, fixed_cols_));
}

void Column_Grid::Select_Cell(int col, int row)
{
  if (!Is_Data_Cell(col, row)) return;
  current_col_ = col;
  current_row_ = row;
  // Remembered so that Show_Cells can apply the cell when the model is attached later.
  view_current_ = true;
  if (Shows_Cells()) setCurrentIndex(Index_Of(col, row));
}

void Column_Grid::Set_Editor(int col, Cell_Editor editor, std::vector<std::string> items)
{
  cells_.Set_Items(col, std::move(items));
  cells_.Set_Editor(col, editor);
}

int Column_Grid::Col_Width(int col) const
{
  return col >= 0 && col < cells_.ColCount() ? columns_[static_cast<size_t>(col)].width : 0;
}

void Column_Grid::Set_Col_Width(int col, int width)
{
  if (col < 0 || col >= cells_.ColCount()) return;
  // A negative width is stored as 0, which Apply_Column_Views treats like a hidden column.
  columns_[static_cast<size_t>(col)].width = std::max(width, 0);
  Apply_Column_Views();
}

int Column_Grid::Width_To_Fit(int col, const std::vector<std::string>& widest_values) const
{
  if (col < 0 || col >= cells_.ColCount()) return 0;
  const bool fixed = col < fixed_cols_;  // its values are row headers
  int width = Header_Text_Width(*horizontalHeader(), QString::fromStdString(cells_.Cells(col, 0)));
  for (const std::string& value : widest_values) {
    const QString text = QString::fromStdString(value);
    // The width is the widest of the title and the given values. Values of the fixed column are
    // measured as row titles in the vertical header, all others as cell text.
    width = std::max(width, fixed ? Header_Text_Width(*verticalHeader(), text) : Cell_Text_Width(*this, text));
  }
  return width;
}

void Column_Grid::Fit_Col_Width(int col, const std::vector<std::string>& widest_values)
{
  Set_Col_Width(col, Width_To_Fit(col, widest_values));
}

void Column_Grid::Set_Stretch_Col(int col)
{
  // A column index that matches no data column leaves every column interactive.
  stretch_col_ = col;
  Apply_Column_Views();
}

bool Column_Grid::Column_Hidden(int col) const
{
  return col >= 0 && col < cells_.ColCount() && columns_[static_cast<size_t>(col)].hidden;
}

void Column_Grid::Set_Column_Hidden(int col, bool hidden)
{
  if (col < 0 || col >= cells_.ColCount()) return;
  columns_[static_cast<size_t>(col)].hidden = hidden;
  Apply_Column_Views();
}

bool Column_Grid::Column_Read_Only(int col) const
{
  // Any column left of fixed_cols_, a negative index included, counts as read-only.
  return col < fixed_cols_ || (col < cells_.ColCount() && columns_[static_cast<size_t>(col)].read_only);
}

void Column_Grid::Set_Column_Read_Only(int col, bool read_only)
{
  if (col >= 0 && col < cells_.ColCount()) columns_[static_cast<size_t>(col)].read_only = read_only;
}

void Column_Grid::Set_Row_Select(bool whole_rows)
{
  setSelectionBehavior(whole_rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void Column_Grid::Apply_Column_Views()
{
  if (!Shows_Cells()) return;  // showing the cells applies them
  applying_views_ = true;
  // The vertical header shows only with a fixed column, and that column's own view may still hide
  // it below.
  verticalHeader()->setVisible(fixed_cols_ > 0);
  for (int col = 0; col < cells_.ColCount(); ++col) {
    const Column_View& view = columns_[static_cast<size_t>(col)];
    const bool out_of_sight = view.hidden || view.width == 0;
    if (col < fixed_cols_) {
      verticalHeader()->setVisible(!out_of_sight);
      // The fixed column has no section; its stored width becomes the width of the vertical
      // header.
      verticalHeader()->setFixedWidth(view.width);
      continue;
    }
    setColumnHidden(col - fixed_cols_, out_of_sight);
    // The stretch column fills the width that is left, so its stored width is not applied to it.
    horizontalHeader()->setSectionResizeMode(col - fixed_cols_, col == stretch_col_ ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!out_of_sight && col != stretch_col_) horizontalHeader()->resizeSection(col - fixed_cols_, view.width);
  }
  // This also ends the flag that Show_Cells and Shape_Changed raise before their own layout.
  applying_views_ = false;
  Place_Corner();
}

void Column_Grid::Place_Corner()
{
  if (!corner_ || !Shows_Cells()) return;  // still being built, or not shown yet
  corner_->setText(QString::fromStdString(cells_.Cells(0, 0)));
  // Placed inside the frame, over the area where the two headers meet.
  corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
  // Shown only when there is a fixed column and both headers are visible.
  corner_->setVisible(fixed_cols_ > 0 && !verticalHeader()->isHidden() && !horizontalHeader()->isHidden());
}

void Column_Grid::updateGeometries()
{
  QTableView::updateGeometries();
  // Qt lays the headers out again here after a resize or a change in header size, so the corner
  // follows.
  Place_Corner();
}

void Column_Grid::User_Edited(int col, int row, std::string_view text)
{
  // An unchanged text, for example a drop-down left on its own item, is neither stored nor
  // reported.
  if (cells_.Cells(col, row) == text) return;
  cells_.Set_Cells(col, row, text);
  emit Cell_Edited(col, row);
}

void Column_Grid::Rows_Changed(int first_row, int last_row)
{
  model_->Rows_Changed(first_row, last_row);
  // Row 0 also holds the corner text, Cells(0, 0).
  if (first_row == 0) Place_Corner();
}

void Column_Grid::Shape_Changed()
{
  // Existing columns keep their views, and any new columns get default views.
  columns_.resize(static_cast<size_t>(cells_.ColCount()));
  // Checked against the new shape, so a current cell that no longer exists is not set.
  view_current_ = Index_Of(Col(), Row()).isValid();
  if (!Shows_Cells()) return;
  applying_views_ = true;  // the reset lays out the header sections afresh
  model_->Reset();
  Apply_Column_Views();
  if (view_current_) setCurrentIndex(Index_Of(Col(), Row()));
}

void Column_Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
  QTableView::currentChanged(current, previous);
  // An invalid current index, as during a model reset, keeps the last known cell.
  if (!current.isValid()) return;
  current_col_ = Grid_Col(current);
  current_row_ = Grid_Row(current);
}

bool Column_Grid::viewportEvent(QEvent* event)
{
  if (Reaches_Cells(event->type())) Show_Cells();  // works on the cells even before the grid was shown
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
      QString hint;
      emit Grid_Hint(Grid_Col(index), Grid_Row(index), hint);
      if (!hint.isEmpty()) {
        // A receiver that leaves the hint empty lets the default tool tip show, which is the
        // cut-text hint from data().
        QToolTip::showText(help->globalPos(), hint, viewport(), visualRect(index));
        return true;
      }
    }
  }
  return QTableView::viewportEvent(event);
}

void Column_Grid::keyPressEvent(QKeyEvent* event)
{
  // Attached first, so keys on a grid that was never shown still move through and edit the cells.
  Show_Cells();
  const QModelIndex before = currentIndex();
  QTableView::keyPressEvent(event);
  // Enter belongs to the cell (an open editor has committed on it): it never reaches the dialog,
  // whose default button it would press.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
  // Moving the current cell with the keys emits the same Click signal as a mouse click.
  if (currentIndex() != before) emit Click();
}

void Column_Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
  QTableView::mouseDoubleClickEvent(event);
  // The base class emits doubleClicked, and through it Dbl_Click_Cell, for a double-click on a
  // cell; Dbl_Click follows for every double-click in the viewport.
  emit Dbl_Click();
}
