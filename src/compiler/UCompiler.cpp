/*
 * Turns a project folder into bank images and writes them into its bin folder. Compile_Project
 * picks Build_Bank or Build_Bank_CAN by the model's compiler kind. Both load pargen.xml and
 * Net_Profi.xml and first build whatever gives the header its counts. Then comes the header, whose
 * master address the station table needs. Header and station area are joined into bank.bin.
 * Run_Compile turns a Compile_Failure from anywhere in that chain into a message, and
 * Save_Bank_Files stages each image as a .new file before renaming it over its target.
 */
#include "compiler/UCompiler.h"

#include "base/Model_Table.h"
#include "base/Project_File_Reader.h"
#include "base/ULanguage.h"
#include "compiler/Compiler_Texts.h"
#include "compiler/UBACnet_Table.h"
#include "compiler/UBank_Header.h"
#include "compiler/UCAN_Bank.h"
#include "compiler/UCANopen_Tables.h"
#include "compiler/UOffset_Maps.h"
#include "compiler/UPargen_Reader.h"
#include "compiler/UStation_Table.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/Net_File_Failure.h"
#include "profibus/UNet_Files.h"

#include <cstdio>

namespace {

const char* const Net_Profi_Name = "Net_Profi.xml";

// The offset-map models and the CANopen or BACnet models do not overlap, so in Build_Bank at most
// one builder sets the second image.
bool Has_Offset_Maps(int model) { return model == 4 || model == 5 || model == 10; }
bool Has_CANopen_Tables(int model) { return model == 8 || model == 13; }

// The slaves of "Net_Profi.xml": the records as the network page loads them, and by the same position
// their elements and the user parameter bytes by the compile's own rules.
struct Network {
  std::vector<Device> devices;
  std::vector<pugi::xml_node> elements;
  std::vector<User_Parameters> user_parameters;
};

// A Net_Profi.xml that the network loader rejects stops the compile. One that the XML reader then
// cannot open returns the devices with no elements or user parameters. User parameters for device
// i come from element i, so the two lists must line up by position.
Network Load_Network(int model, const std::string& project_folder, Project_Xml_File& file)
{
  Network network;
  const Net_File_Result result = Load_Net_Profi(Join_Path(project_folder, Net_Profi_Name), model, network.devices);
  if (!result.Ok()) Fail_Compile(Net_File_Failure(result));
  if (!file.Load()) return network;
  network.elements = Child_Elements(file.Root());
  for (std::size_t i = 0; i < network.devices.size(); ++i)
    network.user_parameters.push_back(Read_User_Parameters(network.elements.at(i), network.devices[i].ID));
  return network;
}

std::vector<Modbus_Slave> Modbus_Slaves(const std::vector<Device>& devices)
{
  std::vector<Modbus_Slave> slaves;
  for (const Device& device : devices) slaves.push_back({device.ID, device.ID_Modbus});
  return slaves;
}

Byte_Image Assemble_Bank(const Byte_Image& header, const Byte_Image& station_area)
{
  Byte_Image bank = header;
  bank.insert(bank.end(), station_area.begin(), station_area.end());
  // A header and station area that total 65537 bytes, one past 0x10000, fail, and the message ends
  // with that size.
  if (bank.size() > Max_Bank_Size) Fail_Compile(Lang(Text_Bank_Too_Large) + std::to_string(bank.size()));
  return bank;
}

// The second image of Create_Bank and the counts that its tables give the header.
void Build_Field_Tables(int model, const std::string& project_folder, const std::vector<Device>& devices,
                        Bank_Images& images, Header_Counts& counts)
{
  // Only the CANopen models and model 7 get a second image here; both fill counts that the header
  // then records.
  if (Has_CANopen_Tables(model)) {
    CANopen_Tables tables = Build_CANopen_Tables(project_folder, Slave_Summaries(devices));
    counts.canopen_rows = tables.counts;
    images.second_name = "bank2.bin";
    images.second = std::move(tables.image);
  } else if (model == 7) {
    BACnet_Table table = Build_BACnet_Table(project_folder);
    counts.bacnet_objects = table.counts;
    images.second_name = "bank2.bin";
    images.second = std::move(table.image);
  }
}

Bank_Images Build_Bank(int model, const std::string& project_folder)
{
  Project_Xml_File pargen_file(project_folder, "pargen.xml");
  const Xml_Item_Reader pargen = Require_Pargen(pargen_file);
  Project_Xml_File net_profi(project_folder, Net_Profi_Name);
  const Network network = Load_Network(model, project_folder, net_profi);
  const std::vector<Device>& devices = network.devices;
  Bank_Images images;
  Header_Counts counts;
  Build_Field_Tables(model, project_folder, devices, images, counts);
  // Build_Bank_Header sets this from pargen.xml, and it is passed on so that the station table
  // marks the master's address.
  uint8_t master_address = 0;
  const Byte_Image header = Build_Bank_Header(model, pargen, counts, Modbus_Slaves(devices), master_address);
  // One cache serves the whole compile, so slaves that share a GSD file decode it once.
  Gsd_Cache gsd_files;
  const Byte_Image stations = Build_Station_Table(model, project_folder, devices, network.user_parameters,
                                                  Read_Watchdog_Factors(project_folder), master_address, gsd_files);
  if (Has_Offset_Maps(model)) {
    images.second_name = "bank2.bin";
    images.second = Build_Offset_Maps(model, project_folder, Slave_Summaries(devices));
  }
  images.bank = Assemble_Bank(header, stations);
  return images;
}

CAN_Frame_Table Build_Frame_Table(const Network& network)
{
  CAN_Frame_Table frames;
  for (std::size_t i = 0; i < network.devices.size(); ++i)
    frames.Add_Slave_Frames(network.elements[i], {network.devices[i], static_cast<uint8_t>(network.devices[i].ID)});
  frames.Require_Capacity();
  return frames;
}

Bank_Images Build_Bank_CAN(int model, const std::string& project_folder)
{
  Project_Xml_File pargen_file(project_folder, "pargen.xml");
  const Xml_Item_Reader pargen = Require_Pargen(pargen_file);
  Project_Xml_File net_profi(project_folder, Net_Profi_Name);
  const Network network = Load_Network(model, project_folder, net_profi);
  // Frames come before the header because the header stores their count; Build_Frame_Table stops
  // the compile when there are more frames than the table holds.
  const CAN_Frame_Table frames = Build_Frame_Table(network);
  uint8_t master_address = 0;
  const Byte_Image header = Build_CAN_Header(model, pargen, frames.Count(), master_address);
  Gsd_Cache gsd_files;
  const Byte_Image stations = Build_Station_Table(model, project_folder, network.devices, network.user_parameters,
                                                  Read_Watchdog_Factors(project_folder), master_address, gsd_files);
  Bank_Images images;
  images.bank = Assemble_Bank(header, stations);
  images.second_name = "bank_can.bin";
  // The frame image is written as the second file even when no frame was added.
  images.second = frames.Image();
  return images;
}

template <typename Builder>
Compile_Result Run_Compile(Builder build, int model, const std::string& project_folder)
{
  Compile_Result result;
  // Only Compile_Failure is caught, so any other exception leaves Run_Compile. On failure `images`
  // stays empty, which is what Ok tests.
  try {
    result.images = build(model, project_folder);
  } catch (const Compile_Failure& failure) {
    result.failure = failure.what();
  }
  return result;
}

std::string As_Text(const Byte_Image& image) { return std::string(image.begin(), image.end()); }

}  // namespace

