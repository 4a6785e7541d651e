/*
 * Runs bootloader memory operations on a dedicated engine thread, fed by requests from the
 * window's thread. A request checks the engine is idle, opens its file, stores the address range
 * and publishes a state. The woken engine serves one step per wake: one block for reads and
 * writes, the whole exchange for the other operations. It is called again while the state stays
 * non-idle. Every operation ends in Finish_Operation, which closes the file, records the outcome
 * and returns to idle. Exchanges pair send_cmd or send_data with wait_OK or read_data, whose waits
 * are sliced so a termination request is noticed; Go_To_Boot and read run on the caller's thread
 * instead.
 */
#include "updater/arm_usb.h"

#include "updater/Port_List.h"

#include <algorithm>
#include <cstring>

namespace {

// Longest wall-clock slice of a wait before the engine looks at a termination request again.
constexpr int Wait_Slice_Wall_Ms = 50;
// An answer larger than this is not a protocol answer; the rest is discarded.
constexpr size_t Receive_Buffer_Size = 320;

// Seeks to the end to learn the size, then rewinds so the first block read starts at byte 0;
// returns -1 when the seek fails (ftell's own -1 passes through too).
long File_Size(std::FILE* file)
{
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long size = std::ftell(file);
  std::rewind(file);
  return size;
}

}  // namespace

Tarm_SER::Tarm_SER(Engine_Clock& clock) : clock_(clock) {}

Tarm_SER::~Tarm_SER()
{
  // Terminating first wakes the engine from its wait and from any Wait_Data slice, so the join
  // cannot hang on a pending exchange.
  Request_Terminate();
  if (thread_.joinable()) thread_.join();
  // Closes a file whose request was published but never served, for example when Start was never
  // called.
  if (FileHandle) std::fclose(FileHandle);
}

void Tarm_SER::Start()
{
  // The joinable guard keeps a second call from starting a second engine thread.
  if (!thread_.joinable()) thread_ = std::thread([this] { Execute(); });
}

bool Tarm_SER::Wait_Port_Init(int wall_ms)
{
  std::unique_lock lock(mutex_);
  // The predicate covers a notification sent before this wait began; false means the time ran out
  // first.
  return changed_.wait_for(lock, std::chrono::milliseconds(wall_ms), [this] { return port_init_done_; });
}

// ---- requests (window's thread) ----

void Tarm_SER::Begin_Request(bool clear_diagnosis)
{
  // Reset passes false, so the counters of the previous operation stay visible after a board
  // reset.
  if (clear_diagnosis) {
    ErrorLastCommand.store(0, std::memory_order_relaxed);
    nciclo.store(0, std::memory_order_relaxed);
  }
  Last_Operation_Failed.store(false, std::memory_order_relaxed);
  failures_in_a_row_ = 0;
}

void Tarm_SER::Set_Range(int type, uint32_t start, uint32_t end)
{
  // tipo_memoria is a plain int; it is safe to read on the engine only because Publish's release
  // store follows it.
  tipo_memoria = type;
  indice_memoria_start.store(start, std::memory_order_relaxed);
  indice_memoria_end.store(end, std::memory_order_relaxed);
  indice_memoria.store(start, std::memory_order_relaxed);
}

void Tarm_SER::Publish(int state)
{
  {
    std::lock_guard lock(mutex_);
    // active_ is raised with the state under the lock, so Is_Idle stays false from here until
    // Finish_Operation even if blocca_operazioni publishes idle in between.
    if (state != State_Idle) active_.store(true, std::memory_order_relaxed);
    stato.store(state, std::memory_order_release);
  }
  changed_.notify_all();
}

