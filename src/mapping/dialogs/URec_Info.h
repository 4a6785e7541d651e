#pragma once
// The CAN byte-mapping dialogs: for each frame of the selected slave, which PROFIBUS byte each CAN
// data byte is tied to. One form serves both sides: TFRec_Info for the receive frames (PROFIBUS
// output bytes) and TF_Sen_Info for the send frames (PROFIBUS input bytes).
#include "mapping/URec_Info.h"
#include "platform/qt/Dialog_Frame.h"

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// What tells the two dialogs apart.
struct CAN_Info_Setup {
  const char* form_name;
  CAN_Side side;
  const char* design_desc;       // L_SW_Desc
  const char* byte_label_name;   // "ST_CAN_goto_Byte" or "ST_CAN_Byte", followed by 1 to 8
  int first_text;                // caption; then, from first_text + 2: OK, Cancel, CobID, Bytes, 8 labels, 8 labels, "Not in use"
  int show_caption;              // caption the network page sets, followed by the slave's address
};

class CAN_Info_Form : public Dialog_Frame {
  Q_OBJECT
 public:
  CAN_Info_Form(const CAN_Info_Setup& setup, QWidget* parent);
  void Set_Lang();

  CAN_Side Side() const { return setup_.side; }
  int Show_Caption() const { return setup_.show_caption; }

  // Before each showing: the frames' CobIDs, their choices (Data_arr) and the byte lists' items
  // "None" and "1" to `item_count`. No frame is selected afterwards.
  void Fill(const std::vector<std::string>& cob_ids, std::vector<TRecInfo> data, int32_t item_count);
  // The same from the slave's frames of this dialog's side.
  void Fill(const Device& slave);
  // After OK: the choices into the frames' Def_Byte texts.
  void Take(Device& slave) const;

  // One element per frame, in list order; the user's choices while the dialog is open.
  std::vector<TRecInfo> Data_arr;

  QListWidget* LB_CobID;
  QLabel* ST_CobID;
  QLabel* ST_Bytes;
  std::array<QWidget*, CAN_Data_Bytes> Panel{};
  std::array<QLabel*, CAN_Data_Bytes> ST_Byte{};  // ST_CAN_goto_Byte1.. or ST_CAN_Byte1..
  std::array<QComboBox*, CAN_Data_Bytes> CB_Byte{};
  std::array<QLabel*, CAN_Data_Bytes> ST_PROFIBUS_Byte{};
  std::array<QLabel*, CAN_Data_Bytes> L_NotInUse_Byte{};
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 protected:
  // The dialog opens with no frame selected: the frame list does not take the focus, which would
  // select its first frame.
  void Form_Opened() override;

 private:
  void Place_Byte_Row(int k);
  TRecInfo* Selected_Frame();
  // Shows the selected frame's bytes; changes no choice.
  void LB_CobIDClick();
  // The user picked `item` in byte list k: the selected frame's byte k takes it.
  void CB_ByteChange(int k, int item);

  CAN_Info_Setup setup_;
  int32_t item_count_ = 0;
};

class TFRec_Info : public CAN_Info_Form {
  Q_OBJECT
 public:
  explicit TFRec_Info(QWidget* parent = nullptr);
};

class TF_Sen_Info : public CAN_Info_Form {
  Q_OBJECT
 public:
  explicit TF_Sen_Info(QWidget* parent = nullptr);
};

extern TFRec_Info* FRec_Info;
extern TF_Sen_Info* F_Sen_Info;
