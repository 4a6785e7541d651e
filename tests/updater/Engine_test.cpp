// The engine against the simulated gateway behind a pseudo-terminal, on a clock 10 times faster than
// the wall clock (a few tests keep the real timings).
#include "updater/arm_usb.h"

#include "support/Update_Expectations.h"
#include "support/Wait_Until.h"

#include <chrono>
#include <ctime>
#include <future>
#include <gtest/gtest.h>
#include <memory>

using namespace updater_test;

namespace {

// The engine clock's speed factor for most tests: each of the engine's waits takes a tenth of its
// nominal time.
constexpr int Fast = 10;
// A least wait no test waits out: a test that ends at all shows that no time-out ran its course.
constexpr int Endless_Ms = 600000;

// Wall time in milliseconds for measuring real durations; a steady clock, so a change of the
// system time cannot shift it.
long long Wall_Ms_Now()
{
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A gateway already in its bootloader.
Sim_Options Boot_Options()
{
  Sim_Options options;
  options.start_in_boot = true;
  return options;
}

// Each test builds its own gateway, clock and engine in a temporary folder. The members are
// destroyed in reverse order, so the engine stops before its clock and gateway, and the folder
// with the pseudo-terminal link outlives them all.
class Engine_Test : public ::testing::Test {
 protected:
  // Order matters: the simulated gateway must be up behind its link before the engine opens that
  // path as its port. The test stops here unless the port opens within the wait limit and the
  // connection result is 1.
  void Start(Sim_Options options = Boot_Options(), int speed = Fast, int least_wait_ms = Least_Wait_Ms)
  {
    options.link = folder / "gateway";
    sim = std::make_unique<Gateway_Sim>(options);
    std::string error;
    ASSERT_TRUE(sim->Start(error)) << error;
    clock = std::make_unique<Engine_Clock>(speed, least_wait_ms);
    engine = std::make_unique<Tarm_SER>(*clock);
    engine->Com_Port = options.link;
    engine->Start();
    ASSERT_TRUE(engine->Wait_Port_Init(static_cast<int>(Wait_Limit.count())));
    ASSERT_EQ(engine->res_connessione.load(), 1);
  }

  // The reset is not answered: wait until the gateway has logged `lines` frames.
  void Wait_For_Log(size_t lines)
  {
    // Polls the gateway's frame log without running events; only the count of frames is checked,
    // their content is left to the caller.
    EXPECT_TRUE(Wait_Until([&] { return Log().size() >= lines; })) << "the gateway logged " << Log().size() << " frames";
  }

  void Wait_Idle(int limit_ms = static_cast<int>(Wait_Limit.count()))
  {
    // Fails the test, naming the state the engine is stuck in, if the engine does not become idle
    // within `limit_ms`.
    ASSERT_TRUE(engine->Wait_Idle_For(limit_ms)) << "engine still busy in state " << engine->stato.load();
  }

  // Writes `data` into a program section through the file `name`; the request's result.
  int Write(int section, const Bytes& data, uint32_t& size, const std::string& name = "in.bin")
  {
    Write_File(folder / name, data);
    engine->filename = folder / name;
    // The request only starts the transfer; its blocks are sent on the engine's own thread, so
    // callers wait for idle before looking at the result.
    return engine->write_mem_prg(section, size);
  }

  // Each entry is one frame as the gateway understood it: kind, memory type and address, and a
  // marker such as REFUSED or SILENT when the simulation mishandled it.
  std::vector<std::string> Log() const { return sim->Frame_Log(); }

  Temp_Folder folder;
  std::unique_ptr<Gateway_Sim> sim;
  std::unique_ptr<Engine_Clock> clock;
  std::unique_ptr<Tarm_SER> engine;
};

}  // namespace

TEST_F(Engine_Test, Writes_A_File_As_Padded_Blocks_With_Its_Checksum_Record)
{
  Start();
  Bytes firmware = Random_Bytes(300, 1);
  uint32_t size = 0;
  ASSERT_EQ(Write(0, firmware, size), 1);
  // The reported size is the file's own size, not the 384 bytes of its padded blocks.
  EXPECT_EQ(size, 300u);
  Wait_Idle();
  EXPECT_FALSE(engine->Last_Operation_Failed.load());
  // 300 bytes make 3 blocks, at 0x8000, 0x8080 and 0x8100.
  EXPECT_EQ(engine->nciclo.load(), 3);
  ASSERT_EQ(engine->write_CRC_FW(), 1);
  Wait_Idle();
  EXPECT_FALSE(engine->Last_Operation_Failed.load());
  EXPECT_EQ(Log(), (std::vector<std::string>{"WRITE 00 008000", "WRITE 00 008080", "WRITE 00 008100", "CRC 00 078100"}));
  Bytes expected = Expected_Memory(firmware, std::nullopt, std::nullopt);
  EXPECT_EQ(First_Difference(sim->Program_Memory(), expected), -1);
}

TEST_F(Engine_Test, Bank2_Of_57344_Bytes_Ends_Below_0x64000)
{
  Start();
  Bytes bank2 = Random_Bytes(57344, 2);
  uint32_t size = 0;
  ASSERT_EQ(Write(2, bank2, size), 1);
  Wait_Idle();
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 448u);
  // The last of 448 blocks starts at 0x56000 + 447 * 128 = 0x63F80 and ends at 0x64000.
  EXPECT_EQ(log.back(), "WRITE 00 063F80");
  EXPECT_EQ(First_Difference(sim->Program_Memory(), Expected_Memory(std::nullopt, std::nullopt, bank2)), -1);
}