int Tarm_SER::Request_Read(const Boot::Memory_Region& region, bool region_found, uint32_t Dim)
{
  if (!Is_Idle()) return Busy;
  if (!region_found) return Out_Of_Region;
  // Without Dim the region's default end is used, or its start when that is 0, giving an empty
  // range that the first read step completes at once as a success.
  uint32_t end = Dim != 0 ? region.start + Boot::Blocks_For(Dim) * Boot::Block_Size
                          : (region.default_end != 0 ? region.default_end : region.start);
  // The second test catches a size that fits but whose rounding up to whole blocks would pass the
  // region's limit.
  if (Dim > region.limit - region.start || end > region.limit) return Out_Of_Region;
  // Opened before publishing, so a failure leaves the engine idle; "wb" truncates the chosen file.
  std::FILE* file = std::fopen(filename.c_str(), "wb");
  if (!file) return File_Error;
  FileHandle = file;
  Begin_Request(true);
  Set_Range(region.type, region.start, end);
  // degub is reset only for program-memory reads; other reads keep counting on from it.
  if (region.type == Boot::Type_Program) degub.store(0, std::memory_order_relaxed);
  Publish(State_Read);
  return 1;
}

int Tarm_SER::Request_Write(const Boot::Memory_Region& region, bool region_found, uint32_t& Dim, bool checksum)
{
  if (!Is_Idle()) return Busy;
  if (!region_found) return Out_Of_Region;
  std::FILE* file = std::fopen(filename.c_str(), "rb");
  if (!file) return File_Error;
  long size = File_Size(file);
  if (size < 0) {
    std::fclose(file);
    return File_Error;
  }
  // The file must fit in the region; the range below is rounded up to whole blocks, while
  // write_data_end_ keeps the exact file end.
  if (static_cast<unsigned long>(size) > region.limit - region.start) {
    std::fclose(file);
    return Out_Of_Region;
  }
  Dim = static_cast<uint32_t>(size);
  FileHandle = file;
  Begin_Request(true);
  Set_Range(region.type, region.start, region.start + Boot::Blocks_For(Dim) * Boot::Block_Size);
  // Cleared so the first step reads its block from the file instead of resending buf_rd.
  Prev_Write_Error = false;
  write_data_end_ = region.start + Dim;
  CRC_FW_Enable = checksum;
  // The checksum fields are public and outlive the write, so a later write_CRC_FW request sends
  // this record.
  if (checksum) {
    CRC_FW_Start = region.start;
    CRC_FW_Stop = region.start + Dim;
    CRC_FW_CRC = 0;
  }
  Publish(State_Write);
  return 1;
}

int Tarm_SER::read_mem_prg(int section, uint32_t Dim)
{
  Boot::Memory_Region region{};
  bool found = Boot::Program_Section(section, region);
  return Request_Read(region, found, Dim);
}

int Tarm_SER::write_mem_prg(int section, uint32_t& Dim)
{
  Boot::Memory_Region region{};
  bool found = Boot::Program_Section(section, region);
  // Only program section 0 gets a checksum record prepared.
  return Request_Write(region, found, Dim, section == 0);
}

int Tarm_SER::read_mem_ext(int section, uint32_t Dim)
{
  Boot::Memory_Region region{};
  bool found = Boot::External_Section(section, region);
  return Request_Read(region, found, Dim);
}

int Tarm_SER::write_mem_ext(int section, uint32_t& Dim)
{
  Boot::Memory_Region region{};
  bool found = Boot::External_Section(section, region);
  return Request_Write(region, found, Dim, false);
}

// A request without a range; the range of the last transfer stays for the progress bars.
int Tarm_SER::Request_Simple(int state)
{
  if (!Is_Idle()) return Busy;
  // Only a reset keeps the previous diagnosis counters.
  Begin_Request(state != State_Reset);
  Publish(state);
  return 1;
}

int Tarm_SER::del_mem_ext()
{
  return Request_Simple(State_Erase);
}

int Tarm_SER::read_protection()
{
  return Request_Simple(State_Identity);
}

int Tarm_SER::write_CRC_FW()
{
  return Request_Simple(State_CRC_FW);
}

int Tarm_SER::reset_scheda()
{
  // Unlike the other requests, success is reported as 0.
  return Request_Simple(State_Reset) == 1 ? 0 : Busy;
}

int Tarm_SER::blocca_operazioni()
{
  // active_ stays true, so the engine still wakes, finds the state idle and calls
  // Finish_Operation(true) after its current step.
  Publish(State_Idle);
  return 0;
}

