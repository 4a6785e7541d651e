/*
 * Holds one row of model data per value of Model_Type, 14 in all. Model_Info turns any index into
 * a row, sending out-of-range indexes to row 13. The software and hardware codes are built from
 * that row's model number. Offset_Limit works on the index itself, not the model number.
 */
#include "base/Model_Table.h"

// The delivered model until the program's start sets the model it was built for.
int Model_Type = 13;

namespace {

using C = Compiler_Kind;
using U = Update_Dialog_Kind;
using B = Step_Button;

// The array position is the Model_Type value, so reordering rows changes every model. Fields
// follow Model_Row: number, title, description, version, buttons of steps 4 to 6, ping_shown,
// client height, compiler and update dialog. In this table the height grows with the buttons used:
// 402 for one, 446 for two, 490 for three.
constexpr std::array<Model_Row, Model_Count> Model_Rows = {{
    {94115, "Veltrano - Configurator SW94115 -  PROFIBUS Master /  Modbus Slave", "PROFIBUS Master / Modbus Slave - Converter", "1.500", {B::Update_Device, B::None, B::None}, true, 402, C::Bank, U::TCP},
    {94114, "Veltrano - Configurator SW94114 -  PROFIBUS Master /  Modbus TCP Slave", "PROFIBUS Master / Modbus TCP Slave - Converter", "1.203", {B::Update_Device, B::None, B::None}, true, 402, C::Bank, U::TCP},
    {94111, "Veltrano - Configurator SW94111 -  PROFIBUS Master /  Ethernet", "PROFIBUS Master / Ethernet - Converter", "1.514", {B::Update_Device, B::None, B::None}, true, 402, C::Bank, U::TCP},
    {94112, "Veltrano - Configurator SW94112 -  PROFIBUS Slave /  Ethernet", "PROFIBUS Slave / Ethernet - Converter", "1.215", {B::Update_Device, B::None, B::None}, true, 402, C::Bank, U::TCP},
    {94117, "Veltrano - Configurator SW94117 -  EtherNet/IP /  PROFIBUS Master", "EtherNet/IP / PROFIBUS Master - Converter", "1.005", {B::Define_Offset, B::Update_Device, B::None}, true, 446, C::Bank, U::TCP},
    {94109, "Veltrano - Configurator SW94109 -  DeviceNet Slave /  PROFIBUS Master", "DeviceNet Slave / PROFIBUS Master - Converter", "1.100", {B::Define_Offset, B::Update_Device, B::None}, true, 446, C::Bank, U::TCP},
    {94118, "Veltrano - Configurator SW94118 -  PROFINET /  PROFIBUS Master", "PROFINET / PROFIBUS Master - Converter", "1.004", {B::PROFINET_XML, B::Update_Device, B::None}, true, 446, C::Bank, U::TCP},
    {94119, "Veltrano - Configurator SW94119 -  BACnet /  PROFIBUS Master", "BACnet / PROFIBUS Master - Converter", "1.103", {B::BACnet_Access, B::BACnet_Object_Map, B::Update_Device}, true, 490, C::Bank, U::TCP},
    {94110, "Veltrano - Configurator SW94110 -  CANopen /  PROFIBUS Master", "CANopen / PROFIBUS Master - Converter", "1.005", {B::Update_Device, B::None, B::None}, true, 402, C::Bank, U::TCP},
    {94120, "Veltrano - Configurator SW94120 -  BACnet Master /  PROFIBUS Master", "BACnet Master / PROFIBUS Master - Converter", "1.000", {B::Set_BACnet_Access, B::Update_Device, B::None}, true, 446, C::Bank, U::TCP},
    {94106, "Veltrano - Configurator SW94106 -  PROFIBUS Master /  DeviceNet Slave", "PROFIBUS Master /  DeviceNet Slave - Converter", "1.000", {B::Define_Offset, B::Update_Device, B::None}, false, 446, C::Bank, U::CAN},
    {94113, "Veltrano - Configurator SW94113 -  PROFIBUS Master /  CAN", "PROFIBUS Master /  CAN - Converter", "2.001", {B::Update_Device, B::None, B::None}, false, 402, C::Bank_CAN, U::TCP},
    {94103, "Veltrano - Configurator SW94103 -  PROFIBUS Master /  CAN", "PROFIBUS Master /  CAN - Converter", "1.000", {B::Update_Device, B::None, B::None}, false, 402, C::Bank_CAN, U::CAN},
    {94104, "Veltrano - Configurator SW94104 -  CANopen /  PROFIBUS Master", "CANopen / PROFIBUS Master - Converter", "1.000", {B::Update_Device, B::None, B::None}, false, 402, C::Bank, U::USB},
}};

}  // namespace

const Model_Row& Model_Info(int model_type)
{
  // For -1 or 14, row 13 (94104) is used, so Software_Code(99) is "SW94104".
  if (model_type < 0 || model_type >= Model_Count) model_type = 13;
  return Model_Rows[static_cast<size_t>(model_type)];
}

// For example, model 0 gives "SW94115".
std::string Software_Code(int model_type) { return "SW" + std::to_string(Model_Info(model_type).model_number); }

std::string Hardware_Code(int model_type) { return "HD" + std::to_string(Model_Info(model_type).model_number); }

// Indexes 5 and 10 (94109 and 94106) get 455; every other value, valid or not, gets 500.
std::size_t Offset_Limit(int model) { return model == 5 || model == 10 ? 455 : 500; }
