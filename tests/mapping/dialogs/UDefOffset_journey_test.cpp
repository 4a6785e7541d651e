// Define Offset as a user runs it on a DeviceNet gateway (model 5): from the main window, offsets
// picked for two slaves, a duplicate refused, the file on disk, and the device update built from it.
#include "compiler/Compiler_Test_Support.h"
#include "mapping/dialogs/UDefOffset.h"
#include "platform/qt/Column_Grid.h"
#include "profibus/UNet_Files.h"
#include "support/Expect_File_Bytes.h"
#include "support/Journey.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Project folder inside the journey's folder; the trailing slash lets file names be appended
// directly, as in Project + "Net_Profi.xml".
const std::string Project = "PROJECTS/P1/";

// A project "P1" made through New Configuration and Set Communication (DeviceNet arrays of 30 input and
// 25 output bytes),
// with a network of slave 7 (4 input bytes) and slave 9 (8 input, 2 output bytes) saved beside it.
void Prepare_Project(Journey& user, Journey& journey)
{
  user.New_Configuration("P1");
  user.Set_Communication();
  // The network is saved with model 5, and slaves 7 and 9, in that order, become rows 1 and 2 of
  // the slave grid checked below.
  ASSERT_TRUE(Save_Net_Profi(journey.Path(Project + "Net_Profi.xml"), 5, {Io_Gsd_Slave(7, 4, 0, {2}), Io_Gsd_Slave(9, 8, 2, {3})}).Ok());
  std::string gsd;
  // Three parent_path steps climb from the test data folder to the tests folder that holds
  // compiler/data/io.gsd.
  const fs::path tests_folder = fs::path(FABRIVO_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  ASSERT_TRUE(Read_File_Bytes((tests_folder / "compiler" / "data" / "io.gsd").string(), gsd));
  // The GSD_File folder is made before the copy is written into it.
  fs::create_directories(journey.Path(Project + "GSD_File"));
  ASSERT_TRUE(Write_File_Atomic(journey.Path(Project + "GSD_File/io.gsd"), gsd));
}

// Builds the expected ByteIN or ByteOUT rows, one per offset in the given order, each with an
// empty Mnemonic; Rows({"0", "5"}) gives two row elements.
std::string Rows(std::initializer_list<const char*> offsets)
{
  std::string rows;
  for (const char* offset : offsets) rows += std::string("<row Offset=\"") + offset + "\" Mnemonic=\"\"/>";
  return rows;
}

}  // namespace

