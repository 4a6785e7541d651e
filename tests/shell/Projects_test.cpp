/*
 * Tests project handling, each in its own temporary program folder: program folders are made only
 * when missing, new names are checked, creating and opening set Name_Project, Path_Project and the
 * file paths, and a stored project is restored only inside the projects folder. Creating a project
 * writes its name without a slash, while opening and restoring write "/name"; both forms lead to
 * the same folder.
 */
#include "shell/Project_Folder_Fixture.h"

#include <fstream>

namespace {

using Projects = Project_Folder_Fixture;

// Creates any folder except one whose path ends in "/bin", for which it returns false without
// creating it, so Create_Project sees the bin folder fail.
bool Fail_To_Make_Bin(const std::string& path)
{
  return path.size() < 4 || path.compare(path.size() - 4, 4, "/bin") != 0 ? Create_Directory(path) : false;
}

}  // namespace

TEST_F(Projects, ProgramFoldersAreCreatedBesideTheProgramOnlyWhenMissing)
{
  // SetUp has already made these four folders beside the temporary program folder.
  for (const char* name : {"MASTER", "PROJECTS", "SETTING", "LANGUAGE"}) {
    EXPECT_TRUE(Directory_Exists(Join_Path(exe_dir_, name))) << name;
  }
  // A second creation keeps the files already in the language folder.
  std::ofstream(Join_Path(Dir_Language, "English.lng")) << "kept";
  Create_Program_Folders();
  EXPECT_TRUE(File_Exists(Join_Path(Dir_Language, "English.lng")));
  EXPECT_EQ(Dir_Projects, exe_dir_ + "/PROJECTS");
}

TEST_F(Projects, NewProjectNameRules)
{
  Make_Project_Folder("Existing");
  struct Case {
    std::string name;
    int expected;
  };
  // Spaces, non-ASCII letters and "..." are allowed; empty or dot-only names, path separators,
  // absolute paths and control characters are refused, and only an exact match of an existing
  // folder counts as taken.
  const Case cases[] = {
      {"Plant 1", 0},
      {" Plant ", 0},
      {"Line-3_ä", 0},
      {"...", 0},
      {"existing", 0},  // the file system here tells case apart
      {"", Text_Name_Project_Not_Valid},
      {".", Text_Name_Project_Not_Valid},
      {"..", Text_Name_Project_Not_Valid},
      {"../outside", Text_Name_Project_Not_Valid},
      {"a/b", Text_Name_Project_Not_Valid},
      {"/abs", Text_Name_Project_Not_Valid},
      {"a\\b", Text_Name_Project_Not_Valid},
      {"tab\there", Text_Name_Project_Not_Valid},
      {"line\n", Text_Name_Project_Not_Valid},
      {"del\x7f", Text_Name_Project_Not_Valid},
      {"Existing", Text_Project_Folder_Exists},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check_New_Project_Name(c.name, Dir_Projects), c.expected) << '"' << c.name << '"';
  }
}

TEST_F(Projects, NewProjectCreatesItsFolderWithBinAndOpensItUnderTheTypedName)
{
  Model_Type = 8;
  // 0 means success; model 8 also gets the PDO file checked below.
  ASSERT_EQ(Create_Project("Plant 1"), 0);
  const std::string folder = Dir_Projects + "/Plant 1";
  EXPECT_TRUE(Directory_Exists(folder));
  EXPECT_TRUE(Directory_Exists(folder + "/bin"));
  // Only bin is made inside the new folder.
  EXPECT_FALSE(Directory_Exists(folder + "/GSD_File"));
  EXPECT_EQ(Name_Project, "Plant 1");
  EXPECT_EQ(Path_Project, folder);
  EXPECT_EQ(File_Pargen, folder + "/pargen.xml");
  EXPECT_EQ(File_PDO_Access, folder + "/PDO_Access.xml");
}

TEST_F(Projects, RefusedNewProjectChangesNothingAndCreatesNothingOutsideProjects)
{
  Make_Project_Folder("Open");
  ASSERT_TRUE(Open_Project("Open"));
  // Each refused name returns a nonzero code and leaves the open project as it was.
  for (const char* name : {"", "..", "../escape", "Open"}) {
    EXPECT_NE(Create_Project(name), 0) << name;
  }
  EXPECT_EQ(Create_Project("../escape"), Text_Name_Project_Not_Valid);
  // "../escape" must create nothing outside the projects folder.
  EXPECT_FALSE(Directory_Exists(exe_dir_ + "/escape"));
  EXPECT_EQ(Name_Project, "/Open");
  EXPECT_EQ(Path_Project, Dir_Projects + "/Open");
}

TEST_F(Projects, FailedFolderCreationIsReported)
{
  // With no projects folder to create into, the name is reported as not valid.
  std::filesystem::remove_all(Dir_Projects);
  EXPECT_EQ(Create_Project("Plant"), Text_Name_Project_Not_Valid);
  Create_Program_Folders();

  // When bin cannot be made, the project folder is removed again and the state is left as before,
  // so a plain retry succeeds.
  EXPECT_EQ(Create_Project("Plant", Fail_To_Make_Bin), Text_Bin_Folder_Not_Created);
  EXPECT_FALSE(Directory_Exists(Dir_Projects + "/Plant"));
  EXPECT_TRUE(Name_Project.empty());
  EXPECT_EQ(Path_Project, Dir_Projects);
  EXPECT_EQ(Create_Project("Plant"), 0);
}

