/*
 * Tests of TDefOffset_Page, which loads the PROFIBUS network and the saved offsets from files,
 * shows them in three grids and writes the offsets of every slave back as XML. Each fixture test
 * writes files into folder_, opens the page for a model, edits the slaves_, in_ and out_ grids,
 * switches slaves with Click and confirms with Ok. boxes_ records the message boxes the page shows
 * and can hold the answer for the next one. Check_Data is also run on its own by the parameterized
 * Def_Offset_Check cases, on slave lists built in code. Open comes before Click and Ok, since both
 * act on the slave list that Open fills.
 */
#include "mapping/Def_Offset_Fixture.h"

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// The wrappers pass the same three grids to every page call, so whatever a test types into in_ and
// out_ is what Click and Ok read. folder_, boxes_, Files() and the file writers come from
// Def_Offset_Project.
class Def_Offset : public Def_Offset_Project {
 protected:
  // Opening again rereads both files and rebuilds List_Slaves_DN, so unconfirmed edits are lost
  // and no slave is added twice.
  void Open(int model) { page_.Show(model, Files(), {slaves_, in_, out_}); }
  // index is the slave's position in List_Slaves_DN, counted from 0. The page first keeps what in_
  // and out_ hold for the slave shown until now, then fills them with the clicked slave's bytes.
  void Click(int index) { page_.ACG_DN_SlavesClick(index, in_, out_); }
  // Returns false when the check fails, when the write fails, or when the user declines to replace
  // a file that could not be read. The file always goes to DefOffset.xml in folder_.
  bool Ok(int model) { return page_.Confirm(model, folder_ / "DefOffset.xml", in_, out_); }
  // at() throws std::out_of_range for an index past the list, so a wrong index fails the test
  // instead of reading outside the list.
  const TSlave_DN& Slave(std::size_t index) const { return page_.List_Slaves_DN.at(index); }

  // Row 0 is skipped because it stays even when a table has no bytes (RowCount 1). The texts of
  // column col from row 1 to the last row are returned in order.
  static Texts Column(const Grid_Cells& grid, int col)
  {
    Texts texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts.push_back(grid.Cells(col, row));
    return texts;
  }

  // Each grid takes its columns from its table description. gtest builds a new fixture for every
  // test, so no grid content carries over from one test to the next.
  Grid_Cells slaves_ = Shaped_Grid(DN_Slaves_Table());
  Grid_Cells in_ = Shaped_Grid(ByteIN_Table());
  Grid_Cells out_ = Shaped_Grid(ByteOUT_Table());
  TDefOffset_Page page_;
};

// ---- Saving ----

