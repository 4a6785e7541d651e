/*
 * Both CAN frame forms share one class that differs only in its side, design text and caption text
 * number. Fill and Take work on the first table only. rows_ tracks which of the record's frames
 * each grid row holds.
 */
#include "mapping/dialogs/UCAN_Rec_Frames.h"

#include <QLabel>

TFCAN_Rec_Frames* FCAN_Rec_Frames = nullptr;
TFCAN_Send_Frame* FCAN_Send_Frame = nullptr;

CAN_Frames_Form::CAN_Frames_Form(CAN_Side side, const char* design_desc, int show_caption, QWidget* parent)
    : Table_Page_Form(CAN_Frames_Page(side), parent), side_(side), show_caption_(show_caption)
{
  L_SW_Desc->setText(design_desc);
}

void CAN_Frames_Form::Fill(const Device& slave) { Fill_Frame_Grid(slave, side_, Tables.front()->Table(), rows_); }

void CAN_Frames_Form::Take(Device& slave) const { Take_Frame_Grid(Tables.front()->Table(), rows_, side_, slave); }

void CAN_Frames_Form::Btn_DelRowClick()
{
  Column_Grid& grid = Active_Grid();
  const int row = grid.Row();
  // rows_ moves only when the grid row was actually deleted or inserted, so each row stays tied to
  // its own frame.
  if (Delete_Table_Row(Layout(), grid.Table(), row)) rows_.Delete_Row(row);
}

void CAN_Frames_Form::Btn_InsRowClick()
{
  Column_Grid& grid = Active_Grid();
  const int row = grid.Row();
  if (Insert_Table_Row(grid.Table(), row)) rows_.Insert_Row(row);
}

TFCAN_Rec_Frames::TFCAN_Rec_Frames(QWidget* parent) : CAN_Frames_Form(CAN_Side::Receive, "Receive CAN Frames", 991, parent) {}

TFCAN_Send_Frame::TFCAN_Send_Frame(QWidget* parent) : CAN_Frames_Form(CAN_Side::Send, "Send CAN Frames", 1038, parent) {}