bool Tarm_SER::Is_Idle() const
{
  // Idle state alone is not enough: after blocca_operazioni the engine may still be inside an
  // exchange with the file open.
  return stato.load(std::memory_order_acquire) == State_Idle && !active_.load(std::memory_order_acquire);
}

bool Tarm_SER::Wait_Idle_For(int wall_ms)
{
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(wall_ms), [this] { return Is_Idle(); });
}

void Tarm_SER::Request_Terminate()
{
  {
    std::lock_guard lock(mutex_);
    // Setting idle makes the current operation stop after its step; terminate_ also makes
    // Wait_Data return Failed.
    terminate_.store(true);
    stato.store(State_Idle, std::memory_order_release);
  }
  changed_.notify_all();
}

// ---- engine thread ----

void Tarm_SER::Execute()
{
  // The port is opened on the engine thread; res_connessione is stored before port_init_done_ so
  // Wait_Port_Init's waker sees it.
  bool opened = line_.Open(Com_Port);
  res_connessione.store(opened ? 1 : 0, std::memory_order_release);
  {
    std::lock_guard lock(mutex_);
    port_init_done_ = true;
  }
  changed_.notify_all();
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] {
        // active_ is part of the predicate so an operation stopped by the window (idle state,
        // still active) is finished.
        return terminate_.load() || stato.load(std::memory_order_acquire) != State_Idle || active_.load();
      });
    }
    // Termination is checked before the state, so no further step runs once it is requested.
    if (terminate_.load()) break;
    int state = stato.load(std::memory_order_acquire);
    if (state == State_Idle)
      Finish_Operation(true);  // stopped by the window
    else
      Serve(state);
  }
  // Finishes an operation cut off by termination, closing its file and clearing active_.
  if (active_.load()) Finish_Operation(true);
}

void Tarm_SER::Serve(int state)
{
  // Read, write and checksum steps may return leaving the state unchanged, and Execute then calls
  // Serve again for the next block or retry.
  switch (state) {
    case State_Read: Serve_Read_Block(); break;
    case State_Erase: Serve_Erase(); break;
    case State_Write: Serve_Write_Block(); break;
    case State_CRC_FW: Serve_CRC_FW(); break;
    case State_Reset: {
      // A reset awaits no answer; only a failed send marks it as failed.
      bool sent = send_cmd(Boot::Type_Program, 0, 0, Boot::Cmd_Reset);
      if (!sent) ErrorLastCommand.store(1, std::memory_order_relaxed);
      Finish_Operation(!sent);
      break;
    }
    case State_Identity: Serve_Identity(); break;
    default: Finish_Operation(true); break;
  }
}

void Tarm_SER::Finish_Operation(bool failed)
{
  // The file is closed and the failure flag stored before idle is published, so whoever sees idle
  // (acquire) also sees the outcome.
  if (FileHandle) {
    std::fclose(FileHandle);
    FileHandle = nullptr;
  }
  Last_Operation_Failed.store(failed, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex_);
    stato.store(State_Idle, std::memory_order_release);
    active_.store(false, std::memory_order_release);
  }
  changed_.notify_all();
}

bool Tarm_SER::Count_Failure(Exchange result)
{
  ErrorLastCommand.store(1, std::memory_order_relaxed);
  // A port failure ends the operation at once; refusals end it on the Max_Attempts-th in a row,
  // for example the tenth consecutive refused block. Any success resets the count.
  if (result == Exchange::Port_Failed || ++failures_in_a_row_ >= Max_Attempts) {
    Finish_Operation(true);
    return false;
  }
  return true;
}