TEST_F(Def_Offset, SavesEverySlaveWithItsAddressOffsetsAndMnemonics)
{
  // Network_Slave takes the address, the input byte count, the output byte count and an optional
  // name. Here slave 3 has 2 input bytes and 1 output byte, and slave 5 has one input byte and no
  // output bytes.
  Write_Network(5, {Network_Slave(3, 2, 1, "Valve \"A\""), Network_Slave(5, 1, 0)});
  Open(5);
  // Row 1 of in_ is byte 0 of slave 3, the slave shown after Open. Its byte 1 is left at "None"
  // and is saved that way with an empty mnemonic.
  in_.Set_Cells(Byte_Col_Offset, 1, "7");
  in_.Set_Cells(Byte_Col_Mnemonic, 1, "level & <temp>");
  out_.Set_Cells(Byte_Col_Offset, 1, "0");
  // Switching to slave 5 stores slave 3's edits first. The "454" typed afterwards is followed by
  // no Click and still reaches the file, so Confirm also takes the grids as they stand. 454 is the
  // last offset model 5 offers without a pargen file.
  Click(1);
  in_.Set_Cells(Byte_Col_Offset, 1, "454");
  ASSERT_TRUE(Ok(5));
  // In attribute values & becomes &amp; and < becomes &lt;, while > stays as it is. Slave names
  // are not saved, and slave 5, which has no output bytes, gets an empty ByteOUT element.
  EXPECT_EQ(Offset_File(),
            "<Define_Offset><Nodo_DNET ID=\"3\"><ByteIN><row Offset=\"7\" Mnemonic=\"level &amp; &lt;temp>\"/>"
            "<row Offset=\"None\" Mnemonic=\"\"/></ByteIN><ByteOUT><row Offset=\"0\" Mnemonic=\"\"/></ByteOUT></Nodo_DNET>"
            "<Nodo_DNET ID=\"5\"><ByteIN><row Offset=\"454\" Mnemonic=\"\"/></ByteIN><ByteOUT/></Nodo_DNET></Define_Offset>");
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Def_Offset, WithoutANetworkTheFileHoldsTheRootAlone)
{
  // An offsets file exists, but with no slaves to apply it to, saving leaves only the empty root.
  Write_Offsets(Offset_Node({"1"}, {}));
  Open(4);
  // RowCount 1 means each grid holds only its header row.
  EXPECT_EQ(slaves_.RowCount(), 1);
  EXPECT_EQ(in_.RowCount(), 1);
  EXPECT_EQ(out_.RowCount(), 1);
  ASSERT_TRUE(Ok(4));
  EXPECT_EQ(Offset_File(), "<Define_Offset/>");
}

TEST_F(Def_Offset, AFailedSaveNamesThePathAndKeepsThePageOpen)
{
  Write_Network(5, {Network_Slave(3, 1, 0)});
  Open(5);
  // A directory at the file's path makes the write fail, and the box has to name the full path.
  std::filesystem::create_directory(folder_ / "DefOffset.xml");
  EXPECT_FALSE(Ok(5));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file could not be saved: " + (folder_ / "DefOffset.xml")}}));
}

// ---- The check ----

struct Check_Case {
  // Used as the gtest name suffix, so it may hold only letters, digits and underscores.
  std::string name;
  // With model 4 the duplicate message says EtherNet/IP; with models 5 and 10 it says DeviceNet.
  int model;
  // Copied into MAX_BYTE_IN and MAX_BYTE_OUT. The highest accepted offset is one less, so 100
  // gives 99 and 0 gives -1.
  int max_in;
  int max_out;
  std::vector<TSlave_DN> slaves;
  std::string failure;  // empty: the check passes
};

// Builds a slave whose byte counts equal the number of offset texts, with an empty mnemonic for
// each byte.
TSlave_DN Checked(uint8_t id, Texts in, Texts out)
{
  TSlave_DN slave;
  slave.ID = id;
  slave.ByteIN = static_cast<uint16_t>(in.size());
  slave.ByteOUT = static_cast<uint16_t>(out.size());
  // The sizes and the mnemonic lists are taken from in and out before the moves, since the size of
  // a moved-from vector is not specified.
  slave.SL_ByteIN_M.assign(in.size(), "");
  slave.SL_ByteOUT_M.assign(out.size(), "");
  slave.SL_ByteIN = std::move(in);
  slave.SL_ByteOUT = std::move(out);
  return slave;
}

// Suffix naming the two bytes of a duplicate, counted from 0: slave 3 byte 0 first and slave 5
// byte 2 second.
const std::string Pair_3_0_5_2 = "\n\r(First ID = 3 Byte = 0, Second ID = 5 Byte = 2)";

