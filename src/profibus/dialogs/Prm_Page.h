#pragma once
// The part the slave editor's two parameter pages share: the typed parameter list, the RAW view,
// "Modify Value" with its limits, new-value edit, "Apply" and "Default", and the values list. Each
// page gives the parameters it shows through `Target`.
#include "profibus/UProfi_Dev_Prm.h"

#include <QObject>
#include <functional>
#include <optional>

class Column_Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls' names on one page.
struct Prm_Page_Names {
  const char* List;
  const char* List_Label;
  const char* Raw;
  const char* Raw_Label;
  const char* Min, *Max, *Default;
  const char* Edit;
  const char* Apply, *Set_Default;
  const char* Values;
};

// The texts of one page: the list label, its five headers, the RAW label, "Modify Value", the four
// captions, "Apply", "Default" and the two headers of the values list, from `first` on.
struct Prm_Page_Texts {
  int List_Label, List_Headers, Raw_Label, Modify_Value, Captions, Apply, Set_Default, Value_Headers;
};

class Prm_Page : public QObject {
 public:
  // Places the controls in `page` from `left` on.
  Prm_Page(QWidget* page, const Prm_Page_Names& names, int left, std::function<std::optional<Prm_Target>()> target,
           const TGSD_File& gsd);
  void Set_Lang(const Prm_Page_Texts& texts);

  // The four refreshes, in each page's own order.
  void Show_Prm();
  void Show_Raw();
  void Show_Value();
  void Show_Min_Max_Default();
  // What a click on the typed list and every write refresh.
  void Show_Current();
  void Show_All();
  // "Apply" (the edit's number) or "Default"; a refused value changes nothing and says nothing.
  void Write(bool use_default);
  void Values_Click();

  QLabel* List_Label;
  Column_Grid* List;
  QLabel* Raw_Label;
  Column_Grid* Raw;
  QLabel* Modify_Value;
  QLabel* Min_Caption, *Max_Caption, *Default_Caption, *New_Caption;
  QLabel* Min, *Max, *Default;
  QLineEdit* Edit;
  QPushButton* Apply, *Set_Default;
  Column_Grid* Values;

 private:
  std::optional<Current_Prm> Current(const Prm_Target& target) const;

  std::function<std::optional<Prm_Target>()> target_;
  const TGSD_File& gsd_;
};