void Tarm_SER::Serve_Read_Block()
{
  uint32_t address = indice_memoria.load(std::memory_order_relaxed);
  // Reaching the range's end is the only way a read completes successfully.
  if (address >= indice_memoria_end.load(std::memory_order_relaxed)) {
    Finish_Operation(false);
    return;
  }
  Exchange result = send_cmd(tipo_memoria, address, Boot::Block_Size, Boot::Cmd_Read_Block) ? read_data()
                                                                                           : Exchange::Port_Failed;
  if (result == Exchange::Ok) {
    // Writes buf_count bytes, the count decoded from the answer, which may differ from Block_Size.
    if (std::fwrite(buf_rd, 1, buf_count, FileHandle) != buf_count) {
      Finish_Operation(true);
      return;
    }
    failures_in_a_row_ = 0;
    nciclo.fetch_add(1, std::memory_order_relaxed);
    degub.fetch_add(1, std::memory_order_relaxed);
    // The release store publishes the new address for the window's progress bar.
    indice_memoria.store(address + Boot::Block_Size, std::memory_order_release);
    return;
  }
  // A retryable failure pauses Poll_Ms and leaves the address unchanged, so the same block is
  // asked for again.
  if (Count_Failure(result)) clock_.Sleep_Ms(Poll_Ms);
}

void Tarm_SER::Serve_Write_Block()
{
  uint32_t address = indice_memoria.load(std::memory_order_relaxed);
  if (address >= indice_memoria_end.load(std::memory_order_relaxed)) {
    Finish_Operation(false);
    return;
  }
  // On a retry the block in buf_rd is resent as it is: the file has already advanced past it and
  // its bytes are already in the checksum.
  if (!Prev_Write_Error) {
    // Zeroing pads the last, partial block of the file with zero bytes.
    std::memset(buf_rd, 0, Boot::Block_Size);
    size_t got = std::fread(buf_rd, 1, Boot::Block_Size, FileHandle);
    // A file that has shrunk or cannot be read since the request would be sent as zero bytes.
    if (got < std::min<uint32_t>(Boot::Block_Size, write_data_end_ - address)) {
      Finish_Operation(true);
      return;
    }
    if (CRC_FW_Enable)
      for (size_t i = 0; i < got; ++i) CRC_FW_CRC += buf_rd[i];
  }
  // The full Block_Size is always sent, including the zero padding of the last block.
  Exchange result = send_data(tipo_memoria, address, Boot::Block_Size, Boot::Cmd_Write_Block) ? wait_OK()
                                                                                             : Exchange::Port_Failed;
  if (result == Exchange::Ok) {
    Prev_Write_Error = false;
    failures_in_a_row_ = 0;
    nciclo.fetch_add(1, std::memory_order_relaxed);
    indice_memoria.store(address + Boot::Block_Size, std::memory_order_release);
    return;
  }
  // Unlike reads, a refused write retries without a pause.
  Prev_Write_Error = true;
  Count_Failure(result);
}

void Tarm_SER::Serve_CRC_FW()
{
  // Uses the record fields from the last write with checksum; the record is copied into buf_rd
  // because send_data sends from there.
  std::array<uint8_t, Boot::CRC_Record_Length> record = Boot::Checksum_Record(CRC_FW_Start, CRC_FW_Stop, CRC_FW_CRC);
  std::memcpy(buf_rd, record.data(), record.size());
  Exchange result = send_data(Boot::Type_Program, Boot::Address_CRC_FW, Boot::CRC_Record_Length, Boot::Cmd_Write_CRC_FW)
                        ? wait_OK()
                        : Exchange::Port_Failed;
  if (result == Exchange::Ok)
    Finish_Operation(false);
  else
    Count_Failure(result);
}

void Tarm_SER::Serve_Erase()
{
  // Erase is tried once; the pause below follows even a failed erase before idle is published.
  Exchange result = send_cmd(Boot::Type_External, 0, 0, Boot::Cmd_Erase_External) ? wait_OK() : Exchange::Port_Failed;
  if (result != Exchange::Ok) ErrorLastCommand.store(1, std::memory_order_relaxed);
  clock_.Sleep_Ms(Erase_Pause_Ms);
  Finish_Operation(result != Exchange::Ok);
}