Compile_Result Create_Bank(int model, const std::string& project_folder) { return Run_Compile(Build_Bank, model, project_folder); }

Compile_Result Create_Bank_CAN(int model, const std::string& project_folder)
{
  return Run_Compile(Build_Bank_CAN, model, project_folder);
}

Compile_Result Compile_Project(int model, const std::string& project_folder)
{
  return Model_Info(model).compiler == Compiler_Kind::Bank_CAN ? Create_Bank_CAN(model, project_folder)
                                                               : Create_Bank(model, project_folder);
}

bool Save_Bank_Files(const Bank_Images& images, const std::string& project_folder, std::string& failure)
{
  const std::string bin = Join_Path(project_folder, "bin");
  struct Staged_File {
    std::string target;
    std::string staged;
  };
  std::vector<Staged_File> files;
  // Writes one image beside its target as name.new and records it. Returns false with `failure`
  // set when the target is a folder or the write fails.
  auto stage = [&](const std::string& name, const Byte_Image& image) {
    Staged_File file{Join_Path(bin, name), Join_Path(bin, name + ".new")};
    // A folder in the file's place could not be replaced once the other files are in place.
    if (Directory_Exists(file.target) || !Write_File_Atomic(file.staged, As_Text(image))) {
      failure = Lang(Text_File_Not_Written) + file.target;
      return false;
    }
    files.push_back(file);
    return true;
  };
  // The second image is staged only after bank.bin was, and only when the model has one.
  bool ok = stage("bank.bin", images.bank) && (images.second_name.empty() || stage(images.second_name, images.second));
  for (const Staged_File& file : files) {
    // Renames run in staging order, bank.bin first, and none follow the first failed rename. Every
    // staged path is removed afterwards; for a file already renamed that path no longer exists.
    if (ok && std::rename(file.staged.c_str(), file.target.c_str()) != 0) {
      failure = Lang(Text_File_Not_Written) + file.target;
      ok = false;
    }
    std::remove(file.staged.c_str());
  }
  return ok;
}

bool Compile_And_Save(int model, const std::string& project_folder)
{
  const Compile_Result result = Compile_Project(model, project_folder);
  // Starts from the compile's message; Save_Bank_Files replaces it only when saving fails.
  std::string failure = result.failure;
  if (result.Ok() && Save_Bank_Files(*result.images, project_folder, failure)) return true;
  Show_Message(Box_Kind::Error, failure);
  return false;
}
