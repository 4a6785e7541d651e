#pragma once
// The main of a benchmark that times a dialog: model 13's texts on Qt's offscreen platform unless another
// is asked for (Paint_Wait.h), the memory rule of the program's own main.
#include "Paint_Wait.h"
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "shell/dialogs/Startup.h"

#include <benchmark/benchmark.h>

inline int Run_Dialog_Benchmarks(int argc, char** argv)
{
  Set_Up_Program_Memory();
  Use_Offscreen_Unless_Asked();
  Timed_Application application(argc, argv);
  Model_Type = 13;
  Load_Default_Language();
  Set_Model_Texts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
