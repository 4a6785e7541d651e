#pragma once
// A program folder of its own for each test: Dir_Exe is a fresh temporary folder with the program
// folders created, no project is open, and everything is removed again afterwards.
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/File_Io.h"
#include "shell/Projects.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <gtest/gtest.h>

class Project_Folder_Fixture : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_model_ = Model_Type;
    Load_Default_Language();
    Set_Program_Folders(exe_dir_);
    Create_Program_Folders();
    Name_Project.clear();
    Path_Project = Dir_Projects;
    set_files();
  }

  void TearDown() override
  {
    Model_Type = saved_model_;
  }

  // Makes a project folder by hand, as another run or the user would have left it.
  std::string Make_Project_Folder(const std::string& name)
  {
    std::string path = Join_Path(Dir_Projects, name);
    std::filesystem::create_directories(path);
    return path;
  }

  Temp_Folder exe_folder_{"fabrivo_projects"};
  std::string exe_dir_ = exe_folder_.Path();

 private:
  int saved_model_ = 0;
};
