/*
 * Binds the network page's four CAN buttons to one shared routine, each run on its own dialog
 * object.
 */
#include "mapping/dialogs/CAN_Slave_Dialogs.h"

#include "base/ULanguage.h"
#include "mapping/dialogs/UCAN_Rec_Frames.h"
#include "mapping/dialogs/URec_Info.h"
#include "platform/qt/Dialog_Texts.h"
#include "profibus/UPROFI_Network_Actions.h"

namespace {

// Take runs only after OK, so Cancel leaves the slave record as it was. The caption appends the
// address with no separator: address 12 gives the text followed by "12".
template <class Form>
bool Show_For_Slave(Form& form, Device& slave)
{
  form.Fill(slave);
  form.setWindowTitle(Q(Lang(form.Show_Caption())) + QString::number(slave.ID));
  if (form.exec() != QDialog::Accepted) return false;
  form.Take(slave);
  return true;
}

}  // namespace

bool Show_CAN_Receive_Frames(Device& slave) { return Show_For_Slave(*FCAN_Rec_Frames, slave); }

bool Show_CAN_Receive_Info(Device& slave) { return Show_For_Slave(*FRec_Info, slave); }

bool Show_CAN_Send_Frames(Device& slave) { return Show_For_Slave(*FCAN_Send_Frame, slave); }

bool Show_CAN_Send_Info(Device& slave) { return Show_For_Slave(*F_Sen_Info, slave); }

void Connect_CAN_Dialogs(Network_Page_Actions& actions)
{
  actions.CAN_Receive = Show_CAN_Receive_Frames;
  actions.CAN_Receive_Info = Show_CAN_Receive_Info;
  actions.CAN_Send = Show_CAN_Send_Frames;
  actions.CAN_Send_Info = Show_CAN_Send_Info;
}
