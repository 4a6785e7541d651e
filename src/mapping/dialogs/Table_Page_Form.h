#pragma once
// The window of a mapping page, built from its Page_Layout: title panel, `PageControl1` with one tab
// per table each holding its Column_Grid (named by the page description: `sga`, `sgb`, ...), and the button panel
// with `Btn_OK`, `Btn_Cancel`, `Btn_DelRow` and, where the description gives their texts, `Btn_InsRow`,
// `Btn_CopyRow`, `Btn_PasteRow`.
//
// Usage: a page is a subclass that hands its Page_Layout to the constructor
//   class TFSet_PDO_Access : public Table_Page_Form {
//    public: TFSet_PDO_Access() : Table_Page_Form(PDO_Access_Page()) {} };
// and its caller opens it with Show_For(devices) (or sets Slaves before exec()). Every opening loads the file (first tab active, Do_Copy
// cleared); OK checks, saves and accepts, or stays open; Cancel and the close box save nothing.
// A page without a file (Page_Layout::file nullptr) shows the grids as its caller filled them, and
// its OK checks and accepts; the caller takes the rows back.
// Texts are set once (Set_Lang at creation); messages are read when shown. Pages that do more on a
// row button override its handler.
#include "base/Slave_Summary.h"
#include "mapping/Table_Page.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Frame.h"
#include "profibus/UDevice.h"

#include <vector>

class QPushButton;
class QTabWidget;

// The grid of `table`, named by it, on `parent` at the given place: columns, editors, items, widths
// and the table's rows. Pages with grids of their own build them through it too.
Column_Grid* Make_Table_Grid(const Table_Layout& table, QWidget* parent, int left, int top, int width, int height);

class Table_Page_Form : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit Table_Page_Form(Page_Layout page, QWidget* parent = nullptr);

  void Set_Lang();
  const Page_Layout& Layout() const { return layout_; }

  // Shows the page modally, its checks using the network's slaves as `devices` holds them now; true
  // when it closed with OK (the file written).
  bool Show_For(const std::vector<Device>& devices);

  // The network's slaves (address and byte counts) that the checks use.
  Slave_List Slaves;
  // A row was copied since the page was opened.
  bool Do_Copy = false;

  virtual void FormShow();
  bool Controllo_dati();
  virtual void Btn_OKClick();
  virtual void Btn_DelRowClick();
  virtual void Btn_InsRowClick();
  virtual void Btn_CopyRowClick();
  virtual void Btn_PasteRowClick();
  void Delete_Row(int row, Column_Grid& grid);

  // The grid on the active tab.
  Column_Grid& Active_Grid();
  Table_Grids Grids();

  QTabWidget* PageControl1;
  std::vector<QWidget*> Tab_Sheets;
  std::vector<Column_Grid*> Tables;  // one per table of the page, in its order
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;
  QPushButton* Btn_DelRow;
  QPushButton* Btn_InsRow = nullptr;
  QPushButton* Btn_CopyRow = nullptr;
  QPushButton* Btn_PasteRow = nullptr;

 protected:
  void Form_Opened() override { FormShow(); }
  const std::string& File_Path() const;
  // Pages whose tables change with the project (key column, item lists) adjust their Page_Layout here.
  Page_Layout& Layout_To_Change() { return layout_; }
  // What the checks know besides the cells: the network's slaves; pages that check more add it here.
  virtual Check_Context Checks_Context() const;

 private:
  QPushButton* Add_Row_Button(const char* name, int& left, void (Table_Page_Form::*handler)());
  void Add_Table(const Table_Layout& table);

  Page_Layout layout_;
  Table_Page_Session session_;
};