TEST_F(Engine_Test, Empty_File_Sends_No_Block_And_An_Empty_Checksum_Record)
{
  Start();
  // A nonzero starting value shows that the request really writes 0 for an empty file.
  uint32_t size = 99;
  ASSERT_EQ(Write(0, {}, size), 1);
  Wait_Idle();
  EXPECT_EQ(size, 0u);
  ASSERT_EQ(engine->write_CRC_FW(), 1);
  Wait_Idle();
  EXPECT_EQ(Log(), std::vector<std::string>{"CRC 00 078100"});
  Bytes memory = sim->Program_Memory();
  Bytes record(memory.begin() + 0x78100, memory.begin() + 0x7810C);
  // Start and end are both 0x8000 and the checksum is zero.
  EXPECT_EQ(record, (Bytes{0x00, 0x80, 0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Engine_Test, File_Larger_Than_Its_Region_Is_Refused_Before_Any_Block)
{
  Start();
  struct Case {
    int section;
    size_t fits;
  } cases[] = {{0, 114688}, {1, 0x10000}, {2, 0x12000}};
  for (const Case& c : cases) {
    uint32_t size = 0;
    EXPECT_EQ(Write(c.section, Random_Bytes(c.fits + 1, 3), size), Tarm_SER::Out_Of_Region) << c.section;
    EXPECT_TRUE(engine->Is_Idle());
  }
  // No refused request may send a frame, not even the first block.
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(engine->read_mem_prg(1, 0x10001), Tarm_SER::Out_Of_Region);
  // The largest bank that fits ends right below the identity word.
  uint32_t size = 0;
  ASSERT_EQ(Write(1, Random_Bytes(0x10000, 4), size), 1);
  Wait_Idle();
  EXPECT_EQ(Log().back(), "WRITE 00 077F80");
  // Section 1 ends at 0x78000, where the identity word sits; its last byte (0x04, as in the
  // big-endian identity check) must be untouched.
  EXPECT_EQ(sim->Program_Memory()[0x78003], 0x04);
}

TEST_F(Engine_Test, Requests_While_Busy_Or_Without_A_File_Are_Refused)
{
  Start();
  engine->filename = folder / "missing.bin";
  uint32_t size = 0;
  EXPECT_EQ(engine->write_mem_prg(1, size), Tarm_SER::File_Error);
  engine->filename = folder / "no_folder/copy.bin";
  // A read whose target file cannot be created, here in a folder that does not exist, is refused
  // as well.
  EXPECT_EQ(engine->read_mem_prg(0, 0), Tarm_SER::File_Error);

  ASSERT_EQ(Write(2, Random_Bytes(57344, 5), size), 1);
  // Section 2's 448 blocks are still being sent, so every other request meets a busy engine.
  EXPECT_EQ(engine->read_protection(), Tarm_SER::Busy);
  EXPECT_EQ(engine->del_mem_ext(), Tarm_SER::Busy);
  EXPECT_EQ(Write(1, Random_Bytes(10, 6), size, "other.bin"), Tarm_SER::Busy);  // the file being sent stays as it is
  Wait_Idle();
}

TEST_F(Engine_Test, Refused_Block_Is_Sent_Again_Identical_And_Counted_Once)
{
  Sim_Options options = Boot_Options();
  // The gateway refuses one write, the second block at 0x8080, and takes its repetition.
  options.refuse_write_once = 1;
  Start(options);
  Bytes firmware = Random_Bytes(1000, 7);
  uint32_t size = 0;
  ASSERT_EQ(Write(0, firmware, size), 1);
  Wait_Idle();
  ASSERT_EQ(engine->write_CRC_FW(), 1);
  Wait_Idle();
  EXPECT_FALSE(engine->Last_Operation_Failed.load());
  EXPECT_EQ(engine->ErrorLastCommand.load(), 0);  // cleared by the checksum request
  std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], "WRITE 00 008080 REFUSED");
  EXPECT_EQ(log[2], "WRITE 00 008080");
  // 1000 bytes make 8 blocks; one refusal and the checksum frame add one entry each.
  EXPECT_EQ(log.size(), 8u + 1 + 1);
  // The resent block carries the same bytes, and the checksum counts them once.
  EXPECT_EQ(First_Difference(sim->Program_Memory(), Expected_Memory(firmware, std::nullopt, std::nullopt)), -1);
}

TEST_F(Engine_Test, Read_Answer_With_A_Bad_Check_Is_Asked_Again)
{
  Sim_Options options = Boot_Options();
  // The third block read, at 0x68000 + 2 * 128 = 0x68100, first comes back with a wrong check.
  options.bad_read_check_once = 2;
  Start(options);
  Bytes bank = Random_Bytes(640, 8);
  uint32_t size = 0;
  ASSERT_EQ(Write(1, bank, size), 1);
  Wait_Idle();
  engine->filename = folder / "copy.bin";
  ASSERT_EQ(engine->read_mem_prg(1, size), 1);
  Wait_Idle();
  EXPECT_FALSE(engine->Last_Operation_Failed.load());
  // The one bad answer is counted as an error, yet the operation succeeds and the 5 blocks are
  // each written to the file once.
  EXPECT_EQ(engine->ErrorLastCommand.load(), 1);
  EXPECT_EQ(engine->nciclo.load(), 5);
  EXPECT_EQ(Read_File(folder / "copy.bin"), bank);
  std::vector<std::string> log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "READ 00 068100"), 2);
}