// Duplicate traces. In the first case slave 3 byte 0 and slave 5 byte 2 both hold 7, and "None"
// takes no offset. "" and "x" in output byte 1 raise no failure of their own. The same 7 in ByteIN
// and ByteOUT passes, because inputs and outputs are checked apart. " 7" and "$7" both read as 7
// and meet, while "7 " with a trailing blank does not. With 5 at 1/0 and 5/1 and 6 at 3/1 and 5/0,
// the reported pair is the one whose second byte the scan reaches first, 5/0. Slave 3's doubled
// outputs lose to the later input duplicate.
std::vector<Check_Case> Check_Cases()
{
  // Range traces. An offset equal to the array size is outside, and the highest offset named is
  // size minus 1. "None" in output byte 1 is skipped before "20" fails. 2147483647 is reported as
  // outside, not wrapped. An array of 0 bytes accepts only "None".
  return {
      {"DuplicateInputOnDeviceNet", 5, 455, 455, {Checked(3, {"7"}, {}), Checked(5, {"None", "8", "7"}, {})},
       "Error in ByteIN! The same byte of DeviceNet is used in two bytes PROFIBUS." + Pair_3_0_5_2},
      {"DuplicateInputOnEtherNetIP", 4, 500, 500, {Checked(3, {"7"}, {}), Checked(5, {"None", "8", "7"}, {})},
       "Error in ByteIN! The same byte of EtherNet/IP is used in two bytes PROFIBUS." + Pair_3_0_5_2},
      {"DuplicateOutputOnModel10", 10, 455, 455, {Checked(3, {}, {"0"}), Checked(5, {}, {"1", "", "0"})},
       "Error in ByteOUT! The same byte of DeviceNet is used in two bytes PROFIBUS." + Pair_3_0_5_2},
      {"DuplicateOutputOnEtherNetIP", 4, 500, 500, {Checked(3, {}, {"0"}), Checked(5, {}, {"1", "x", "0"})},
       "Error in ByteOUT! The same byte of EtherNet/IP is used in two bytes PROFIBUS." + Pair_3_0_5_2},
      {"InputAndOutputOnOneOffsetPass", 5, 455, 455, {Checked(3, {"7", "None"}, {"7"}), Checked(5, {"9"}, {"8", "None"})}, ""},
      {"GapsAndNoneEverywherePass", 4, 500, 500, {Checked(3, {"None", "499", "None"}, {"None"}), Checked(5, {}, {})}, ""},
      {"TheOneConversionReadsBlanksAndHexadecimal", 5, 455, 455, {Checked(3, {" 7"}, {}), Checked(5, {"7 ", "5", "$7"}, {})},
       "Error in ByteIN! The same byte of DeviceNet is used in two bytes PROFIBUS." + Pair_3_0_5_2},
      {"ThePairMetFirstIsNamed", 5, 455, 455, {Checked(1, {"5"}, {}), Checked(3, {"None", "6"}, {}), Checked(5, {"6", "5"}, {})},
       "Error in ByteIN! The same byte of DeviceNet is used in two bytes PROFIBUS.\n\r(First ID = 3 Byte = 1, Second ID = 5 Byte = 0)"},
      {"InputsAreCheckedBeforeOutputs", 5, 455, 455, {Checked(3, {}, {"1", "1"}), Checked(5, {"4"}, {}), Checked(7, {"4"}, {})},
       "Error in ByteIN! The same byte of DeviceNet is used in two bytes PROFIBUS.\n\r(First ID = 5 Byte = 0, Second ID = 7 Byte = 0)"},
      {"InputAtMaxIsOutside", 5, 100, 455, {Checked(3, {"99", "100"}, {})},
       "Error in ByteIN! The offset is outside the array: ID = 3 Byte = 1, highest offset = 99"},
      {"OutputAtMaxIsOutside", 4, 500, 20, {Checked(9, {"300"}, {"19", "None", "20"})},
       "Error in ByteOUT! The offset is outside the array: ID = 9 Byte = 2, highest offset = 19"},
      {"OffsetAt500NeverReachesTheTable", 4, 500, 500, {Checked(3, {"500"}, {})},
       "Error in ByteIN! The offset is outside the array: ID = 3 Byte = 0, highest offset = 499"},
      {"HugeOffsetIsOutside", 4, 500, 500, {Checked(3, {"2147483647"}, {})},
       "Error in ByteIN! The offset is outside the array: ID = 3 Byte = 0, highest offset = 499"},
      {"AnArrayOfNoBytesTakesNone", 5, 0, 455, {Checked(3, {"None", "0"}, {})},
       "Error in ByteIN! The offset is outside the array: ID = 3 Byte = 1, highest offset = -1"},
  };
}