TEST(Define_Offset_Journey, OffsetsPickedForTwoSlavesReachTheDevicesUpdate)
{
  Journey journey(5);
  journey.Run([&journey](Journey& user) {
    Prepare_Project(user, journey);
    user.Click("btn_Def_Offset");
    user.Wait_For_Window("FDefOffset");
    EXPECT_EQ(user.Cell("FDefOffset", "ACG_DN_Slaves", 0, 1), "7");
    EXPECT_EQ(user.Cell("FDefOffset", "ACG_DN_Slaves", 0, 2), "9");
    // Pick_Cell takes column then row: column 1 is Offset and row 1 is byte 0 of slave 7, the
    // slave selected when the page opens.
    user.Pick_Cell("ACG_ByteIN", 1, 1, "0");
    user.Pick_Cell("ACG_ByteIN", 1, 2, "5");
    user.Click_Cell("ACG_DN_Slaves", 1, 2);
    EXPECT_EQ(user.Cell("FDefOffset", "ACG_ByteIN", 1, 2), "None") << "slave 9's bytes are shown";
    // Offset 0 is now held by byte 0 of both slave 7 and slave 9, the duplicate that OK refuses
    // below.
    user.Pick_Cell("ACG_ByteIN", 1, 1, "0");
    user.Pick(mapping_page::Pages, "Byte OUT");
    user.Pick_Cell("ACG_ByteOUT", 1, 1, "3");
    user.Pick_Cell("ACG_ByteOUT", 1, 2, "24");
    // Offsets run from 0 to 24 for the 25 output bytes, so 24 is the last list item.
    EXPECT_EQ(user.On_Gui([] { return FDefOffset->ACG_ByteOUT->Table().Items(Byte_Col_Offset).back(); }), "24")
        << "the output array of the communication page holds 25 bytes";
    user.Click_Cell("ACG_DN_Slaves", 1, 1);
    EXPECT_EQ(user.Cell("FDefOffset", "ACG_ByteIN", 1, 2), "5") << "slave 7 kept its entries";
    user.Click("Btn_OK");
    // One error box names both holders of offset 0, and nothing is written while the duplicate
    // stands.
    EXPECT_EQ(user.Boxes(), (std::vector<Shown_Box>{{Box_Kind::Error, Lang(139) + "\n\r(First ID = 7 Byte = 0, Second ID = 9 Byte = 0)"}}));
    EXPECT_EQ(user.Top_Window(), "FDefOffset") << "the page stays open";
    EXPECT_FALSE(fs::exists(journey.Path(Project + "DefOffset.xml")));
    user.Click_Cell("ACG_DN_Slaves", 1, 2);
    user.Pick(mapping_page::Pages, "Byte IN");
    // Moving slave 9's byte 0 to offset 1 clears the duplicate, so the next OK saves and closes
    // the page.
    user.Pick_Cell("ACG_ByteIN", 1, 1, "1");
    user.Click("Btn_OK");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    // Every byte of each slave gets a row, unpicked ones as None: slave 7 has 4 input rows and an
    // empty ByteOUT, slave 9 has 8 input and 2 output rows.
    EXPECT_EQ(Expect_File_Bytes(journey.Path(Project + "DefOffset.xml")),
              "<Define_Offset><Nodo_DNET ID=\"7\"><ByteIN>" + Rows({"0", "5", "None", "None"}) + "</ByteIN><ByteOUT/></Nodo_DNET>" +
                  "<Nodo_DNET ID=\"9\"><ByteIN>" + Rows({"1", "None", "None", "None", "None", "None", "None", "None"}) +
                  "</ByteIN><ByteOUT>" + Rows({"3", "24"}) + "</ByteOUT></Nodo_DNET></Define_Offset>");

    user.Update_Device("FBootTCP");
    EXPECT_TRUE(user.Running());
    // The one box counted is the duplicate error from before, so the update added none.
    EXPECT_EQ(user.Boxes().size(), 1u) << "the update compiled without a box";
    // The image is 2048 bytes that start as 0xFF: inputs in the first 1024, outputs in the second
    // 1024, two bytes per offset holding slave ID and byte index.
    Golden maps(2048, 0xFF);
    // Input offset 5 holds byte 1 of slave 7, so bytes 10 and 11 become 7 and 1; offset 1 lands at
    // bytes 2 and 3 with slave 9's byte 0.
    maps.raw(2 * 0, {7, 0}).raw(2 * 5, {7, 1}).raw(2 * 1, {9, 0});
    // Output offset 24 lands at 1024 + 48 = 1072 with slave 9's byte 1.
    maps.raw(1024 + 2 * 3, {9, 0}).raw(1024 + 2 * 24, {9, 1});
    const std::string bank2 = Expect_File_Bytes(journey.Path(Project + "bin/bank2.bin"));
    EXPECT_TRUE(Same_Bytes(Byte_Image(bank2.begin(), bank2.end()), maps.bytes));
  });
}

TEST(Define_Offset_Journey, ALanguageChosenInOptionsRelabelsThePage)
{
  Journey journey(5);
  fs::create_directories(journey.Path("LANGUAGE"));
  ASSERT_TRUE(Write_File_Atomic(journey.Path("LANGUAGE/English.lng"), "/#/ the built-in texts\n"));
  // Italiano.lng overrides only four texts, the ones checked below.
  ASSERT_TRUE(Write_File_Atomic(journey.Path("LANGUAGE/Italiano.lng"),
                                "STR118 = Definisci Offset\nSTR120 = Scegli lo slave PROFIBUS\nSTR121 = Indirizzo\nSTR126 = Byte in uscita\n"));
  journey.Run([&journey](Journey& user) {
    Prepare_Project(user, journey);
    user.Click("Btn_Opz");
    user.Wait_For_Window("FSetting");
    user.Click("Btn_Language");
    // The answer is queued before the click that raises the box it answers.
    user.Answer_Next(Box_Answer::Yes);
    user.Click(software_options::Second_Language);
    user.Click("Btn_OK");
    user.Wait_For_Main_Window();
    user.Click("btn_Def_Offset");
    user.Wait_For_Window("FDefOffset");
    EXPECT_EQ(user.On_Gui([] { return QApplication::activeModalWidget()->windowTitle().toStdString(); }), "Definisci Offset");
    EXPECT_EQ(user.Text(mapping_page::Select_Slave_Label, "FDefOffset"), "Scegli lo slave PROFIBUS");
    EXPECT_EQ(user.Cell("FDefOffset", "ACG_DN_Slaves", 0, 0), "Indirizzo");
    // Picking the output tab by its Italian text shows that the tab was relabelled too.
    user.Pick(mapping_page::Pages, "Byte in uscita");
    user.Click("Btn_Cancel");
    user.Wait_For_Main_Window();
    EXPECT_TRUE(user.Running());
    EXPECT_FALSE(fs::exists(journey.Path(Project + "DefOffset.xml"))) << "Cancel saves nothing";
  });
}
