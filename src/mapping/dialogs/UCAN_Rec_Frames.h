#pragma once
// The CAN frame forms: TFCAN_Rec_Frames edits a slave's receive frames, TFCAN_Send_Frame its send
// frames. One form on the mapping-page machinery, without a file: the network page fills the grid
// `sga` from the slave's record before each showing and takes the rows back after OK. The form
// keeps, per row, which of the record's frames the row holds, moved with Delete Row and Insert Row,
// so that each frame keeps its own byte choices.
#include "mapping/UCAN_Rec_Frames.h"
#include "mapping/dialogs/Table_Page_Form.h"

class CAN_Frames_Form : public Table_Page_Form {
  Q_OBJECT
 public:
  CAN_Frames_Form(CAN_Side side, const char* design_desc, int show_caption, QWidget* parent);

  int Show_Caption() const { return show_caption_; }
  // Before each showing: every row numbered and emptied, frame n in row n + 1.
  void Fill(const Device& slave);
  // After OK: the rows up to the first empty CobID become the slave's frames, with their byte choices.
  void Take(Device& slave) const;

  void Btn_DelRowClick() override;
  void Btn_InsRowClick() override;

 private:
  CAN_Side side_;
  int show_caption_;
  Frame_Rows rows_;
};

class TFCAN_Rec_Frames : public CAN_Frames_Form {
  Q_OBJECT
 public:
  explicit TFCAN_Rec_Frames(QWidget* parent = nullptr);
};

class TFCAN_Send_Frame : public CAN_Frames_Form {
  Q_OBJECT
 public:
  explicit TFCAN_Send_Frame(QWidget* parent = nullptr);
};

extern TFCAN_Rec_Frames* FCAN_Rec_Frames;
extern TFCAN_Send_Frame* FCAN_Send_Frame;
