#pragma once
// The PROFINET device description (GSDML V2.25) of the PROFINET model: one module per PROFIBUS slave
// of the project's "Net_Profi.xml", fixed in the slot numbered like the slave's address.
#include "devicefiles/Device_File.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The fixed values of the document for one model.
struct GSDML_Texts {
  std::string Vendor_ID;
  std::string Device_ID;
  std::string Main_Family;
  std::string Product_Family;
  std::string Vendor_Name;
  std::string Order_Number;
  std::string File_Product_Part;  // after "GSDML-V2.25-Veltrano-" in the file name
  std::string Module_Prefix;
};
GSDML_Texts Init_GSDML_Texts(int model);

struct GSDML_Slave {
  int ID = 0;
  int Num_Inp = 0;
  int Num_Out = 0;
};

inline constexpr int GSDML_First_Slot = 1;    // slot 0 is the access point's
inline constexpr int GSDML_Last_Slot = 126;   // the last of PhysicalSlots
inline constexpr int GSDML_Max_Bytes = 255;

// The slaves of "Net_Profi.xml" in `project_folder`, each child of the root by position, with its
// mandatory "ID", "Num_Inp" and "Num_Out". No file gives no slaves. A missing or malformed value, an
// address outside 1 to 126, a byte count outside 0 to 255 or two slaves at one address raise a
// Compile_Failure.
std::vector<GSDML_Slave> Read_GSDML_Slaves(const std::string& project_folder);
// Ascending by address; slaves at equal addresses keep their order.
void Sort_GSDML_Slaves(std::vector<GSDML_Slave>& slaves);
// The document, one line a text, without line ends.
Text_Lines Write_GSDML(const GSDML_Texts& texts, const std::vector<GSDML_Slave>& slaves);

struct Calendar_Date {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};
// Today's local date; the writer reads the date through GSDML_Today, which tests may replace.
Calendar_Date Local_Today();
extern std::function<Calendar_Date()> GSDML_Today;

// "GSDML-V2.25-Veltrano-" followed by the product part.
std::string GSDML_Fixed_First_Part(const GSDML_Texts& texts);
// "-YYYYMMDD.xml".
std::string GSDML_Date_Part(const Calendar_Date& date);
// 0 when the user part is acceptable, else the index of the text that refuses it: 116 a blank,
// 117 a minus, 1263 a separator or a control character.
int Check_GSDML_User_Part(const std::string& user_part);
// The fixed parts with the user part between them, after one "_" (none when it is empty).
std::string GSDML_File_Name(const std::string& fix1, const std::string& user_part, const std::string& fix2);

// The questions the writer asks; each answers nothing when the user cancels.
struct GSDML_Questions {
  // Shows the file-name dialog with the two fixed parts; the user part on OK.
  std::function<std::optional<std::string>(const std::string& fix1, const std::string& fix2)> User_Part;
  // Shows the save dialog; the confirmed path on OK.
  std::function<std::optional<std::string>(const std::string& filter, const std::string& file_name,
                                           const std::string& folder)>
      Save_Path;
};

// The "PROFINET XML" step for `model` and the project in `project_folder`: reads and checks the slaves,
// asks for the name and the folder, writes the file and reports it. True when the file was written.
bool Create_PROFINET_XML(int model, const std::string& project_folder, const GSDML_Questions& ask);
