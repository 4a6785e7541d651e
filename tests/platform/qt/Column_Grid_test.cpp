/*
 * Drives a Column_Grid through real key presses, clicks and help events and checks what it stores,
 * shows and emits. The grid is addressed as (col, row), with row 0 as the header and column 0 as
 * the fixed column, while its Qt model is shifted by both. Recorded_Events turns the grid's
 * signals into strings in the order they fire, so each test can compare a whole sequence.
 * Open_Editor and Type_Text copy how a user starts and fills an edit, and the fixture builds one
 * receive-frame table that most tests share.
 */
#include "platform/qt/Column_Grid.h"

#include "support/Grid_Clicks.h"
#include "support/User_Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>

namespace {

using ::testing::ElementsAre;

// What the grid told its receivers, in order.
struct Recorded_Events {
  // Each of the five signals is connected to a lambda that captures this and appends one string,
  // so the vector's order is the emission order. The connections have no context object, so they
  // last as long as the grid, and this object must be alive whenever the grid emits.
  explicit Recorded_Events(Column_Grid& grid)
  {
    QObject::connect(&grid, &Column_Grid::Click, [this] { events.push_back("Click"); });
    QObject::connect(&grid, &Column_Grid::Dbl_Click, [this] { events.push_back("Dbl_Click"); });
    QObject::connect(&grid, &Column_Grid::Dbl_Click_Cell, [this](int col, int row) {
      events.push_back("Dbl_Click_Cell " + Where(col, row));
    });
    QObject::connect(&grid, &Column_Grid::Combo_Change, [this](int col, int row, const QString& value) {
      events.push_back("Combo_Change " + Where(col, row) + " " + value.toStdString());
    });
    QObject::connect(&grid, &Column_Grid::Cell_Edited, [this](int col, int row) {
      events.push_back("Cell_Edited " + Where(col, row));
    });
  }
  // Formats a cell as "col,row", for example (2,5) gives "2,5". The hint test uses it too, so both
  // kinds of record read alike.
  static std::string Where(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
  std::vector<std::string> events;
};

// Reads the combo's items from index 0 upward, so the vector keeps the list's order; an empty
// combo gives an empty vector.
std::vector<std::string> Items_Of(const QComboBox* combo)
{
  std::vector<std::string> items;
  for (int item = 0; item < combo->count(); ++item) items.push_back(combo->itemText(item).toStdString());
  return items;
}

// Types each character with its key, as the keyboard sends it (the space bar as Qt::Key_Space).
void Type_Text(QWidget* target, const QString& text)
{
  // The key code comes from the upper-case character because Qt's letter key codes equal the
  // upper-case Latin code points, while the event text keeps the typed case. For example, 'b' is
  // sent as Qt::Key_B with text "b".
  for (QChar c : text) Press_Key(target, c.toUpper().unicode(), QString(c));
}

// The receive frame table of the CAN pages: 51 rows, N | CobID | Type (list) | Dimension |
// Active (check box) | Mnemonic.
class Column_Grid_Test : public ::testing::Test {
 protected:
  // Set_RowCount(51) includes the header row, which leaves 50 data rows, and 6 columns leave 5
  // model columns beside the fixed one. The grid is shown and events are processed so it is laid
  // out before any test works out cell centres for clicks.
  void SetUp() override
  {
    grid.setObjectName("sga");
    grid.Set_ColCount(6);
    grid.Set_RowCount(51);
    const char* headers[] = {"N", "CobID", "Type", "Dimension", "Active", "Mnemonic"};
    for (int col = 0; col < 6; ++col) grid.Set_Cells(col, 0, headers[col]);
    grid.Table().Clear_Numbered_Rows();
    grid.Set_Editor(2, Cell_Editor::Fixed_List, {"2.0A (11 bits)", "2.0B (29 bits)"});
    grid.Set_Editor(3, Cell_Editor::Editable_List, {"1", "8"});
    grid.Set_Editor(4, Cell_Editor::Check_Box);
    grid.resize(700, 400);
    grid.show();
    QApplication::processEvents();
  }

  QPoint Center_Of(int col, int row) { return Grid_Cell_Center(grid, col, row); }
  // Maps grid coordinates to the model by dropping the header row and the fixed columns. With one
  // fixed column, (4,2) becomes model index row 1, column 3.
  QModelIndex Model_Index(int col, int row) { return grid.model()->index(row - 1, col - grid.Fixed_Cols()); }
  // Reads the display role, which is what the cell paints; this can differ from Cells(), as
  // check-box cells show.
  QString Shown(int col, int row) { return grid.model()->data(Model_Index(col, row)).toString(); }

