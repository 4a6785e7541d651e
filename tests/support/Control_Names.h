#pragma once
// Readable names for the controls whose own names (the names the forms were drawn with) say nothing,
// so that a journey reads as the user's steps: user.Click(main_window::Update_Device) rather than
// user.Click("LbButton2"). Controls whose names already say what they are keep them.

namespace main_window {
inline constexpr const char* Update_Device = "LbButton2";
inline constexpr const char* Open_Configuration = "open";
}  // namespace main_window

namespace open_configuration {
inline constexpr const char* Configurations = "ListBox1";
}  // namespace open_configuration

namespace software_options {
// The language names of the language page, first and second of the page shown.
inline constexpr const char* First_Language = "L_L1";
inline constexpr const char* Second_Language = "L_L2";
}  // namespace software_options

namespace network_page {
inline constexpr const char* Add_Slave = "LbButton1";
inline constexpr const char* Modify_Slave = "LbButton2";
inline constexpr const char* Remove_Slave = "LbButton3";
inline constexpr const char* Master_Options = "LbButton5";
}  // namespace network_page

namespace master_options {
inline constexpr const char* Watchdog_Time = "Label12";
}  // namespace master_options

namespace slave_editor {
inline constexpr const char* Pages = "AdvPageControl1";
inline constexpr const char* Insert_Module = "SpeedButton3";
inline constexpr const char* Insert_All_Modules = "SpeedButton1";
inline constexpr const char* Manual_Module = "SpeedButton5";
inline constexpr const char* Apply_Module_Parameter = "LbButton2";
}  // namespace slave_editor

namespace ping_test {
inline constexpr const char* Address = "Edit1";
}  // namespace ping_test

namespace ping_result {
inline constexpr const char* Message = "Label1";
inline constexpr const char* OK = "LbButton1";
}  // namespace ping_result

namespace engineering_units {
inline constexpr const char* Unit_Name = "Label5";
}  // namespace engineering_units

// The tab sheets of the mapping pages (Define Offset, BACnet, CANopen) and their explanation label.
namespace mapping_page {
inline constexpr const char* Pages = "PageControl1";
inline constexpr const char* Select_Slave_Label = "Label1";
}  // namespace mapping_page