TEST_F(Projects, NameFormsAfterNewOpenAndStartUpLeadToTheSameFolder)
{
  ASSERT_EQ(Create_Project("Plant"), 0);
  EXPECT_EQ(Name_Project, "Plant");
  const std::string folder = Path_Project;

  ASSERT_TRUE(Open_Project("Plant"));
  EXPECT_EQ(Name_Project, "/Plant");
  EXPECT_EQ(Path_Project, folder);

  // A stored name is accepted with or without the leading slash.
  for (const char* stored : {"Plant", "/Plant"}) {
    Restore_Last_Project(stored);
    EXPECT_EQ(Name_Project, "/Plant") << stored;
    EXPECT_EQ(Path_Project, folder) << stored;
    EXPECT_EQ(File_Net_Profi, folder + "/Net_Profi.xml");
  }
}

TEST_F(Projects, StoredProjectWhoseFolderIsGoneKeepsItsNameButUsesTheProjectsFolder)
{
  // The name is kept, but the paths fall back to the projects folder and no current folder is
  // reported.
  Restore_Last_Project("Moved");
  EXPECT_EQ(Name_Project, "/Moved");
  EXPECT_EQ(Path_Project, Dir_Projects);
  EXPECT_EQ(File_Pargen, Dir_Projects + "/pargen.xml");
  EXPECT_EQ(Current_Project_Folder(), "");
}

TEST_F(Projects, StoredNameThatLeavesTheProjectsFolderIsNotFollowed)
{
  // Names that lead out of the projects folder, or to the projects folder itself, keep the paths
  // on the projects folder; the last name, "/", is kept as given.
  for (const char* stored : {"/../SETTING", "..", "/"}) {
    Restore_Last_Project(stored);
    EXPECT_EQ(Path_Project, Dir_Projects) << stored;
  }
  EXPECT_EQ(Name_Project, "/");
}

TEST_F(Projects, NoStoredProjectMeansNoneOpen)
{
  Restore_Last_Project("");
  EXPECT_EQ(Name_Project, "");
  EXPECT_EQ(Path_Project, Dir_Projects);
}

TEST_F(Projects, OpenRefusesAnEmptyName)
{
  EXPECT_FALSE(Open_Project(""));
  EXPECT_EQ(Name_Project, "");
  EXPECT_EQ(Path_Project, Dir_Projects);
}

TEST_F(Projects, ProjectFilePathsPerModel)
{
  Path_Project = "/p/X";
  for (int model = 0; model <= 13; ++model) {
    Model_Type = model;
    set_files();
    SCOPED_TRACE(model);
    EXPECT_EQ(File_Pargen, "/p/X/pargen.xml");
    EXPECT_EQ(File_Net_Profi, "/p/X/Net_Profi.xml");
    EXPECT_EQ(File_Profi_Opt, "/p/X/Profi_Opt.xml");
    EXPECT_EQ(File_DefOffset, "/p/X/DefOffset.xml");
    EXPECT_EQ(File_BACnet_SetAccess, "/p/X/BACnet_SetAccess.xml");
    // Only models 8 and 13 get the PDO and SDO access files; every other model gets empty names.
    const bool canopen = model == 8 || model == 13;
    EXPECT_EQ(File_PDO_Access, canopen ? "/p/X/PDO_Access.xml" : "");
    EXPECT_EQ(File_SDO_Client_Access, canopen ? "/p/X/SDO_Client_Access.xml" : "");
    EXPECT_EQ(File_SDO_Server_Access, canopen ? "/p/X/SDO_Server_Access.xml" : "");
  }
}

TEST_F(Projects, ExistingConfigurationsAreTheFoldersSortedByName)
{
  for (const char* name : {"beta", "Alpha", "gamma", "alpha", "Zeta"}) Make_Project_Folder(name);
  // A file in the projects folder is not listed as a configuration.
  std::ofstream(Join_Path(Dir_Projects, "pargen.xml")) << "<Pargen/>";
  // Sorted without regard to case; names that differ only by case put the capital first.
  EXPECT_EQ(Load_Existing_Configuration(Dir_Projects),
            (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma", "Zeta"}));
  // A missing folder gives an empty list.
  EXPECT_TRUE(Load_Existing_Configuration(exe_dir_ + "/missing").empty());
}

TEST_F(Projects, SearchPrefersTheExactNameThenIgnoresCase)
{
  // Folder names differ by case only on a file system that keeps both: the open one is the exact one.
  const std::vector<std::string> list{"Alpha", "PLANT", "plant"};
  // An exact match wins; otherwise the first match without regard to case, so "Plant" gives 1.
  EXPECT_EQ(Search_Open_Conf(list, "plant"), 2);
  EXPECT_EQ(Search_Open_Conf(list, "PLANT"), 1);
  EXPECT_EQ(Search_Open_Conf(list, "Plant"), 1);
  EXPECT_EQ(Search_Open_Conf(list, "aLPHA"), 0);
  EXPECT_EQ(Search_Open_Conf(list, "Plan"), -1);
  EXPECT_EQ(Search_Open_Conf(list, ""), -1);
  EXPECT_EQ(Search_Open_Conf({}, "x"), -1);
}

TEST_F(Projects, CurrentProjectFolderComesFromThePath)
{
  // With no project open the current folder is empty; after opening it is the folder name without
  // the slash.
  EXPECT_EQ(Current_Project_Folder(), "");
  Make_Project_Folder("Plant");
  Open_Project("Plant");
  EXPECT_EQ(Current_Project_Folder(), "Plant");
}
