#pragma once
// The gateway models: one row per value of Model_Type.
#include <array>
#include <cstddef>
#include <string>

enum class Compiler_Kind { Bank, Bank_CAN };
// The main window's buttons of steps 4 to 6 (steps 1 to 3 are the same for every model).
enum class Step_Button { None, Define_Offset, PROFINET_XML, BACnet_Access, BACnet_Object_Map, Set_BACnet_Access, Update_Device };
enum class Update_Dialog_Kind { TCP, CAN, USB };

struct Model_Row {
  int model_number;       // 94104
  const char* title;      // SW_Title
  const char* desc;       // SW_Desc
  const char* version;    // current software version, "1.000"
  Step_Button steps[3];   // steps 4, 5 and 6
  bool ping_shown;
  int client_height;      // of the main window
  Compiler_Kind compiler;
  Update_Dialog_Kind update_dialog;
};

inline constexpr int Model_Count = 14;

const Model_Row& Model_Info(int model_type);

// "SW" followed by the model number, and the hardware code "HD" followed by it.
std::string Software_Code(int model_type);
std::string Hardware_Code(int model_type);

// The offset maps of the DeviceNet and EtherNet/IP gateways fill the positions below this limit: 455 for
// DeviceNet (models 5 and 10), 500 for EtherNet/IP (model 4).
std::size_t Offset_Limit(int model);

// The gateway model the program runs as: set once at start from the build's Model_Type; tests may set
// it before they create windows.
extern int Model_Type;
