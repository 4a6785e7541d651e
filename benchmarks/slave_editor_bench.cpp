// Opening the slave editor for a stored slave of the large GSD file with 64 modules selected: the
// file decoded once, the stored selection rebuilt and every page filled.
#include "Dialog_Bench_Main.h"
#include "Large_Gsd.h"
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "profibus/dialogs/UProfi_Dev.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Selected = 64;

// A stored slave with the first 64 modules of the file and their parameter bytes.
Slave_Editor_Input Stored_Slave(const std::string& file)
{
  TGSD_File gsd;
  gsd.NameFile_GSD = file;
  gsd.Decode_File();
  Slave_Editor_Input in;
  in.File_GSD = in.Decode_File = file;
  in.New_Dev = 0;
  in.Controls.E_ID = std::to_string(7);  // not a literal: GCC 12 warns falsely (-Wrestrict) on that assignment
  for (int i = 0; i < Selected; ++i) {
    const TModule& module = gsd.Modules_List[static_cast<size_t>(i)];
    in.List_Mod_Sel.push_back(Modulo_From_Module(module));
    in.Lista_Prm_Data_Mod.push_back(Prm_Data_From_Module(module));
  }
  const std::span<const uint8_t> user = gsd.User_Prm_Modify_In_Use();
  in.Array_Prm_Data_Modify.assign(user.begin(), user.end());
  return in;
}

void Open_Editor_64_Modules(benchmark::State& state)
{
  Temp_Folder folder("slave_editor_bench");
  const std::string file = folder / "large.gsd";
  if (!Write_File_Atomic(file, large_gsd::Large_Modular_Gsd())) state.SkipWithError("cannot write the GSD file");
  const Slave_Editor_Input in = Stored_Slave(file);
  TFProfi_Dev editor;
  for (auto _ : state) {
    if (!editor.Prepare(in)) state.SkipWithError("the editor did not open");
    editor.FormShow();
  }
  if (editor.GSDFile.Selected_Modules.size() != Selected || !editor.Stored_Changes.empty())
    state.SkipWithError("the stored selection was not rebuilt");
  state.counters["modules"] = static_cast<double>(editor.GSDFile.Selected_Modules.size());
}
BENCHMARK(Open_Editor_64_Modules)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Run_Dialog_Benchmarks(argc, argv); }
