#include "mapping/dialogs/CAN_Slave_Dialogs.h"

#include "mapping/dialogs/URec_Info.h"
#include "shell/dialogs/Dialog_Texts.h"

namespace {

QString Caption(int text, const Device& slave) { return Lang_Q(text) + QString::number(slave.ID); }

}  // namespace

bool Show_CAN_Info(CAN_Info_Form& form, Device& slave)
{
  const CAN_Side side = form.Side();
  form.Fill(Cob_IDs_Of(slave, side), Rec_Infos_Of(slave, side), Byte_Choice_Count(slave, side));
  form.setWindowTitle(Caption(form.Show_Caption(), slave));
  if (form.exec() != QDialog::Accepted) return false;
  Write_Rec_Infos(slave, side, form.Data_arr);
  return true;
}

bool Show_CAN_Receive_Info(Device& slave) { return Show_CAN_Info(*FRec_Info, slave); }

bool Show_CAN_Send_Info(Device& slave) { return Show_CAN_Info(*F_Sen_Info, slave); }