  void Click_Cell(int col, int row) { Click_Grid_Cell(grid, col, row); }
  void Double_Click_Cell(int col, int row) { Double_Click_Grid_Cell(grid, col, row); }

  // Opens the cell's editor as F2 does.
  template <class Editor>
  Editor* Open_Editor(int col, int row)
  {
    // Without this flush, findChild below could return an editor that was closed but whose
    // deletion is still pending, instead of the one F2 just opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before are gone
    grid.Select_Cell(col, row);
    Press_Key(&grid, Qt::Key_F2);
    // Returns null when F2 opened no editor of the requested type, which the read-only test relies
    // on.
    return grid.viewport()->findChild<Editor*>();
  }

  Column_Grid grid;
};

TEST_F(Column_Grid_Test, HeaderRowAndFixedColumnAreCellsOfTheGrid)
{
  EXPECT_EQ(grid.RowCount(), 51);
  EXPECT_EQ(grid.ColCount(), 6);
  // The model counts only data rows and non-fixed columns, while RowCount and ColCount count the
  // grid's own cells.
  EXPECT_EQ(grid.model()->rowCount(), 50) << "row 0 is the header";
  EXPECT_EQ(grid.model()->columnCount(), 5) << "column 0 is the fixed column";
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "CobID");
  EXPECT_EQ(grid.model()->headerData(49, Qt::Vertical).toString(), "50");
  // The fixed column's header cell is shown as a QLabel in the corner, and it is the first QLabel
  // child found.
  auto* corner = grid.findChild<QLabel*>();
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->text(), "N");
  EXPECT_TRUE(corner->isVisible());

  // Writing to row 0 changes the horizontal header, and writing to column 0 changes the vertical
  // header. Grid row 7 is vertical section 6 because the model has no header row.
  grid.Set_Cells(1, 0, "COB-ID");
  grid.Set_Cells(0, 7, "seven");
  grid.Set_Cells(5, 7, "Pump");
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "COB-ID");
  EXPECT_EQ(grid.model()->headerData(6, Qt::Vertical).toString(), "seven");
  EXPECT_EQ(Shown(5, 7), "Pump");
}

TEST_F(Column_Grid_Test, FillingFromCodeFiresNothing)
{
  Recorded_Events recorded(grid);
  grid.Set_Cells(1, 3, "0x181");
  grid.Set_Cells(4, 3, "Y");
  grid.Set_Row(3);
  grid.Set_Col(5);
  // None of these calls may emit, because code that fills the grid would otherwise react as if the
  // user had edited it.
  grid.Table().Delete_Row_Data(1);
  grid.Set_RowCount(31);
  grid.Set_Editor(5, Cell_Editor::Fixed_List, {"a"});
  // Assigning a new Grid_Cells resizes the model: Grid_Cells(3, 4) leaves 3 - 1 = 2 model columns
  // and 4 - 1 = 3 model rows, as the checks below show.
  grid.Table() = Grid_Cells(3, 4);
  QApplication::processEvents();
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_EQ(grid.model()->rowCount(), 3);
  EXPECT_EQ(grid.model()->columnCount(), 2);
}

TEST_F(Column_Grid_Test, TypingIntoATextCellChangesItAndFiresTheEdit)
{
  Recorded_Events recorded(grid);
  auto* editor = Open_Editor<QLineEdit>(1, 4);
  ASSERT_NE(editor, nullptr);
  Type_Text(editor, "0x281");
  Press_Key(editor, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(1, 4), "0x281");
  EXPECT_EQ(Shown(1, 4), "0x281");
  // Return commits exactly one Cell_Edited for the cell; a plain text cell emits no Combo_Change.
  EXPECT_THAT(recorded.events, ElementsAre("Cell_Edited 1,4"));
}

