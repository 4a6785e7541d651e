#pragma once
// The gateway models: one row per value of Model_Type.
#include <array>
#include <string>

enum class Compiler_Kind { Bank, Bank_CAN };
enum class Update_Dialog_Kind { TCP, CAN, USB };

struct Model_Row {
  int model_number;       // 94104
  const char* title;      // SW_Title
  const char* desc;       // SW_Desc
  const char* version;    // current software version, "1.000"
  int client_height;      // of the main window
  bool ping_shown;
  Compiler_Kind compiler;
  Update_Dialog_Kind update_dialog;
};

inline constexpr int Model_Count = 14;

const Model_Row& Model_Info(int model_type);

// "SW" followed by the model number, and the hardware code "HD" followed by it.
std::string Software_Code(int model_type);
std::string Hardware_Code(int model_type);

// The gateway model the program runs as: set once at start from the build's Model_Type; tests may set
// it before they create windows.
extern int Model_Type;