TEST_F(Engine_Test, Program_Memory_Read_Without_Size_Covers_The_Firmware_Region)
{
  Start();
  engine->filename = folder / "all.bin";
  ASSERT_EQ(engine->read_mem_prg(0, 0), 1);
  Wait_Idle();
  // Without a size the whole firmware region is read: 114688 / 128 = 896 blocks, the last at
  // 0x23F80.
  EXPECT_EQ(engine->nciclo.load(), 896);
  Bytes read = Read_File(folder / "all.bin");
  ASSERT_EQ(read.size(), 114688u);
  Bytes memory = sim->Program_Memory();
  EXPECT_TRUE(std::equal(read.begin(), read.end(), memory.begin() + 0x8000));
  EXPECT_EQ(Log().back(), "READ 00 023F80");
}

TEST_F(Engine_Test, Block_Failing_Ten_Times_Ends_The_Operation)
{
  Sim_Options options = Boot_Options();
  options.silent_writes = true;
  // At speed 500 and no least wait, the ten acknowledgement waits take about 110 s / 500 = 0.22 s
  // of real time.
  Start(options, 500, 0);  // ten acknowledgement time-outs of 11 s
  uint32_t size = 0;
  ASSERT_EQ(Write(0, Random_Bytes(500, 9), size), 1);
  Wait_Idle();
  EXPECT_TRUE(engine->Last_Operation_Failed.load());
  EXPECT_EQ(engine->ErrorLastCommand.load(), 1);
  std::vector<std::string> log = Log();
  EXPECT_EQ(log.size(), 10u);
  // The first block is tried ten times and never followed by the second.
  EXPECT_EQ(std::count(log.begin(), log.end(), "WRITE 00 008000 SILENT"), 10);
}

TEST_F(Engine_Test, Port_Vanishing_Mid_Transfer_Fails_The_Operation_At_Once)
{
  Sim_Options options = Boot_Options();
  options.vanish_after_writes = 3;
  // At real speed with a least wait of 600 s, any time-out would outlast Wait_Limit and fail
  // Wait_Idle.
  Start(options, 1, Endless_Ms);  // the failure must not wait for a time-out
  uint32_t size = 0;
  ASSERT_EQ(Write(2, Random_Bytes(2000, 10), size), 1);
  Wait_Idle();
  EXPECT_TRUE(engine->Last_Operation_Failed.load());
  EXPECT_EQ(engine->nciclo.load(), 3);
  // Three blocks went through; the fourth, at 0x56000 + 3 * 128 = 0x56180, meets the vanished
  // port.
  EXPECT_EQ(Log().back(), "WRITE 00 056180 VANISHED");
  // Later requests fail the same way instead of hanging.
  ASSERT_EQ(engine->read_protection(), 1);
  Wait_Idle();
  // The identity read on the lost port ends with -1 instead of hanging.
  EXPECT_EQ(engine->Protection.load(), -1);
}

