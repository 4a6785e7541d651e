#pragma once
// A project folder of its own for each device-file test: Path_Project points at it, the English texts
// are loaded and every message box is recorded.
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "shell/Model_Table.h"
#include "shell/Program_State.h"
#include "shell/ULanguage.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

inline void PrintTo(const Shown_Box& box, std::ostream* out) { *out << "box " << static_cast<int>(box.kind) << " \"" << box.text << "\""; }

inline std::string Test_Data(const std::string& name) { return Expect_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/" + name); }

class Device_File_Test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    saved_path_ = Path_Project;
    Load_Default_Language();
    Path_Project = project_.Path();
  }
  void TearDown() override
  {
    Model_Type = saved_model_;
    Path_Project = saved_path_;
  }

  void Write_Project_File(const std::string& name, const std::string& text) const
  {
    ASSERT_TRUE(Write_File_Atomic(project_ / name, text));
  }

  Temp_Folder project_{"fabrivo_devicefiles"};
  Temp_Folder target_{"fabrivo_devicefiles_target"};
  Recorded_Messages boxes_;

 private:
  int saved_model_ = 0;
  std::string saved_path_;
};