TEST_F(Column_Grid_Test, EachDropDownOffersItsColumnsItems)
{
  struct {
    int col;
    bool editable;
    std::vector<std::string> items;
  } const lists[] = {{2, false, {"2.0A (11 bits)", "2.0B (29 bits)"}}, {3, true, {"1", "8"}}};
  // Each iteration uses the same row and closes its combo with Escape; the next Open_Editor
  // flushes that combo's pending deletion first.
  for (const auto& list : lists) {
    auto* combo = Open_Editor<QComboBox>(list.col, 5);
    ASSERT_NE(combo, nullptr) << "column " << list.col;
    EXPECT_EQ(combo->isEditable(), list.editable);
    EXPECT_EQ(Items_Of(combo), list.items);
    // A cell with no text matches no item, so the combo starts with index -1 rather than showing
    // the first item.
    EXPECT_EQ(combo->currentIndex(), -1) << "an empty cell has no item chosen";
    Press_Key(combo, Qt::Key_Escape);
  }
}

TEST_F(Column_Grid_Test, APickInTheOpenListEndsTheEdit)
{
  Recorded_Events recorded(grid);
  auto* combo = Open_Editor<QComboBox>(2, 5);
  ASSERT_NE(combo, nullptr);
  // The popup is opened explicitly so the keys go to its list view and not to the closed combo.
  combo->showPopup();
  Press_Key(combo->view(), Qt::Key_Down);
  Press_Key(combo->view(), Qt::Key_Return);
  EXPECT_EQ(grid.Cells(2, 5), "2.0B (29 bits)");
  // The stored edit is reported before the choice, so a Combo_Change receiver can already read the
  // new cell text.
  EXPECT_THAT(recorded.events, ElementsAre("Cell_Edited 2,5", "Combo_Change 2,5 2.0B (29 bits)"));
  // Pending events are handled first, so the closed combo has had its chance to go before the
  // check below.
  QApplication::processEvents();
  EXPECT_EQ(grid.viewport()->findChild<QComboBox*>(), nullptr) << "picking closes the list";
}

TEST_F(Column_Grid_Test, KeysOnTheClosedListChooseAndEnterOrLeavingTheCellKeepsTheChoice)
{
  struct Case {
    const char* how;
    std::function<void()> end_edit;
  };
  // Enter is sent to whatever holds the focus, because the combo may have handed focus to another
  // widget.
  const std::vector<Case> cases = {
      {"Enter", [this] { Press_Key(QApplication::focusWidget(), Qt::Key_Return); }},
      {"a click on another cell", [this] { Click_Cell(1, 1); }},
  };
  Recorded_Events recorded(grid);
  // Each case works on its own row, so a value kept by an earlier case cannot make a later check
  // pass.
  int row = 2;
  for (const Case& c : cases) {
    recorded.events.clear();
    // A QPointer becomes null if the combo is deleted, which lets the test tell that a key closed
    // the editor instead of reading freed memory.
    QPointer<QComboBox> combo = Open_Editor<QComboBox>(2, row);
    ASSERT_TRUE(combo);
    Press_Key(combo, Qt::Key_Down);
    ASSERT_TRUE(combo) << c.how << ": the first key closed the list";
    Press_Key(combo, Qt::Key_Down);
    // Two Down presses move the choice to the second item, but the cell is written only when the
    // edit ends.
    EXPECT_EQ(grid.Cells(2, row), "") << c.how << ": nothing is kept while the list is open";
    EXPECT_TRUE(combo->isVisible()) << c.how;
    c.end_edit();
    EXPECT_EQ(grid.Cells(2, row), "2.0B (29 bits)") << c.how;
    // IsSupersetOf is used because a click on another cell also emits Click; only the edit and the
    // choice must appear.
    EXPECT_THAT(recorded.events, ::testing::IsSupersetOf({"Cell_Edited 2," + std::to_string(row),
                                                          "Combo_Change 2," + std::to_string(row) + " 2.0B (29 bits)"}))
        << c.how;
    ++row;
  }
}

