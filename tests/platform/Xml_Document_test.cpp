/*
 * Tests XML helpers over pugixml together with file writing. Documents are built with a root
 * element, typed child elements and a version comment after the root, and are written without
 * declaration or indentation. Loading from text or file returns Loaded, Missing or Malformed and
 * finds the root as the first element. Guarded reads fall back to the given default when a value
 * is absent or not a number. Write_File_Atomic replaces a file in one step, leaves no temporary
 * file behind, creates the file with the permissions the umask allows and returns false when the
 * folder is missing.
 */
#include "platform/File_Io.h"
#include "platform/Xml_Document.h"
#include "support/Temp_Folder.h"

#include <filesystem>
#include <sys/stat.h>
#include <gtest/gtest.h>

TEST(Xml_Document, WritesRootThenVersionCommentWithoutDeclarationOrIndentation)
{
  pugi::xml_document doc;
  pugi::xml_node root = Begin_Xml_Document(doc, "Pargen");
  Add_Text_Element(root, "Baud", "12");
  Add_Int_Element(root, "Count", -3);
  Add_Version_Comment(doc, "1.000");
  // The version comment lands after the root element, and no declaration or whitespace is written.
  EXPECT_EQ(Xml_To_Text(doc), "<Pargen><Baud>12</Baud><Count>-3</Count></Pargen><!--SW_VERSION = 1.000-->");
}

TEST(Xml_Document, RootIsTheFirstElementWhateverStandsBeforeIt)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  // A declaration, a comment and a processing instruction before the root are skipped.
  ASSERT_EQ(Load_Xml_Text("<?xml version=\"1.0\"?><!-- c --><?pi x?><Setting><A>5</A></Setting>", doc, root),
            Xml_Load_Result::Loaded);
  EXPECT_STREQ(root.name(), "Setting");
  EXPECT_EQ(Child_Int_Or(root, "A", 0), 5);
}

TEST(Xml_Document, GuardedReadsGiveTheirDefaults)
{
  pugi::xml_document doc;
  pugi::xml_node root;
  ASSERT_EQ(Load_Xml_Text("<R a=\"7\" b=\"x\"><N>12</N><T>abc</T><E></E></R>", doc, root), Xml_Load_Result::Loaded);
  EXPECT_EQ(Child_Int_Or(root, "N", -1), 12);
  // Text that is not a number gives the default, as does a missing element.
  EXPECT_EQ(Child_Int_Or(root, "T", -1), -1);
  EXPECT_EQ(Child_Int_Or(root, "Missing", -2), -2);
  // An empty element gives empty text, not the default; only a missing one gives the default.
  EXPECT_EQ(Child_Text_Or(root, "E", "d"), "");
  EXPECT_EQ(Child_Text_Or(root, "Missing", "d"), "d");
  EXPECT_EQ(Attribute_Int_Or(root, "a", 0), 7);
  // The same rule holds for attributes: "x" is not a number, so the default 9 comes back.
  EXPECT_EQ(Attribute_Int_Or(root, "b", 9), 9);
  std::string text;
  EXPECT_FALSE(Read_Attribute_Text(root, "c", text));
}

TEST(Xml_Document, MissingAndMalformedFilesAreTold)
{
  Temp_Folder temp{"xml_test"};
  const std::string& dir = temp.Path();
  pugi::xml_document doc;
  pugi::xml_node root;
  EXPECT_EQ(Load_Xml_File(Join_Path(dir, "none.xml"), doc, root), Xml_Load_Result::Missing);
  ASSERT_TRUE(Write_File_Atomic(Join_Path(dir, "bad.xml"), "<R><A></R>"));
  EXPECT_EQ(Load_Xml_File(Join_Path(dir, "bad.xml"), doc, root), Xml_Load_Result::Malformed);
  ASSERT_TRUE(Write_File_Atomic(Join_Path(dir, "empty.xml"), "<!-- only a comment -->"));
  // A document with no element at all counts as malformed, not as missing.
  EXPECT_EQ(Load_Xml_File(Join_Path(dir, "empty.xml"), doc, root), Xml_Load_Result::Malformed);
  // Something that is not a file in the file's place cannot be read: neither missing nor loaded.
  ASSERT_EQ(mkfifo(Join_Path(dir, "pipe.xml").c_str(), 0600), 0);
  // A pipe in the file's place reads as malformed rather than missing.
  EXPECT_EQ(Load_Xml_File(Join_Path(dir, "pipe.xml"), doc, root), Xml_Load_Result::Malformed);
  std::filesystem::create_directory(Join_Path(dir, "folder.xml"));
  EXPECT_EQ(Load_Xml_File(Join_Path(dir, "folder.xml"), doc, root), Xml_Load_Result::Malformed);
}

TEST(Write_File_Atomic, ReplacesTheFileAndLeavesNoTemporaryFile)
{
  Temp_Folder temp{"xml_test"};
  const std::string& dir = temp.Path();
  std::string path = Join_Path(dir, "f.bin");
  ASSERT_TRUE(Write_File_Atomic(path, "old"));
  ASSERT_TRUE(Write_File_Atomic(path, std::string("new\0data", 8)));
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(path, bytes));
  EXPECT_EQ(bytes, std::string("new\0data", 8));
  // Only the written file remains in the folder, so no temporary file was left behind by either
  // write.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  // Created as any new file would be: read-write as far as the umask allows, not the temporary file's 0600.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
  // A folder that does not exist: the save fails and reports it.
  EXPECT_FALSE(Write_File_Atomic(Join_Path(dir, "no/such/f.bin"), "x"));
}
