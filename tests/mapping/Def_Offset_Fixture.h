#pragma once
// A project folder for the Define Offset page: the network, "pargen.xml" and "DefOffset.xml" written
// as a test needs them, and the boxes the page shows recorded.
#include "base/ULanguage.h"
#include "mapping/UDefOffset.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "profibus/UNet_Files.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

inline void PrintTo(const Shown_Box& box, std::ostream* out) { *out << "box " << static_cast<int>(box.kind) << " \"" << box.text << "\""; }

// A slave record as the network page saves it.
inline Device Network_Slave(int32_t id, int32_t inputs, int32_t outputs, const std::string& model_name = "IO")
{
  Device device;
  device.ID = id;
  device.Nome_GDS = "io.gsd";
  device.Model_N = model_name;
  device.Num_Inp = inputs;
  device.Num_Out = outputs;
  return device;
}

// One "row" per offset text, with the mnemonic "m<offset>".
inline std::string Offset_Rows(std::initializer_list<const char*> offsets)
{
  std::string rows;
  for (const char* offset : offsets) rows += std::string("<row Offset=\"") + offset + "\" Mnemonic=\"m" + offset + "\"/>";
  return rows;
}

// A list element as the page writes it: an empty list as "<ByteOUT/>".
inline std::string Offset_List(const char* name, std::initializer_list<const char*> offsets)
{
  if (offsets.size() == 0) return std::string("<") + name + "/>";
  return std::string("<") + name + ">" + Offset_Rows(offsets) + "</" + name + ">";
}

inline std::string Offset_Node(std::initializer_list<const char*> in, std::initializer_list<const char*> out, const std::string& id = "")
{
  const std::string attribute = id.empty() ? "" : " ID=\"" + id + "\"";
  return "<Nodo_DNET" + attribute + ">" + Offset_List("ByteIN", in) + Offset_List("ByteOUT", out) + "</Nodo_DNET>";
}

// An empty grid of the table: its columns and the header row.
inline Grid_Cells Shaped_Grid(const Table_Layout& table)
{
  Grid_Cells grid;
  Shape_Table(table, grid);
  return grid;
}

class Def_Offset_Project : public ::testing::Test {
 protected:
  void SetUp() override { Load_Default_Language(); }

  Def_Offset_Files Files() const { return {folder_ / "pargen.xml", folder_ / "Net_Profi.xml", folder_ / "DefOffset.xml"}; }

  void Write(const std::string& name, const std::string& text) const { ASSERT_TRUE(Write_File_Atomic(folder_ / name, text)); }
  void Write_Network(int model, const std::vector<Device>& devices) const
  {
    ASSERT_TRUE(Save_Net_Profi(folder_ / "Net_Profi.xml", model, devices).Ok());
  }
  void Write_Offsets(const std::string& nodes) const { Write("DefOffset.xml", "<Define_Offset>" + nodes + "</Define_Offset>"); }
  std::string Offset_File() const { return Expect_File_Bytes(folder_ / "DefOffset.xml"); }

  Temp_Folder folder_{"def_offset"};
  Recorded_Messages boxes_;
};
