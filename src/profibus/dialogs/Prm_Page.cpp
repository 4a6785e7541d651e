/*
 * Lays out and drives one parameter page: a typed list of the parameters of whatever target the
 * page's callback returns, a RAW byte view, the selected parameter's limits with an edit, and a
 * list of allowed values. Every refresh calls the callback again, so a page without a target shows
 * empty lists. The selected list row picks the parameter for the raw selection, the values list
 * and the limits. Show_All refills the list before refreshing the rest, and Write calls it only
 * after a write succeeds.
 */
#include "profibus/dialogs/Prm_Page.h"

#include "base/ULanguage.h"
#include "platform/Conversions.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Dialog_Frame.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/UProfi_Dev.h"
#include "profibus/dialogs/Editor_Grids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int List_Cols = 5;  // "Byte", "Type", "Name", "Value", "Module Prm" (the value's text)
constexpr int List_Byte_Col = 0;
constexpr int List_Type_Col = 1;
constexpr int List_Name_Col = 2;
constexpr int List_Value_Col = 3;
constexpr int List_Prm_Text_Col = 4;
constexpr int List_Width = 560;
constexpr int List_Height = 190;
constexpr int Raw_Top = 238;
constexpr int Modify_Top = 350;
constexpr int Values_Left = 280;

}  // namespace

// gsd_ is kept as a reference, so the GSD file must outlive this page.
Prm_Page::Prm_Page(QWidget* page, const Prm_Page_Names& names, int left, std::function<std::optional<Prm_Target>()> target,
                   const TGSD_File& gsd)
    : QObject(page), target_(std::move(target)), gsd_(gsd)
{
  List_Label = Place<QLabel>(page, names.List_Label, left, 6, List_Width, 16);
  List = Make_List_Grid(page, names.List, left, 24, List_Width, List_Height, List_Cols);
  // The text column keeps a fixed 120 pixels, while the name column takes whatever width is left.
  List->Set_Col_Width(List_Prm_Text_Col, 120);
  List->Set_Stretch_Col(List_Name_Col);
  Raw_Label = Place<QLabel>(page, names.Raw_Label, left, Raw_Top - 18, List_Width, 16);
  Raw = Make_Byte_Grid(page, names.Raw, left, Raw_Top, 3);
  Modify_Value = Place<QLabel>(page, "", left, Modify_Top, 200, 16);
  QLabel** captions[] = {&Min_Caption, &Max_Caption, &Default_Caption, &New_Caption};
  // The four captions are stacked 26 pixels apart, at +20, +46, +72 and +98, beside Min, Max,
  // Default and Edit.
  for (int i = 0; i < 4; ++i) *captions[i] = Place<QLabel>(page, "", left, Modify_Top + 20 + 26 * i, 100, 20);
  Min = Place<QLabel>(page, names.Min, left + 104, Modify_Top + 20, 160, 20);
  Max = Place<QLabel>(page, names.Max, left + 104, Modify_Top + 46, 160, 20);
  Default = Place<QLabel>(page, names.Default, left + 104, Modify_Top + 72, 160, 20);
  Edit = Place<QLineEdit>(page, names.Edit, left + 104, Modify_Top + 98, 160, 22);
  Apply = Place<QPushButton>(page, names.Apply, left, Modify_Top + 126, 100, 26);
  Set_Default = Place<QPushButton>(page, names.Set_Default, left + 108, Modify_Top + 126, 100, 26);
  // The values list sits right of the modify block and is 560 - 280 = 280 pixels wide.
  Values = Make_List_Grid(page, names.Values, left + Values_Left, Modify_Top, List_Width - Values_Left, 150, 2);
  Values->Set_Stretch_Col(1);
  connect(List, &Column_Grid::Click, this, &Prm_Page::Show_Current);
  connect(Values, &Column_Grid::Click, this, &Prm_Page::Values_Click);
  connect(Apply, &QPushButton::clicked, this, [this] { Write(false); });
  connect(Set_Default, &QPushButton::clicked, this, [this] { Write(true); });
  Dialog_Frame::Enter_Presses(Edit, Apply);
}