void Tarm_SER::Serve_Identity()
{
  // Set to -1 first so a failed read reports no identity word.
  Protection.store(-1, std::memory_order_relaxed);
  Exchange result = send_cmd(Boot::Type_Program, Boot::Address_Protection, Boot::Block_Size, Boot::Cmd_Read_Block)
                        ? read_data()
                        : Exchange::Port_Failed;
  if (result == Exchange::Ok)
    Protection.store(static_cast<int32_t>(Boot::Identity_Word(buf_rd)), std::memory_order_relaxed);
  else
    ErrorLastCommand.store(1, std::memory_order_relaxed);
  Finish_Operation(result != Exchange::Ok);
}

// ---- protocol steps ----

bool Tarm_SER::send_cmd(int type, uint32_t address, int count, int command)
{
  // Purging first drops stale input so the answer read next belongs to this command; a failed
  // purge sends nothing.
  return line_.Purge() && line_.Write(Boot::Command_Frame(type, address, command, count));
}

bool Tarm_SER::send_data(int type, uint32_t address, int count, int command)
{
  // The frame carries the first count bytes of buf_rd.
  std::string frame = Boot::Data_Frame(type, address, command, buf_rd, count);
  return line_.Purge() && line_.Write(frame);
}

Serial_Line::Wait_Result Tarm_SER::Wait_Data(long long ms)
{
  // With Speed() 1 and 500 ms to wait, slices are at most 50 clock milliseconds, so termination is
  // checked about ten times.
  long long deadline = clock_.Now_Ms() + ms;
  for (;;) {
    // Termination reports Failed, which callers turn into Port_Failed and so end the operation.
    if (terminate_.load()) return Serial_Line::Wait_Result::Failed;
    long long remaining = deadline - clock_.Now_Ms();
    if (remaining <= 0) return Serial_Line::Wait_Result::Timeout;
    int slice = static_cast<int>(std::min<long long>(remaining, Wait_Slice_Wall_Ms * clock_.Speed()));
    Serial_Line::Wait_Result result = line_.Wait_Readable(clock_.Wall_Ms(slice));
    if (result != Serial_Line::Wait_Result::Timeout) return result;
  }
}

bool Tarm_SER::Read_Queued(std::string& answer)
{
  char chunk[Receive_Buffer_Size];
  // Each call appends at most Receive_Buffer_Size bytes; a longer answer needs more calls.
  int count = line_.Read(chunk, sizeof chunk);
  if (count <= 0) return false;  // readable but nothing to read: the port has gone
  answer.append(chunk, static_cast<size_t>(count));
  return true;
}

void Tarm_SER::Discard_Queued()
{
  char chunk[Receive_Buffer_Size];
  // Drains until nothing is queued or a read fails.
  while (line_.Queued() > 0 && line_.Read(chunk, sizeof chunk) > 0) {
  }
}

// The answer is complete when it ends with CR, or when it has stopped growing for one poll interval.
Tarm_SER::Exchange Tarm_SER::wait_OK()
{
  std::string answer;
  // A silent device is Refused (retryable), while a failed port or termination is Port_Failed.
  Serial_Line::Wait_Result first = Wait_Data(clock_.Timeout_Ms(Acknowledge_Timeout_Ms));
  if (first == Serial_Line::Wait_Result::Timeout) return Exchange::Refused;
  if (first == Serial_Line::Wait_Result::Failed || !Read_Queued(answer)) return Exchange::Port_Failed;
  // answer is never empty here, since Read_Queued succeeded with at least one byte.
  while (answer.back() != Boot::CR && answer.size() < Receive_Buffer_Size) {
    Serial_Line::Wait_Result more = Wait_Data(clock_.Timeout_Ms(Poll_Ms));
    if (more == Serial_Line::Wait_Result::Timeout) break;
    if (more == Serial_Line::Wait_Result::Failed || !Read_Queued(answer)) return Exchange::Port_Failed;
  }
  return Boot::Is_Acknowledgement(answer) ? Exchange::Ok : Exchange::Refused;
}