TEST_F(Column_Grid_Test, TypingIntoAClosedListCellSelectsTheMatchingItem)
{
  std::vector<std::string> numbers;
  for (int n = 0; n < 16; ++n) numbers.push_back(std::to_string(n));
  const std::vector<std::string> types = {"Binary Out", "Binary Value", "Integer Value"};
  struct Case {
    // Holds a reference, so numbers and types must outlive cases, which they do in this scope.
    const std::vector<std::string>& items;
    QString typed;
    std::string picked;
  };
  // "12" among 0..15 must reach "12" and not stop at "1"; "bin" matches "Binary Out", the first
  // item with that prefix in any case; the space in "Binary Value" must keep searching rather than
  // open the popup.
  const std::vector<Case> cases = {{numbers, "12", "12"}, {numbers, "7", "7"}, {types, "Binary Value", "Binary Value"},
                                   {types, "bin", "Binary Out"}, {types, "I", "Integer Value"}};
  Unhurried_Keyboard_Search unhurried;
  Recorded_Events recorded(grid);
  int row = 1;
  for (const Case& c : cases) {
    // Each case replaces column 3's editor with a fixed list of its own items before the cell is
    // selected.
    grid.Set_Editor(3, Cell_Editor::Fixed_List, c.items);
    recorded.events.clear();
    grid.setFocus();
    grid.Select_Cell(3, row);
    Type_Text(&grid, c.typed.left(1));  // the first key opens the cell's list
    // After the first key the combo holds the focus, so the rest of the text is sent to the focus
    // widget.
    Type_Text(QApplication::focusWidget(), c.typed.mid(1));
    auto* combo = grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr) << c.typed.toStdString();
    EXPECT_EQ(combo->currentText().toStdString(), c.picked) << c.typed.toStdString();
    EXPECT_FALSE(combo->view()->isVisible()) << c.typed.toStdString() << ": the space searched on";
    Press_Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(3, row), c.picked) << c.typed.toStdString();
    const std::string where = "3," + std::to_string(row);
    EXPECT_THAT(recorded.events, ElementsAre("Cell_Edited " + where, "Combo_Change " + where + " " + c.picked)) << c.typed.toStdString();
    // The closed combo's deletion is flushed, so findChild in the next case finds only the new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++row;
  }
}