// SetUp loads the default language before each case, since the failure texts are compared word for
// word with the English ones above.
class Def_Offset_Check : public ::testing::TestWithParam<Check_Case> {
 protected:
  void SetUp() override { Load_Default_Language(); }
};

// The page is not opened: the slave list and the array sizes are set straight into its fields, so
// only Check_Data runs.
TEST_P(Def_Offset_Check, FirstFailureInOneErrorBox)
{
  const Check_Case& c = GetParam();
  TDefOffset_Page page;
  page.List_Slaves_DN = c.slaves;
  page.MAX_BYTE_IN = c.max_in;
  page.MAX_BYTE_OUT = c.max_out;
  // Created before Check_Data so that the boxes shown during the check are recorded in it.
  Recorded_Messages boxes;
  // Check_Data returns true exactly when no failure is expected. A failing check shows a single
  // Error box holding the first failure alone.
  EXPECT_EQ(page.Check_Data(c.model), c.failure.empty());
  const std::vector<Shown_Box> expected =
      c.failure.empty() ? std::vector<Shown_Box>{} : std::vector<Shown_Box>{{Box_Kind::Error, c.failure}};
  EXPECT_EQ(boxes.shown, expected);
}

// The lambda names each instance after its case, giving for example
// Cases/Def_Offset_Check.FirstFailureInOneErrorBox/InputAtMaxIsOutside.
INSTANTIATE_TEST_SUITE_P(Cases, Def_Offset_Check, ::testing::ValuesIn(Check_Cases()),
                         [](const ::testing::TestParamInfo<Check_Case>& info) { return info.param.name; });

TEST_F(Def_Offset, AFailedCheckLeavesTheFileUnchanged)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(5, 1, 0)});
  // Offset_Node's third argument is the slave address, saved as the node's ID.
  const std::string saved = "<Define_Offset>" + Offset_Node({"1"}, {}, "3") + Offset_Node({"2"}, {}, "5") + "</Define_Offset>";
  Write("DefOffset.xml", saved);
  Open(5);
  // Slave 3's byte 0 now takes offset 2, which slave 5 already uses, so the check fails. The file
  // keeps its earlier bytes because the check runs before anything is written.
  in_.Set_Cells(Byte_Col_Offset, 1, "2");
  EXPECT_FALSE(Ok(5));
  EXPECT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(Offset_File(), saved);
}

// ---- Opening ----

