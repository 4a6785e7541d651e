/*
 * Both CAN byte-mapping dialogs share CAN_Info_Form, which differs only by its CAN_Info_Setup:
 * form name, side, texts and label names. Fill copies the frames' choices into Data_arr and lists
 * their CobIDs with none selected. Selecting a frame shows its byte rows, and a pick in a byte
 * list writes straight into that frame's Data_arr element. Only Take, which the caller runs after
 * OK, writes Data_arr into the slave, so Cancel leaves the slave as it was.
 */
#include "mapping/dialogs/URec_Info.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

TFRec_Info* FRec_Info = nullptr;
TF_Sen_Info* F_Sen_Info = nullptr;

namespace {

constexpr int Client_Width = 652;
constexpr int Client_Height = 514;
constexpr int Rows_Top = 100;
constexpr int Row_Pitch = 42;
constexpr int Panel_Left = 200;
constexpr int Panel_Width = 436;

// Offsets of the dialog's texts from its caption text.
constexpr int Text_OK = 2;
constexpr int Text_Cancel = 3;
constexpr int Text_CobID = 4;
constexpr int Text_Bytes = 5;
constexpr int Text_Byte_Labels = 6;
constexpr int Text_PROFIBUS_Labels = 14;
constexpr int Text_Not_In_Use = 22;

// Builds object names with 1-based suffixes, e.g. Numbered("CB_Byte", 3) gives "CB_Byte3".
std::string Numbered(const char* name, int k) { return name + std::to_string(k); }

// With first_text 1014, OK is text 1016, Cancel 1017, CobID 1018, Bytes 1019. The byte labels are
// 1020 to 1027, the PROFIBUS labels 1028 to 1035, and "Not in use" is 1036.
const CAN_Info_Setup Receive_Setup = {"FRec_Info", CAN_Side::Receive, "Receive CAN Frames Info", "ST_CAN_goto_Byte", 1014, 1015};
const CAN_Info_Setup Send_Setup = {"F_Sen_Info", CAN_Side::Send, "Send CAN Frames Info", "ST_CAN_Byte", 1059, 1060};

}  // namespace

