#pragma once
// The main of a benchmark that times a dialog: model 13's texts on the offscreen platform.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int Run_Dialog_Benchmarks(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Model_Type = 13;
  Load_Default_Language();
  Set_Model_Texts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