TEST_F(Def_Offset, ArraySizesFromPargenBoundedToTheCompilersLimit)
{
  struct Case {
    int model;
    std::string pargen;  // empty: no file
    std::string last_in;
    std::string last_out;
  };
  // Traces. 100 and 8 give last offsets 99 and 7. Without pargen.xml, models 5 and 10 end at 454
  // and model 4 at 499. 2000000000 is cut to the model's default, -3 leaves only "None", and "x"
  // keeps the default. Model 4 reads Num_Byte_*, so "$10", which is hexadecimal 16, ends its
  // outputs at 15 and DN_Num_Byte_IN is ignored. Model 10 reads the DN_ elements, so 1 input byte
  // ends at 0.
  const std::vector<Case> cases = {
      {5, "<Par_Gen><DN_Num_Byte_IN>100</DN_Num_Byte_IN><DN_Num_Byte_OUT>8</DN_Num_Byte_OUT></Par_Gen>", "99", "7"},
      {5, "", "454", "454"},
      {10, "", "454", "454"},
      {4, "", "499", "499"},
      {5, "<Par_Gen><DN_Num_Byte_IN>2000000000</DN_Num_Byte_IN><DN_Num_Byte_OUT>-3</DN_Num_Byte_OUT></Par_Gen>", "454", "None"},
      {4, "<Par_Gen><Num_Byte_IN>2000000000</Num_Byte_IN><Num_Byte_OUT>x</Num_Byte_OUT></Par_Gen>", "499", "499"},
      // Each model reads its own elements; the other's stay unread.
      {4, "<Par_Gen><DN_Num_Byte_IN>10</DN_Num_Byte_IN><Num_Byte_OUT>$10</Num_Byte_OUT></Par_Gen>", "499", "15"},
      {10, "<Par_Gen><Num_Byte_IN>10</Num_Byte_IN><DN_Num_Byte_IN>1</DN_Num_Byte_IN></Par_Gen>", "0", "454"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " " + c.pargen);
    // remove returns false without an error when the file is absent, so every case starts with no
    // pargen.xml unless it writes one.
    std::filesystem::remove(folder_ / "pargen.xml");
    if (!c.pargen.empty()) Write("pargen.xml", c.pargen);
    Open(c.model);
    // Each list is "None" followed by offsets 0 to MAX_BYTE_IN-1, which makes MAX_BYTE_IN+1 items.
    EXPECT_EQ(in_.Items(Byte_Col_Offset).front(), "None");
    EXPECT_EQ(in_.Items(Byte_Col_Offset).back(), c.last_in);
    EXPECT_EQ(out_.Items(Byte_Col_Offset).back(), c.last_out);
    EXPECT_EQ(static_cast<int>(in_.Items(Byte_Col_Offset).size()), page_.MAX_BYTE_IN + 1);
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Def_Offset, UnreadablePargenIsReportedAndTheDefaultsApply)
{
  // The text stops inside an element, so the file is not well-formed.
  Write("pargen.xml", "<Par_Gen><DN_Num_Byte_IN>10");
  Open(5);
  // After that error both sizes fall back to 455, the model 5 default.
  EXPECT_EQ(page_.MAX_BYTE_IN, 455);
  EXPECT_EQ(page_.MAX_BYTE_OUT, 455);
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + (folder_ / "pargen.xml")}}));
  // A broken pargen.xml does not mark the page's files as unreadable.
  EXPECT_FALSE(page_.Files_Unreadable());
}

TEST_F(Def_Offset, ExplanationTextsByModel)
{
  // Model 10 shares model 5's pair of text numbers, and model 4 has its own pair.
  EXPECT_EQ(Def_Offset_Explanation_Texts(5), (std::array<int, 2>{135, 136}));
  EXPECT_EQ(Def_Offset_Explanation_Texts(10), (std::array<int, 2>{135, 136}));
  EXPECT_EQ(Def_Offset_Explanation_Texts(4), (std::array<int, 2>{137, 138}));
}

