#pragma once
// What the field-side tables need of one PROFIBUS slave of "Net_Profi.xml": its address and byte counts.
#include <cstdint>
#include <vector>

struct Slave_Summary {
  int64_t id = 0;
  int64_t num_inp = 0;
  int64_t num_out = 0;
};

using Slave_List = std::vector<Slave_Summary>;