CAN_Info_Form::CAN_Info_Form(const CAN_Info_Setup& setup, QWidget* parent)
    : Dialog_Frame(setup.form_name, parent), setup_(setup)
{
  ST_CobID = Place<QLabel>(this, "ST_CobID", 16, 80, 160, 18);
  // The height is 8 * 42 - 4 = 332, so the list ends at 432, the same place as the eighth byte
  // panel (394 + 38).
  LB_CobID = Place<QListWidget>(this, "LB_CobID", 16, Rows_Top, 160, 8 * Row_Pitch - 4);
  ST_Bytes = Place<QLabel>(this, "ST_Bytes", Panel_Left, 80, 160, 18);
  for (int k = 1; k <= CAN_Data_Bytes; ++k) Place_Byte_Row(k);
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  Set_Client_Size(Client_Width, Client_Height);
  L_SW_Code->setText(Q(SW_Code));
  L_SW_Desc->setText(setup.design_desc);
  connect(LB_CobID, &QListWidget::currentRowChanged, this, &CAN_Info_Form::LB_CobIDClick);
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void CAN_Info_Form::Place_Byte_Row(int k)
{
  // k is 1-based for names and positions; i indexes the arrays.
  const std::size_t i = static_cast<std::size_t>(k - 1);
  // Byte row k sits at Rows_Top + (k - 1) * Row_Pitch, e.g. row 3 at 100 + 84 = 184.
  QWidget* panel = Place<QWidget>(this, Numbered("Panel", k).c_str(), Panel_Left, Rows_Top + (k - 1) * Row_Pitch, Panel_Width, Row_Pitch - 4);
  Panel[i] = panel;
  ST_Byte[i] = Place<QLabel>(panel, Numbered(setup_.byte_label_name, k).c_str(), 4, 10, 200, 18);
  CB_Byte[i] = Place<QComboBox>(panel, Numbered("CB_Byte", k).c_str(), 208, 6, 72, 26);
  ST_PROFIBUS_Byte[i] = Place<QLabel>(panel, Numbered("ST_PROFIBUS_Byte", k).c_str(), 288, 10, 76, 18);
  L_NotInUse_Byte[i] = Place<QLabel>(panel, Numbered("L_NotInUse_Byte", k).c_str(), 366, 10, 70, 18);
  Set_Text_Colour(L_NotInUse_Byte[i], Qt::red);
  // QComboBox::activated fires only on the user's picks, not on setCurrentIndex in LB_CobIDClick.
  // Showing a frame therefore never rewrites its choices. k is captured so each list reports its
  // own byte number.
  connect(CB_Byte[i], &QComboBox::activated, this, [this, k](int item) { CB_ByteChange(k, item); });
}

void CAN_Info_Form::Set_Lang()
{
  const int first = setup_.first_text;
  setWindowTitle(Q(Lang(first)));
  Btn_OK->setText(Q(Lang(first + Text_OK)));
  Btn_Cancel->setText(Q(Lang(first + Text_Cancel)));
  ST_CobID->setText(Q(Lang(first + Text_CobID)));
  ST_Bytes->setText(Q(Lang(first + Text_Bytes)));
  for (std::size_t i = 0; i < CAN_Data_Bytes; ++i) {
    ST_Byte[i]->setText(Q(Lang(first + Text_Byte_Labels + static_cast<int>(i))));
    ST_PROFIBUS_Byte[i]->setText(Q(Lang(first + Text_PROFIBUS_Labels + static_cast<int>(i))));
    // All eight rows share the one "Not in use" text.
    L_NotInUse_Byte[i]->setText(Q(Lang(first + Text_Not_In_Use)));
  }
}

void CAN_Info_Form::Fill(const std::vector<std::string>& cob_ids, std::vector<TRecInfo> data, int32_t item_count)
{
  Data_arr = std::move(data);
  item_count_ = item_count;
  {
    // The list is blocked so that clearing and refilling it does not run LB_CobIDClick. Row -1
    // leaves no frame selected until the user picks one.
    const QSignalBlocker quiet(LB_CobID);
    LB_CobID->clear();
    for (const std::string& cob_id : cob_ids) LB_CobID->addItem(Q(cob_id));
    LB_CobID->setCurrentRow(-1);
  }
  QStringList items;
  // All byte lists are refilled on every Fill, so a new item count takes effect. Every row starts
  // enabled, with its Not in use label hidden, until a frame is shown.
  for (const std::string& item : Byte_Items(item_count)) items.append(Q(item));
  for (std::size_t i = 0; i < CAN_Data_Bytes; ++i) {
    CB_Byte[i]->clear();
    CB_Byte[i]->addItems(items);
    Panel[i]->setEnabled(true);
    L_NotInUse_Byte[i]->setVisible(false);
  }
}

void CAN_Info_Form::Fill(const Device& slave)
{
  Fill(Cob_IDs_Of(slave, Side()), Rec_Infos_Of(slave, Side()), Byte_Choice_Count(slave, Side()));
}

void CAN_Info_Form::Take(Device& slave) const { Write_Rec_Infos(slave, Side(), Data_arr); }

void CAN_Info_Form::Form_Opened() { Btn_OK->setFocus(); }

TRecInfo* CAN_Info_Form::Selected_Frame()
{
  const int row = LB_CobID->currentRow();
  // Returns nullptr for no selection, or for a list row with no Data_arr element, e.g. when there
  // are more CobIDs than choices.
  if (row < 0 || row >= static_cast<int>(Data_arr.size())) return nullptr;
  return &Data_arr[static_cast<std::size_t>(row)];
}

void CAN_Info_Form::LB_CobIDClick()
{
  const TRecInfo* frame = Selected_Frame();
  if (!frame) return;
  for (int k = 1; k <= CAN_Data_Bytes; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A byte that is not in use disables its panel and shows its red label, but its list still
    // moves to the item Byte_Row gives.
    const Byte_Row_View view = Byte_Row(*frame, k, item_count_);
    Panel[i]->setEnabled(view.in_use);
    L_NotInUse_Byte[i]->setVisible(!view.in_use);
    CB_Byte[i]->setCurrentIndex(view.item);
  }
}

void CAN_Info_Form::CB_ByteChange(int k, int item)
{
  TRecInfo* frame = Selected_Frame();
  // With no frame selected, or no item (-1), nothing is stored.
  if (!frame || item < 0) return;
  // The list index itself becomes byte k's value. By the item order Fill gives, 0 is "None" and n
  // is item "n".
  frame->PosB(k) = static_cast<uint16_t>(item);
}

TFRec_Info::TFRec_Info(QWidget* parent) : CAN_Info_Form(Receive_Setup, parent) {}

TF_Sen_Info::TF_Sen_Info(QWidget* parent) : CAN_Info_Form(Send_Setup, parent) {}
