#pragma once
// A project folder of its own for each device-file test: Path_Project points at it, the English texts
// are loaded and every message box is recorded.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "support/Expect_File_Bytes.h"
#include "support/Temp_Folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const Shown_Box& box, std::ostream* out) { *out << "box " << static_cast<int>(box.kind) << " \"" << box.text << "\""; }

inline std::string Test_Data(const std::string& name) { return Expect_File_Bytes(std::string(FABRIVO_TEST_DATA_DIR) + "/" + name); }

// A project file that the writer refuses to read, and the English message of its error box.
struct Read_Failure {
  const char* label;
  std::string text;
  std::string message;
};
inline std::string Read_Failure_Name(const ::testing::TestParamInfo<Read_Failure>& info) { return info.param.label; }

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

  // Writes the project file, puts an older file at `target_name` and runs `write`, which must fail
  // with the one error box `message` and leave the older file as it was.
  void Expect_Refused(const std::string& project_file, const std::string& text, const std::string& target_name,
                      const std::function<bool()>& write, const std::string& message)
  {
    Write_Project_File(project_file, text);
    ASSERT_TRUE(Write_File_Atomic(target_ / target_name, "an older file"));
    EXPECT_FALSE(write());
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, message}}));
    EXPECT_EQ(Expect_File_Bytes(target_ / target_name), "an older file");
  }

  Temp_Folder project_{"fabrivo_devicefiles"};
  Temp_Folder target_{"fabrivo_devicefiles_target"};
  Recorded_Messages boxes_;

 private:
  int saved_model_ = 0;
  std::string saved_path_;
};