TEST_F(Def_Offset, ShowsTheSlavesAndTheFirstSlavesBytes)
{
  // The nodes written next have no ID, so they are applied by position.
  Write_Network(5, {Network_Slave(3, 2, 1, "Valve"), Network_Slave(12, 0, 3, "Drive")});
  // Offset_Node gives each row the mnemonic "m" followed by its offset text, hence "m4" and
  // "mNone".
  Write_Offsets(Offset_Node({"4", "None"}, {"9"}) + Offset_Node({}, {"1", "2", "3"}));
  Open(5);
  ASSERT_EQ(slaves_.RowCount(), 3);
  // Row_Data leaves out column 0, which holds the address and is checked separately below.
  EXPECT_EQ(slaves_.Row_Data(1), (Texts{"2", "1", "Valve"}));
  EXPECT_EQ(slaves_.Cells(0, 1), "3");
  EXPECT_EQ(slaves_.Cells(0, 2), "12");
  EXPECT_EQ(slaves_.Row_Data(2), (Texts{"0", "3", "Drive"}));
  EXPECT_EQ(page_.Slave_Before_Select, 0);
  // Column 0 of the byte grids numbers the bytes from 0.
  EXPECT_EQ(Column(in_, 0), (Texts{"0", "1"}));
  EXPECT_EQ(Column(in_, Byte_Col_Offset), (Texts{"4", "None"}));
  EXPECT_EQ(Column(in_, Byte_Col_Mnemonic), (Texts{"m4", "mNone"}));
  EXPECT_EQ(Column(out_, Byte_Col_Offset), (Texts{"9"}));
  Click(1);
  // Slave 12 has no input bytes, so in_ keeps only its header row.
  EXPECT_EQ(in_.RowCount(), 1);
  EXPECT_EQ(Column(out_, 0), (Texts{"0", "1", "2"}));
  EXPECT_EQ(Column(out_, Byte_Col_Offset), (Texts{"1", "2", "3"}));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Def_Offset, SwitchingSlavesKeepsTheEntriesOfEach)
{
  Write_Network(4, {Network_Slave(3, 2, 0), Network_Slave(5, 1, 1)});
  Open(4);
  // Row 2 is slave 3's byte 1, while byte 0 stays "None" with an empty mnemonic.
  in_.Set_Cells(Byte_Col_Offset, 2, "10");
  in_.Set_Cells(Byte_Col_Mnemonic, 2, "a");
  Click(1);
  EXPECT_EQ(Column(in_, Byte_Col_Offset), (Texts{"None"}));
  out_.Set_Cells(Byte_Col_Offset, 1, "11");
  // Back on slave 3, both of its typed entries return. Slave 5's output, typed before this Click,
  // is kept in List_Slaves_DN.
  Click(0);
  EXPECT_EQ(Column(in_, Byte_Col_Offset), (Texts{"None", "10"}));
  EXPECT_EQ(Column(in_, Byte_Col_Mnemonic), (Texts{"", "a"}));
  EXPECT_EQ(Slave(1).SL_ByteOUT, (Texts{"11"}));
}

TEST_F(Def_Offset, CancelledEditsAreGoneAtTheNextOpening)
{
  Write_Network(5, {Network_Slave(3, 1, 0)});
  Write_Offsets(Offset_Node({"6"}, {}, "3"));
  Open(5);
  in_.Set_Cells(Byte_Col_Offset, 1, "8");
  // Opening again without Ok rereads the file, so the typed 8 is lost.
  Open(5);
  EXPECT_EQ(Column(in_, Byte_Col_Offset), (Texts{"6"}));
  EXPECT_EQ(page_.List_Slaves_DN.size(), 1u);
}

TEST_F(Def_Offset, SlavesTakeTheFilesRowsThatFitTheirBytes)
{
  // Slave 3 has fewer bytes than its rows, slave 5 more; slave 7's node has no "ByteOUT" and a row
  // without attributes; the fourth node has no slave.
  Write_Network(5, {Network_Slave(3, 1, 1), Network_Slave(5, 3, 2), Network_Slave(7, 2, 1)});
  // Slave 3 takes only the first row of each table. Slave 5 fills its missing bytes with "None"
  // and an empty mnemonic. The row without attributes gives slave 7 an empty offset rather than
  // "None", while its missing ByteOUT gives "None". The fourth node is dropped and no box is
  // shown.
  Write_Offsets(Offset_Node({"1", "2"}, {"3", "4"}) + Offset_Node({"5"}, {}) +
                "<Nodo_DNET><ByteIN><row/><row Offset=\"8\"/></ByteIN></Nodo_DNET>" + Offset_Node({"9"}, {"9"}));
  Open(5);
  EXPECT_EQ(Slave(0).SL_ByteIN, (Texts{"1"}));
  EXPECT_EQ(Slave(0).SL_ByteOUT_M, (Texts{"m3"}));
  EXPECT_EQ(Slave(1).SL_ByteIN, (Texts{"5", "None", "None"}));
  EXPECT_EQ(Slave(1).SL_ByteIN_M, (Texts{"m5", "", ""}));
  EXPECT_EQ(Slave(1).SL_ByteOUT, (Texts{"None", "None"}));
  EXPECT_EQ(Slave(2).SL_ByteIN, (Texts{"", "8"}));
  EXPECT_EQ(Slave(2).SL_ByteIN_M, (Texts{"", ""}));
  EXPECT_EQ(Slave(2).SL_ByteOUT, (Texts{"None"}));
  EXPECT_TRUE(boxes_.shown.empty());
}