// Each edit ends with two Enter presses: the first commits the edit and the second reaches the
// grid. Neither may fall through to the dialog's default button, which would press "Delete Row" or
// close the dialog.
TEST(Column_Grid_In_A_Dialog, EnterActsOnTheCellAndPressesNoButton)
{
  QDialog dialog;
  auto* grid = new Column_Grid(&dialog);
  grid->Set_ColCount(3);
  grid->Set_RowCount(5);
  grid->Set_Editor(2, Cell_Editor::Fixed_List, {"a", "b"});
  grid->resize(300, 200);
  auto* button = new QPushButton("Delete Row", &dialog);
  button->move(0, 210);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
  dialog.show();
  QApplication::processEvents();
  // The test is only meaningful if the button really is the default, so it stops here otherwise.
  ASSERT_TRUE(button->isDefault()) << "a dialog's first push button is its default unless another is set";

  grid->setFocus();
  grid->Select_Cell(1, 1);
  Press_Key(grid, Qt::Key_F2);
  Type_Text(QApplication::focusWidget(), "Pump");
  Press_Key(QApplication::focusWidget(), Qt::Key_Return);
  Press_Key(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(grid->Cells(1, 1), "Pump");

  grid->Select_Cell(2, 1);
  // A letter key on a fixed-list cell opens its list and selects the matching item "b".
  Press_Key(grid, Qt::Key_B, "b");
  Press_Key(QApplication::focusWidget(), Qt::Key_Return);
  // Qt::Key_Enter is the keypad's key, checked apart from Return.
  Press_Key(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(grid->Cells(2, 1), "b");
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Column_Grid_Test, AFixedListLeftWithoutAPickKeepsTheCellsText)
{
  // This text is not one of the column's items, so the combo opens with no item chosen.
  grid.Set_Cells(2, 6, "typed in the file");
  Recorded_Events recorded(grid);
  auto* combo = Open_Editor<QComboBox>(2, 6);
  ASSERT_NE(combo, nullptr);
  // Return without a pick must keep the text and emit nothing.
  Press_Key(combo, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(2, 6), "typed in the file");
  EXPECT_TRUE(recorded.events.empty());

  grid.Set_Cells(2, 7, "2.0B (29 bits)");
  combo = Open_Editor<QComboBox>(2, 7);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentIndex(), 1) << "the cell's text is the chosen item";
}

TEST_F(Column_Grid_Test, AnEditableListTakesTypedText)
{
  Recorded_Events recorded(grid);
  // Column 3 is an editable list, so its combo has a line edit that takes text not among its
  // items.
  auto* combo = Open_Editor<QComboBox>(3, 2);
  ASSERT_NE(combo, nullptr);
  Type_Text(combo->lineEdit(), "6");
  Press_Key(combo->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(grid.Cells(3, 2), "6");
  // "6" is no item, so only Cell_Edited fires and no Combo_Change.
  EXPECT_THAT(recorded.events, ElementsAre("Cell_Edited 3,2"));
}

TEST_F(Column_Grid_Test, ACheckBoxCellIsEmptyUntilTouchedThenTogglesYAndN)
{
  Recorded_Events recorded(grid);
  EXPECT_EQ(grid.Cells(4, 2), "");
  // An untouched cell holds "" yet reports Qt::Unchecked.
  EXPECT_EQ(grid.model()->data(Model_Index(4, 2), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(Shown(4, 2), "") << "a check-box cell shows no text";

  std::vector<std::string> seen;
  // Three clicks give Y, N, Y, so the cell ends checked.
  for (int click = 0; click < 3; ++click) {
    Click_Cell(4, 2);
    seen.push_back(grid.Cells(4, 2));
  }
  EXPECT_THAT(seen, ElementsAre("Y", "N", "Y"));
  EXPECT_EQ(grid.model()->data(Model_Index(4, 2), Qt::CheckStateRole).toInt(), Qt::Checked);

  Press_Key(&grid, Qt::Key_Space);
  EXPECT_EQ(grid.Cells(4, 2), "N");
  // Each click emits Cell_Edited and then Click, while the space bar emits only Cell_Edited, which
  // makes 3 × 2 + 1 = 7 records.
  EXPECT_THAT(recorded.events, ElementsAre("Cell_Edited 4,2", "Click", "Cell_Edited 4,2", "Click", "Cell_Edited 4,2",
                                           "Click", "Cell_Edited 4,2"));
}

TEST_F(Column_Grid_Test, ReadOnlyColumnsTakeNoInput)
{
  grid.Set_Column_Read_Only(1, true);
  grid.Set_Column_Read_Only(4, true);
  EXPECT_TRUE(grid.Column_Read_Only(0)) << "the fixed column is never edited";
  // F2 on a read-only column opens no editor, so Open_Editor returns null.
  EXPECT_EQ(Open_Editor<QLineEdit>(1, 2), nullptr);
  Click_Cell(4, 2);
  Press_Key(&grid, Qt::Key_Space);
  EXPECT_EQ(grid.Cells(4, 2), "");
  // Column 5 was not made read-only and still opens its text editor.
  EXPECT_NE(Open_Editor<QLineEdit>(5, 2), nullptr);
}

TEST_F(Column_Grid_Test, HiddenColumnsKeepTheirCellsAndSurviveResizing)
{
  // Grid column 3 is view column 2, since the fixed column is not a view column.
  grid.Set_Column_Hidden(3, true);
  grid.Set_Col_Width(5, 0);
  grid.Set_Col_Width(1, 120);
  EXPECT_TRUE(grid.isColumnHidden(2));
  // A width of 0 hides view column 4, yet Column_Hidden(5) stays false, because only
  // Set_Column_Hidden sets that flag.
  EXPECT_TRUE(grid.isColumnHidden(4)) << "a width of 0 keeps the column out of sight";
  EXPECT_TRUE(grid.Column_Hidden(3));
  EXPECT_FALSE(grid.Column_Hidden(5));
  grid.Set_Cells(3, 1, "8");
  EXPECT_EQ(grid.Cells(3, 1), "8");

  // Changing the row and column counts must not lose hidden states or widths.
  grid.Set_RowCount(2001);
  grid.Set_ColCount(7);
  EXPECT_TRUE(grid.isColumnHidden(2));
  EXPECT_TRUE(grid.isColumnHidden(4));
  EXPECT_EQ(grid.columnWidth(0), 120);
  EXPECT_EQ(grid.Col_Width(1), 120);

  grid.Set_Column_Hidden(3, false);
  grid.Set_Col_Width(5, 300);

  EXPECT_FALSE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.columnWidth(4), 300);

  // Dragging a header border goes through the header's resizeSection, and Col_Width must report
  // the new width. That width must also survive a later row-count change.
  grid.horizontalHeader()->resizeSection(0, 90);  // as the user drags the border
  EXPECT_EQ(grid.Col_Width(1), 90);
  grid.Set_RowCount(5);
  EXPECT_EQ(grid.columnWidth(0), 90);

  // Column 0's width is the width of the vertical header.
  grid.Set_Col_Width(0, 32);
  EXPECT_EQ(grid.verticalHeader()->width(), 32) << "column 0 is the fixed column's width";

  // Hiding column 0 hides both the vertical header and the corner label.
  grid.Set_Column_Hidden(0, true);
  EXPECT_TRUE(grid.verticalHeader()->isHidden()) << "hiding column 0 hides the fixed column";
  EXPECT_FALSE(grid.findChild<QLabel*>()->isVisible());
}

TEST_F(Column_Grid_Test, HintIsAskedForTheCellUnderTheMouse)
{
  std::vector<std::string> asked;
  // The handler receives the hint as a QString reference and writes it only for column 3, so other
  // cells get nothing.
  QObject::connect(&grid, &Column_Grid::Grid_Hint, [&](int col, int row, QString& hint) {
    asked.push_back(Recorded_Events::Where(col, row));
    if (col == 3) hint = "NByte: 4";
  });
  const QPoint pos = Center_Of(3, 6);
  // A QHelpEvent is sent straight to the viewport, as Qt does when the mouse rests, so the grid
  // answers synchronously.
  QHelpEvent event(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
  QApplication::sendEvent(grid.viewport(), &event);
  EXPECT_THAT(asked, ElementsAre("3,6"));
  EXPECT_EQ(QToolTip::text(), "NByte: 4");
  QToolTip::hideText();

  grid.setToolTip("Select a device in the list");
  const QPoint other = Center_Of(1, 6);
  QHelpEvent no_hint(QEvent::ToolTip, other, grid.viewport()->mapToGlobal(other));
  QApplication::sendEvent(grid.viewport(), &no_hint);
  EXPECT_THAT(asked, ElementsAre("3,6", "1,6"));
  // When the hint stays empty, the grid's own tool tip is shown.
  EXPECT_EQ(QToolTip::text(), "Select a device in the list") << "a cell without a hint shows the grid's own";
  QToolTip::hideText();
}

TEST_F(Column_Grid_Test, ACellTooNarrowForItsTextShowsTheWholeTextAsToolTip)
{
  const std::string name = "AI 8x THERMOCOUPLE TYPE J/K/N/S, 50 Hz";
  grid.Set_Cells(5, 3, name);
  grid.Set_Cells(5, 4, "Pump");
  // At 80 px the long name cannot fit, but "Pump" still does.
  grid.Set_Col_Width(5, 80);
  auto tool_tip_at = [this](int col, int row) {
    const QPoint pos = Center_Of(col, row);
    QHelpEvent event(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(grid.viewport(), &event);
    return QToolTip::text().toStdString();
  };
  EXPECT_EQ(tool_tip_at(5, 3), name);
  // The tool-tip role is read directly for cells that are expected to have none.
  EXPECT_EQ(Model_Index(5, 4).data(Qt::ToolTipRole).toString(), "") << "a text that fits has no tool tip";
  grid.Set_Col_Width(5, 400);
  EXPECT_EQ(Model_Index(5, 3).data(Qt::ToolTipRole).toString(), "") << "the column widened, the name fits";
  grid.Set_Editor(4, Cell_Editor::Check_Box);
  grid.Set_Cells(4, 3, "Y");
  // A check-box cell holding "Y" paints no text, so it never needs a tool tip.
  EXPECT_EQ(Model_Index(4, 3).data(Qt::ToolTipRole).toString(), "") << "a check box shows no text";
  QToolTip::hideText();
}

TEST_F(Column_Grid_Test, AFittedColumnHoldsItsHeaderAndWidestValueAndTheStretchedOneTakesTheRest)
{
  const QFontMetrics metrics(grid.font());
  grid.Set_Cells(3, 0, "Dimension of the frame");
  // The header text is wider than the single value "8", so the header sets the width.
  grid.Fit_Col_Width(3, {"8"});
  EXPECT_GT(grid.Col_Width(3), metrics.horizontalAdvance("Dimension of the frame")) << "the header decides";
  grid.Fit_Col_Width(2, {"2.0A (11 bits)", "2.0B (29 bits)"});
  EXPECT_GT(grid.Col_Width(2), metrics.horizontalAdvance("2.0B (29 bits)")) << "the widest value decides";
  // The upper bound checks that fitting adds only a small margin, under 20 px.
  EXPECT_LT(grid.Col_Width(2), metrics.horizontalAdvance("2.0B (29 bits)") + 20);
  grid.Fit_Col_Width(0, {"2000"});
  EXPECT_GT(grid.verticalHeader()->width(), metrics.horizontalAdvance("2000")) << "the fixed column holds row numbers";

  grid.Set_Stretch_Col(5);
  QApplication::processEvents();
  int columns = 0;
  // The widths of all model columns are summed for comparison with the viewport.
  for (int section = 0; section < grid.model()->columnCount(); ++section) columns += grid.columnWidth(section);
  EXPECT_EQ(columns, grid.viewport()->width()) << "the stretched column fills the grid";
  const int stretched = grid.columnWidth(4);
  // Widening column 1 by 30 px takes exactly 30 px from the stretched column.
  grid.Set_Col_Width(1, grid.Col_Width(1) + 30);
  QApplication::processEvents();
  EXPECT_EQ(grid.columnWidth(4), stretched - 30) << "it gives way to the others";
  // Setting the stretched column's own width has no effect, because it keeps taking what is left.
  grid.Set_Col_Width(5, 10);
  EXPECT_EQ(grid.columnWidth(4), stretched - 30) << "its own width does not count";
}

TEST_F(Column_Grid_Test, ClicksAndKeysMoveTheCurrentRowAndFireClick)
{
  Recorded_Events recorded(grid);
  Click_Cell(5, 3);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 5);
  Press_Key(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 4);
  Press_Key(&grid, Qt::Key_Up);
  Press_Key(&grid, Qt::Key_Up);
  Press_Key(&grid, Qt::Key_Up);
  Press_Key(&grid, Qt::Key_Up);  // already at the first data row: no move, no click
  EXPECT_EQ(grid.Row(), 1);
  // One Click for the first click, one for Down, and one for each of the three Up presses that
  // moved from 4 to 1 make five; the fourth Up adds nothing.
  EXPECT_THAT(recorded.events, ElementsAre("Click", "Click", "Click", "Click", "Click"));
}

TEST_F(Column_Grid_Test, DoubleClickReportsTheCellAndOpensNoEditor)
{
  Recorded_Events recorded(grid);
  Double_Click_Cell(1, 9);
  // The order is Click, then Dbl_Click_Cell with the cell, then the plain Dbl_Click.
  EXPECT_THAT(recorded.events, ElementsAre("Click", "Dbl_Click_Cell 1,9", "Dbl_Click"));
  // Pending events are handled so that any editor a double click might open would exist before the
  // check below.
  QApplication::processEvents();
  EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(grid.Row(), 9);
}

TEST_F(Column_Grid_Test, CurrentRowStartsAtTheFirstDataRowAndStaysInsideTheGrid)
{
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  grid.Set_Row(40);
  // Grid row 40 is model row 39 because the header row is not in the model.
  EXPECT_EQ(grid.currentIndex().row(), 39);
  grid.Set_Row(0);
  grid.Set_Row(51);
  // Row 0 is the header and 51 is past the last data row 50, so both are ignored and the row stays
  // at 40.
  EXPECT_EQ(grid.Row(), 40) << "the header row and rows past the end are not chosen";
  grid.Set_RowCount(11);
  // Shrinking to 11 rows leaves data rows 1 to 10, so the current row drops from 40 to the last
  // one, 10.
  EXPECT_EQ(grid.Row(), 10);
  EXPECT_EQ(grid.currentIndex().row(), 9);
  grid.Set_RowCount(1);
  EXPECT_EQ(grid.Row(), 0) << "no data row";
}

TEST_F(Column_Grid_Test, WholeRowSelection)
{
  grid.Set_Row_Select(true);
  Click_Cell(3, 4);
  const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
  // Grid row 4 is model row 3, and all 5 model columns are selected.
  EXPECT_EQ(selected.size(), 5);
  for (const QModelIndex& index : selected) EXPECT_EQ(index.row(), 3);
}

TEST_F(Column_Grid_Test, WithoutAFixedColumnColumnZeroIsAnOrdinaryColumn)
{
  Recorded_Events recorded(grid);
  // With no fixed column, column 0 becomes a model column, so the model has 6 columns and the
  // vertical header is hidden.
  grid.Set_Fixed_Cols(0);
  grid.Set_Cells(0, 2, "126");
  EXPECT_EQ(grid.model()->columnCount(), 6);
  EXPECT_TRUE(grid.verticalHeader()->isHidden());
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "N");
  EXPECT_EQ(Shown(0, 2), "126");
  Double_Click_Cell(0, 2);
  EXPECT_THAT(recorded.events, ElementsAre("Click", "Dbl_Click_Cell 0,2", "Dbl_Click"));
  // Column 0 becomes editable once it is no longer fixed.
  EXPECT_FALSE(grid.Column_Read_Only(0));
}

}  // namespace
