#pragma once
// What the network page hands to the dialogs it opens, as plain data, and the callbacks through which
// it opens them. Start-up fills the callbacks of `FPROFI_Network->Actions`; one left empty makes its
// button (or Add and Modify, for the slave editor) do nothing.
//
//   FPROFI_Network->Actions.Edit_Slave = [](const Slave_Editor_Input& in) -> std::optional<Slave_Editor_Result> {
//     ... fill the editor from `in`, show it; std::nullopt unless it closed with OK ...
//   };
//   FPROFI_Network->Actions.CAN_Receive = [](Device& slave) {
//     ... fill the dialog from `slave`, show it; on OK copy the rows back ...
//     return accepted;  // true when `slave` was changed
//   };
//
// The page chooses the slave (the selection rules), checks the list is not empty for the CANopen
// tables, stores the results in its list and writes the files only on its own OK.
#include "profibus/UDevice.h"
#include "profibus/UGSD.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The states of the slave editor's controls that the page sets and reads back.
struct Slave_Editor_Controls {
  std::string E_ID = "1";
  std::string E_ID_Modbus = "1";
  bool CB_En_Sync_Enabled = true;
  bool CB_En_Sync = false;
  bool CB_En_Freeze_Enabled = true;
  bool CB_En_Freeze = false;
  bool CB_En_PROFI_TO = false;
  bool CB_En_Modbus_TO = false;
  std::string E_TO_Modbus = "1000";
  bool CB_Read_Mod_Conf = false;
  bool CB_SendBroadcast = false;
};

// What the page gives the editor when it opens it.
struct Slave_Editor_Input {
  std::string File_GSD;     // the copy's full path in "GSD_File": the name the editor shows and stores
  std::string Decode_File;  // the file to decode: File_GSD, or a file waiting to replace the copy
  uint8_t New_Dev = 1;      // 1 = a new slave, 0 = an existing one

  Slave_Editor_Controls Controls;
  // For a new slave (New_Dev 1) these three controls keep the state of the editor's last opening:
  // only the other controls above are set.
  bool Keep_E_ID = false;
  bool Keep_E_ID_Modbus = false;
  bool Keep_CB_Read_Mod_Conf = false;

  // An existing slave's stored selection and parameter bytes (empty for a new slave).
  std::vector<TModulo> List_Mod_Sel;
  std::vector<TModulo_Prm_Data> Lista_Prm_Data_Mod;  // one entry per List_Mod_Sel entry
  std::vector<uint8_t> Array_Prm_Data;
  std::vector<uint8_t> Array_Prm_Data_Modify;
  bool App_Use_Usr_PRM_Manually = false;
  int32_t App_Len_Usr_PRM_Manually = 0;
  Prm_Area App_Data_Usr_PRM_Manually{};
};

// What the editor gives back when it closed with OK.
struct Slave_Editor_Result {
  Slave_Editor_Controls Controls;  // every control's state as the user left it
  TGSD_File GSDFile;               // the decoded file with the selected modules and edited parameters
};

// Opens the slave editor; std::nullopt when it did not close with OK.
using Slave_Editor = std::function<std::optional<Slave_Editor_Result>(const Slave_Editor_Input&)>;

// A dialog that edits the selected slave's record; true when it changed the record (closed with OK).
using Slave_Dialog = std::function<bool(Device& slave)>;
// A page that reads the whole slave list while it is open and keeps its own file; true when it
// closed with OK.
using Slave_List_Page = std::function<bool(const std::vector<Device>& devices)>;

// The dialogs the network page opens, filled in at start-up by the units that build them.
struct Network_Page_Actions {
  Slave_Editor Edit_Slave;  // "Add Slave PROFIBUS ", "Modify Slave PROFIBUS", a double click on the tree

  // Models 8 and 13: "Set SDO Server", "Set SDO Client", "Set PDO Access" (not called on an empty list).
  Slave_List_Page Set_SDO_Server;
  Slave_List_Page Set_SDO_Client;
  Slave_List_Page Set_PDO_Access;

  // Models 11 and 12: "Receive CAN Frames", "Info Receive CAN", "Send CAN Frames", "Info Send CAN";
  // the slave node or one of its detail lines selected.
  Slave_Dialog CAN_Receive;
  Slave_Dialog CAN_Receive_Info;
  Slave_Dialog CAN_Send;
  Slave_Dialog CAN_Send_Info;

  // Model 7: "Set BACnet Access"; a slave node selected.
  Slave_Dialog Set_BACnet_Access;
};