// ---- Offsets matched to their slaves ----

const Shown_Box Network_Changed{Box_Kind::Warning,
                                "The PROFIBUS network has changed since the offsets were saved: they were matched to the slaves by "
                                "address. Check them and confirm with OK."};

TEST_F(Def_Offset, AFileWithoutAddressesIsAppliedByPosition)
{
  // Nodes without IDs are applied in list order even though the network lists 5 before 3, and no
  // warning follows.
  Write_Network(5, {Network_Slave(5, 1, 0), Network_Slave(3, 1, 0)});
  Write_Offsets(Offset_Node({"1"}, {}) + Offset_Node({"2"}, {}));
  Open(5);
  EXPECT_EQ(Slave(0).SL_ByteIN, (Texts{"1"}));
  EXPECT_EQ(Slave(1).SL_ByteIN, (Texts{"2"}));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Def_Offset, ASlaveRemovedFromTheMiddleLeavesTheOthersTheirOffsets)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(7, 1, 0)});
  // Nodes 3, 5 and 7 against slaves 3 and 7: slave 7 takes node 7's offset and mnemonic by
  // address, and the warning is shown once.
  Write_Offsets(Offset_Node({"1"}, {}, "3") + Offset_Node({"2"}, {}, "5") + Offset_Node({"3"}, {}, "7"));
  Open(5);
  EXPECT_EQ(Slave(0).SL_ByteIN, (Texts{"1"}));
  EXPECT_EQ(Slave(1).SL_ByteIN, (Texts{"3"}));
  EXPECT_EQ(Slave(1).SL_ByteIN_M, (Texts{"m3"}));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{Network_Changed}));
  ASSERT_TRUE(Ok(5));
  // Saving writes only the slaves now in the network, each node with its address.
  EXPECT_EQ(Offset_File(), "<Define_Offset>" + Offset_Node({"1"}, {}, "3") + Offset_Node({"3"}, {}, "7") + "</Define_Offset>");
}

TEST_F(Def_Offset, ASlaveAddedInTheMiddleStartsWithoutOffsets)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(5, 1, 0), Network_Slave(7, 1, 0)});
  // Slave 5 has no node of its own and starts at "None", while slave 7 still finds node 7.
  Write_Offsets(Offset_Node({"1"}, {}, "3") + Offset_Node({"3"}, {}, "7"));
  Open(5);
  EXPECT_EQ(Slave(1).SL_ByteIN, (Texts{"None"}));
  EXPECT_EQ(Slave(2).SL_ByteIN, (Texts{"3"}));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{Network_Changed}));
}

TEST_F(Def_Offset, AReaddressedSlaveKeepsItsOffsets)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(6, 1, 0), Network_Slave(8, 1, 0)});
  // 5 became 6; the slaves swapped at 7 and 8 were moved: 8 finds its node by address.
  Write_Offsets(Offset_Node({"1"}, {}, "3") + Offset_Node({"2"}, {}, "5") + Offset_Node({"4"}, {}, "8"));
  Open(5);
  // Slave 6 has no node with its address, so it takes node 5's offsets, address 5 no longer being
  // in the network.
  EXPECT_EQ(Slave(1).SL_ByteIN, (Texts{"2"}));
  EXPECT_EQ(Slave(2).SL_ByteIN, (Texts{"4"}));
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{Network_Changed}));
}