void Prm_Page::Set_Lang(const Prm_Page_Texts& texts)
{
  List_Label->setText(Q(Lang(texts.List_Label)));
  // Headers come first, so each column fit below can take its header into account.
  Set_Grid_Headers(List, texts.List_Headers);
  List->Fit_Col_Width(List_Byte_Col, {Widest_Count_Text});
  List->Fit_Col_Width(List_Type_Col, Prm_Type_Texts());
  List->Fit_Col_Width(List_Value_Col, Widest_Prm_Values());
  Raw_Label->setText(Q(Lang(texts.Raw_Label)));
  Modify_Value->setText(Q(Lang(texts.Modify_Value)));
  QLabel* captions[] = {Min_Caption, Max_Caption, Default_Caption, New_Caption};
  // The four captions are consecutive texts starting at texts.Captions.
  for (int i = 0; i < 4; ++i) captions[i]->setText(Q(Lang(texts.Captions + i)));
  Apply->setText(Q(Lang(texts.Apply)));
  Set_Default->setText(Q(Lang(texts.Set_Default)));
  Set_Grid_Headers(Values, texts.Value_Headers);
  Values->Fit_Col_Width(0, Widest_Prm_Values());
}

// Row 0 is the header, so row 1 is parameter index 0.
std::optional<Current_Prm> Prm_Page::Current(const Prm_Target& target) const { return Prm_At(gsd_, target, List->Row() - 1); }

void Prm_Page::Show_Prm()
{
  // The refill keeps the selected row when it still exists. If the list shrank, for example from
  // row 6 to 4 rows, the selection falls back to row 1.
  const int remembered = List->Row();
  const std::optional<Prm_Target> target = target_();
  Fill_Grid_Rows(List, target ? Prm_Rows(gsd_, *target) : std::vector<std::vector<std::string>>{});
  List->Set_Row(remembered >= 1 && remembered < List->RowCount() ? remembered : 1);
}

void Prm_Page::Show_Raw()
{
  const std::optional<Prm_Target> target = target_();
  // The byte offset comes from column 0 of the selected row; text that is not a number, such as a
  // blank row, gives -1.
  const int64_t byte = Str_To_Int64_Def(List->Cells(0, List->Row()), -1);
  // Without a target the raw view gets an empty span. A cell is selected only when Fill_Raw_View
  // returns one.
  const std::optional<Grid_Cell_Pos> cell = Fill_Raw_View(Raw->Table(), target ? target->Raw : std::span<const uint8_t>{}, byte);
  if (cell) Raw->Select_Cell(cell->Col, cell->Row);
}

void Prm_Page::Show_Value()
{
  const std::optional<Prm_Target> target = target_();
  const std::optional<Current_Prm> prm = target ? Current(*target) : std::nullopt;
  std::vector<std::vector<std::string>> rows;
  // Without a target or a current parameter, rows stays empty and the values list shows one blank
  // row.
  if (prm)
    for (auto& [value, text] : Prm_Value_List(gsd_, *prm->Def)) rows.push_back({value, text});
  Fill_Grid_Rows(Values, rows);
}

void Prm_Page::Show_Min_Max_Default()
{
  const std::optional<Prm_Target> target = target_();
  const std::optional<Current_Prm> prm = target ? Current(*target) : std::nullopt;
  // The labels and the edit keep their previous texts when there is nothing to show.
  if (!prm) return;
  const Prm_Limits limits = Prm_Limit_Texts(*prm, *target);
  Min->setText(Q(limits.Min));
  Max->setText(Q(limits.Max));
  Default->setText(Q(limits.Default));
  Edit->setText(Q(limits.Value));
}

void Prm_Page::Show_Current()
{
  Show_Raw();
  Show_Value();
  Show_Min_Max_Default();
}

void Prm_Page::Show_All()
{
  Show_Prm();
  Show_Current();
}

void Prm_Page::Write(bool use_default)
{
  const std::optional<Prm_Target> target = target_();
  const std::optional<Current_Prm> prm = target ? Current(*target) : std::nullopt;
  if (!prm) return;
  // "Default" ignores the edit, while "Apply" passes the edit's text as typed.
  const bool written = use_default ? Apply_Prm_Default(*prm, *target) : Apply_Prm_Text(*prm, *target, Edit->text().toStdString());
  // A refused write leaves every grid and label as it was.
  if (written) Show_All();
}

void Prm_Page::Values_Click()
{
  // The edit changes only when Picked_Value gets a value from column 0 of the clicked row.
  if (std::optional<std::string> value = Picked_Value(Values->Cells(0, Values->Row()))) Edit->setText(Q(*value));
}