TEST_F(Engine_Test, Identity_Read_Gives_The_Big_Endian_Word_Or_Minus_One)
{
  struct Case {
    const char* name;
    bool silent;
    bool bad_check;
    int32_t expected;
  } cases[] = {{"answered", false, false, 0x12345678}, {"silent", true, false, -1}, {"bad check", false, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim_Options options = Boot_Options();
    options.identity = 0x12345678;
    options.silent_identity = c.silent;
    options.bad_identity_check = c.bad_check;
    // Only the silent case drops the least wait, so its read time-out passes quickly.
    Start(options, Fast, c.silent ? 0 : Least_Wait_Ms);
    ASSERT_EQ(engine->read_protection(), 1);
    Wait_Idle();
    EXPECT_EQ(engine->Protection.load(), c.expected);
    EXPECT_EQ(Log(), std::vector<std::string>{"IDENTITY 00 078000"});
    // The engine goes before its gateway; Start alone would replace the gateway first while the
    // old engine still held its port.
    engine.reset();
    sim.reset();
  }
}

TEST_F(Engine_Test, Silent_Identity_Fails_After_Half_A_Second_At_Real_Speed)
{
  Sim_Options options = Boot_Options();
  options.silent_identity = true;
  Start(options, 1, 0);
  long long started = Wall_Ms_Now();
  ASSERT_EQ(engine->read_protection(), 1);
  // The read's own time-out, not the acknowledgement's 11 s; a busy machine only makes it later.
  Wait_Idle(Tarm_SER::Acknowledge_Timeout_Ms);
  // At speed 1 the read time-out runs in wall time; the 10 ms margin allows for clock granularity.
  EXPECT_GE(Wall_Ms_Now() - started, Tarm_SER::Read_Timeout_Ms - 10);
  EXPECT_EQ(engine->ErrorLastCommand.load(), 1);
}

TEST_F(Engine_Test, Stop_During_A_Read_Leaves_The_Blocks_Read_So_Far)
{
  Sim_Options options = Boot_Options();
  options.baud = 115200;
  // At 115200 baud the simulated line is slow enough that the stop lands mid-read.
  Start(options, 1);  // a paced line needs the real time-outs
  engine->filename = folder / "partial.bin";
  ASSERT_EQ(engine->read_mem_prg(0, 0), 1);
  ASSERT_TRUE(Wait_Until([&] { return engine->nciclo.load() >= 4; }));
  engine->blocca_operazioni();
  Wait_Idle();
  const size_t blocks = Read_File(folder / "partial.bin").size() / 128;
  EXPECT_GE(blocks, 4u);
  EXPECT_LT(blocks, 896u) << "the read stopped before the region's end";
  // Only whole blocks are written: the file holds exactly the blocks counted, each 128 bytes.
  EXPECT_EQ(blocks, static_cast<size_t>(engine->nciclo.load())) << "every block read is in the file";
  EXPECT_EQ(Read_File(folder / "partial.bin").size() % 128, 0u);
  // The engine takes the next request.
  ASSERT_EQ(engine->read_protection(), 1);
  Wait_Idle();
  // After the stop the next request still completes with the device family's identity.
  EXPECT_EQ(static_cast<uint32_t>(engine->Protection.load()), Boot::Device_Family_Identity);
}

TEST_F(Engine_Test, External_Memory_Erase_Write_And_Reset)
{
  Start();
  Bytes var = Random_Bytes(200, 11);
  Write_File(folder / "var.bin", var);
  engine->filename = folder / "var.bin";
  uint32_t size = 0;
  ASSERT_EQ(engine->write_mem_ext(1, size), 1);
  Wait_Idle();
  // 200 bytes go as two type 01 blocks from external address 0x10000.
  EXPECT_TRUE(std::equal(var.begin(), var.end(), sim->External_Memory().begin() + 0x10000));
  ASSERT_EQ(engine->del_mem_ext(), 1);
  Wait_Idle();
  EXPECT_FALSE(engine->Last_Operation_Failed.load());
  EXPECT_EQ(sim->External_Memory(), Bytes(Gateway_Sim::External_Size, 0xFF));
  // The reset is sent without waiting for an answer, hence the log wait below.
  EXPECT_EQ(engine->reset_scheda(), 0);
  Wait_Idle();
  Wait_For_Log(4);
  EXPECT_EQ(Log(), (std::vector<std::string>{"WRITE 01 010000", "WRITE 01 010080", "ERASE 01 000000", "RESET 00 000000"}));
}

TEST_F(Engine_Test, Go_To_Boot_Reopens_The_Port_Behind_The_Same_Path)
{
  Sim_Options options;
  // The gateway starts outside its bootloader, so the engine must switch it there; its port comes
  // back 10 ms after going away.
  options.reappear_ms = 10;
  Start(options);
  int messages = 0;
  engine->Go_To_Boot([&] { ++messages; });
  EXPECT_EQ(engine->res_connessione.load(), 1);
  // The gateway made a second pseudo-terminal behind the same link, and the engine reconnected to
  // it.
  EXPECT_EQ(sim->Terminals_Created(), 2);
  EXPECT_TRUE(sim->In_Boot());
  // The callback is called at least ten times while Go_To_Boot waits for the port.
  EXPECT_GE(messages, 10);
  ASSERT_EQ(engine->read_protection(), 1);
  Wait_Idle();
  EXPECT_EQ(static_cast<uint32_t>(engine->Protection.load()), Boot::Device_Family_Identity);
  EXPECT_EQ(Log(), (std::vector<std::string>{"GO_TO_BOOT", "IDENTITY 00 078000"}));
}

TEST_F(Engine_Test, Go_To_Boot_Takes_Its_Full_Wait_And_Reports_A_Missing_Port)
{
  Sim_Options options;
  options.never_return = true;
  Start(options, 1, 0);  // the program's own waits
  long long started = Wall_Ms_Now();
  engine->Go_To_Boot([] {});
  // Go_To_Boot waits at least 2550 ms before giving up on the port.
  EXPECT_GE(Wall_Ms_Now() - started, 2550);  // a busy machine only makes it longer
  EXPECT_EQ(engine->res_connessione.load(), 0);
  EXPECT_EQ(Log(), std::vector<std::string>{"GO_TO_BOOT"});
}

TEST_F(Engine_Test, Idle_Engine_Sleeps_Instead_Of_Spinning)
{
  Start(Boot_Options(), 1);
  std::clock_t before = std::clock();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  double cpu_ms = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  // Less than 60 ms of CPU in 300 ms of wall time: an idle engine waits rather than polls in a
  // tight loop.
  EXPECT_LT(cpu_ms, 60.0);
  EXPECT_TRUE(engine->Is_Idle());
}

TEST_F(Engine_Test, Ending_The_Engine_Interrupts_A_Long_Wait)
{
  Sim_Options options = Boot_Options();
  options.silent_writes = true;
  Start(options, 1, Endless_Ms);
  uint32_t size = 0;
  ASSERT_EQ(Write(0, Random_Bytes(100, 12), size), 1);
  // The block is silently dropped and the least wait is 600 s, so only ending the engine ends that
  // wait.
  Wait_For_Log(1);  // the block is sent: the engine waits for its acknowledgement
  // Destroying the engine on another thread lets the test time it instead of hanging on it.
  auto ended = std::async(std::launch::async, [this] { engine.reset(); });
  EXPECT_EQ(ended.wait_for(Wait_Limit), std::future_status::ready) << "the wait was not interrupted";
}

TEST_F(Engine_Test, File_That_Shrinks_During_Its_Write_Fails_Instead_Of_Sending_Zeros)
{
  Sim_Options options = Boot_Options();
  // Slow enough to change the file while it is sent: about 70 ms a block, and the file's first 32 blocks
  // are already read into its buffer.
  options.baud = 38400;
  Start(options);
  uint32_t size = 0;
  ASSERT_EQ(Write(2, Random_Bytes(57344, 13), size), 1);
  ASSERT_TRUE(Wait_Until([&] { return engine->nciclo.load() >= 2; }));
  // The file is cut to nothing while blocks remain; later blocks cannot be read from it.
  std::filesystem::resize_file(folder / "in.bin", 0);
  Wait_Idle();
  EXPECT_TRUE(engine->Last_Operation_Failed.load());
  // The operation must stop before its 448th block rather than send blocks of zeros.
  EXPECT_LT(engine->nciclo.load(), 448);
}