TEST_F(Def_Offset, ASlaveRemovedAtTheEndChangesNothing)
{
  Write_Network(5, {Network_Slave(3, 1, 0)});
  Write_Offsets(Offset_Node({"1"}, {}, "3") + Offset_Node({"2"}, {}, "5"));
  Open(5);
  EXPECT_EQ(Slave(0).SL_ByteIN, (Texts{"1"}));
  // A node left over after the last slave is dropped without the warning, unlike a node missing
  // from the middle.
  EXPECT_TRUE(boxes_.shown.empty());
}

// ---- Files that cannot be read ----

TEST_F(Def_Offset, AnUnreadableNetworkIsReportedAndReplacedOnlyWhenConfirmed)
{
  // The unclosed elements make the network file unreadable.
  Write("Net_Profi.xml", "<NETWORK_PROFIBUS><Device>");
  const std::string saved = "<Define_Offset>" + Offset_Node({"1"}, {}, "3") + "</Define_Offset>";
  Write("DefOffset.xml", saved);
  Open(5);
  EXPECT_TRUE(page_.List_Slaves_DN.empty());
  // This box names the file alone, while the boxes for DefOffset.xml and pargen.xml name the full
  // path.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: Net_Profi.xml"}}));
  // Answer_Next sets the answer of the next box, which here is the replace question.
  boxes_.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Ok(5));
  EXPECT_EQ(boxes_.shown.back(),
            (Shown_Box{Box_Kind::Confirm_Yes_No, "The file could not be read when the page was opened. Replace it with the tables shown?"}));
  EXPECT_EQ(Offset_File(), saved);
  // Answering yes writes the tables shown, which with no slaves is the empty root.
  boxes_.Answer_Next(Box_Answer::Yes);
  EXPECT_TRUE(Ok(5));
  EXPECT_EQ(Offset_File(), "<Define_Offset/>");
}

TEST_F(Def_Offset, ANetworkWithAMissingElementNamesItAndTheSlave)
{
  Write_Network(5, {Network_Slave(3, 1, 0), Network_Slave(4, 1, 0)});
  std::string text = Expect_File_Bytes(folder_ / "Net_Profi.xml");
  // rfind finds the last Num_Out, which belongs to the second device. Its value is 0 because slave
  // 4 has no output bytes, so the erased length matches the element.
  text.erase(text.rfind("<Num_Out>"), std::string("<Num_Out>0</Num_Out>").size());
  Write("Net_Profi.xml", text);
  Open(5);
  EXPECT_TRUE(page_.Files_Unreadable());
  // Devices are counted from 1 in the message.
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! Missing element Num_Out in the file Net_Profi.xml, Device number 2"}}));
}

TEST_F(Def_Offset, AnUnreadableOffsetFileIsReportedAndReplacedOnlyWhenConfirmed)
{
  Write_Network(5, {Network_Slave(3, 1, 0)});
  Write("DefOffset.xml", "<Define_Offset><Nodo_DNET>");
  Open(5);
  // When the offsets cannot be read, the slave's bytes start at "None".
  EXPECT_EQ(Slave(0).SL_ByteIN, (Texts{"None"}));
  EXPECT_EQ(boxes_.shown,
            (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + (folder_ / "DefOffset.xml")}}));
  boxes_.Answer_Next(Box_Answer::No);
  EXPECT_FALSE(Ok(5));
  EXPECT_EQ(Offset_File(), "<Define_Offset><Nodo_DNET>");
  // A later opening that reads the files asks nothing.
  Write_Offsets("");
  // The file written by Write_Offsets("") is readable, so this Open clears the unreadable state
  // and the Ok after it saves without asking. The two boxes are the Error and the first replace
  // question.
  Open(5);
  EXPECT_TRUE(Ok(5));
  EXPECT_EQ(boxes_.shown.size(), 2u);
}

}  // namespace
