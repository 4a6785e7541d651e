#pragma once
// Shared set-up of the mapping tests: the built-in English texts for every test.
#include "base/ULanguage.h"

#include <gtest/gtest.h>

class Mapping_English_Texts : public ::testing::Environment {
 public:
  void SetUp() override { Load_Default_Language(); }
};
inline ::testing::Environment* const Mapping_English_Texts_Environment =
    ::testing::AddGlobalTestEnvironment(new Mapping_English_Texts);
