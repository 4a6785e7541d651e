#pragma once
// The network page's logic without widgets: the texts of its tree, which slave a selection names,
// the slave editor's input and the storing of its result, adding and modifying a slave (with the GSD
// copy), loading the files with a report per file, the OK checks and the save.
#include "profibus/Profibus_Texts.h"
#include "profibus/UNet_Files.h"
#include "profibus/UPROFI_Network_Actions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ---- The tree ----

inline constexpr int Slave_Detail_Lines = 9;

struct Slave_Tree_Texts {
  std::string Node;
  std::array<std::string, Slave_Detail_Lines> Details;
};

// The root's text: the model's hardware code, a blank and "PROFIBUS MASTER" (model 3: "PROFIBUS
// SLAVES SIMULATED").
std::string Root_Text(int model);
// The slave node's text and its nine detail lines.
Slave_Tree_Texts Slave_Texts(int model, const Device& device);

// Where the selected node lies in the tree.
enum class Node_Kind { None, Root, Slave, Detail };
struct Tree_Place {
  Node_Kind Kind = Node_Kind::None;
  int32_t Slave = -1;  // the slave's position among the root's children (Slave and Detail)
};
enum class Selection_Rule {
  Slave_Node_Only,   // modify, remove, BACnet rules
  Slave_Or_Detail,   // CAN frames and byte mapping (Trova_ID_Slave)
};
// Index in a list of `count` slaves that the rule selects; -1 when the action must do nothing.
int32_t Selected_Slave(Selection_Rule rule, Tree_Place place, size_t count);

// ---- The slave editor ----

// The editor's input for a new slave whose copy is `copy_path`, decoded from `decode_file`.
Slave_Editor_Input New_Slave_Input(const std::string& copy_path, const std::string& decode_file);
// The editor's input for an existing slave of the project.
Slave_Editor_Input Existing_Slave_Input(int model, const Device& record, const std::string& project_folder);

// How storing an editor result differs between adding and modifying.
enum class Store_Mode {
  New_Slave,       // the rule lists and CAN frames start empty
  Existing_Slave,  // the record keeps its rule lists and CAN frames
};
// Writes the editor's result into `record`, the copy being named `nome_gds`. A station address that
// is no number stores nothing and gives false; a Modbus address that is no number gives `ID`.
bool Store_Editor_Result(int model, const Slave_Editor_Result& result, const std::string& nome_gds, Store_Mode mode,
                         Device& record);

// Add Slave with the file `source` chosen: places the copy in the project's "GSD_File" folder
// (asking before it replaces another file of that name), runs the editor and appends the new record.
// A copy that would replace another file waits beside it until the editor's OK. Failures are shown in
// an error box; true when a record was appended.
bool Add_Slave(int model, const std::string& project_folder, const std::string& source, const Slave_Editor& editor,
               std::vector<Device>& devices);
// Modify Slave: runs the editor on the record and stores its result; true when it closed with OK.
bool Modify_Slave(int model, const std::string& project_folder, const Slave_Editor& editor, Device& record);

// ---- Files and OK ----

// Loads each file on its own: what the files that load give is kept, a file that fails keeps the
// defaults. Returns the first failure; `data` is always usable.
Net_File_Result Load_Network(const Network_File_Paths& paths, int model, Network_Data& data);

// The first failing check of OK as the message to show; empty when all pass.
std::string check_IDs(int model, const std::vector<Device>& devices);

// OK after the checks passed: asks before it writes over a file that failed to load
// (`unloaded_file` not empty), then writes the files. Failures are shown; true when written.
bool Save_Network(const Network_File_Paths& paths, int model, const Network_Data& data,
                  const std::string& unloaded_file);