Tarm_SER::Exchange Tarm_SER::read_data()
{
  // Cleared first so a failed read leaves no bytes from an earlier block behind.
  std::memset(buf_rd, 0, Boot::Block_Size);
  buf_count = 0;
  std::string answer;
  // One deadline covers the whole answer, not each chunk.
  long long deadline = clock_.Now_Ms() + clock_.Timeout_Ms(Read_Timeout_Ms);
  while (answer.size() < static_cast<size_t>(Boot::Read_Answer_Length)) {
    long long remaining = deadline - clock_.Now_Ms();
    Serial_Line::Wait_Result result = remaining > 0 ? Wait_Data(remaining) : Serial_Line::Wait_Result::Timeout;
    if (result == Serial_Line::Wait_Result::Timeout) {
      // A partial answer is dropped so it cannot prefix the next exchange's answer.
      Discard_Queued();
      return Exchange::Refused;
    }
    if (result == Serial_Line::Wait_Result::Failed || !Read_Queued(answer)) return Exchange::Port_Failed;
  }
  // Bytes beyond the expected length are dropped for the same reason.
  Discard_Queued();
  if (answer.size() > Receive_Buffer_Size) answer.resize(Receive_Buffer_Size);
  Boot::Read_Answer decoded = Boot::Decode_Read_Answer(answer);
  std::memcpy(buf_rd, decoded.data.data(), Boot::Block_Size);
  // The decoded count is stored in a byte.
  buf_count = static_cast<uint8_t>(decoded.count);
  return decoded.valid ? Exchange::Ok : Exchange::Refused;
}

// ---- window's thread ----

void Tarm_SER::Go_To_Boot(const std::function<void()>& process_messages)
{
  // The text is sent without checking the result; the port is then closed and reported closed
  // while the device restarts.
  line_.Purge();
  line_.Write(Boot::Go_To_Boot_Text);
  line_.Close();
  res_connessione.store(0, std::memory_order_release);
  // A fixed wait of Boot_Wait_Steps × Boot_Wait_Step_Ms (500 clock ms), ended early only by
  // termination.
  for (int i = 0; i < Boot_Wait_Steps && !terminate_.load(); ++i) {
    clock_.Sleep_Ms(Boot_Wait_Step_Ms);
    process_messages();
  }
  // The gateway comes back as a new device; the polls follow the system's port list but the port is
  // reopened only after the full wait, as the bootloader needs it.
  for (int i = 0; i < Boot_Port_Polls && !terminate_.load(); ++i) {
    // The result is not used; the loop always runs all Boot_Port_Polls (41 × 50 = 2050 clock ms).
    find_Com(Com_Port);
    clock_.Sleep_Ms(Boot_Port_Poll_Ms);
    process_messages();
  }
  // On termination the port stays closed and res_connessione stays 0.
  if (terminate_.load()) return;
  bool opened = line_.Open(Com_Port);
  // A gateway slower to come back than a sped-up wait is waited for up to the clock's least wait
  // (none in the program: it opens the port once).
  for (const long long give_up = clock_.Now_Ms() + clock_.Timeout_Ms(0); !opened && !terminate_.load() && clock_.Now_Ms() < give_up;) {
    clock_.Sleep_Ms(Boot_Port_Poll_Ms);
    process_messages();
    opened = line_.Open(Com_Port);
  }
  res_connessione.store(opened ? 1 : 0, std::memory_order_release);
}

std::vector<Serial_Port_Entry> Tarm_SER::SetupEnumAvailableComPorts()
{
  return List_Serial_Ports();
}

bool Tarm_SER::find_Com(const std::string& Com_Name)
{
  std::vector<Serial_Port_Entry> ports = SetupEnumAvailableComPorts();
  // Matches the whole path exactly.
  return std::any_of(ports.begin(), ports.end(), [&](const Serial_Port_Entry& port) { return port.path == Com_Name; });
}

bool Tarm_SER::read()
{
  // Runs on the caller's thread and so shares line_ with the engine; the service panel calls it
  // only when the engine is idle.
  if (!send_cmd(Boot::Type_External, 0, 0x39, Boot::Cmd_Read_Block)) return false;
  return read_data() == Exchange::Ok;
}
