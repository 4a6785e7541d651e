/*
 * Sends ICMP echo requests to check that a device answers, and builds the address the ping test
 * offers for a project. Send_Ping opens the session once, then repeats send-and-wait tries through
 * Echo_Wait. The clock of that wait times each try and the whole run. Project_Ping_Address reads
 * four octet elements from the project's "pargen.xml" and joins them with dots.
 */
#include "compiler/Device_Ping.h"

#include "platform/File_Io.h"
#include "platform/Xml_Document.h"

namespace {

constexpr long long Try_Limit_Ms = 400;
constexpr long long Send_Ping_Limit_Ms = 5000;
constexpr int Good_Tries_Wanted = 2;
const char* const No_Address = "255.255.255.255";

int Ping_Res_Of(Echo_Answer answer)
{
  return answer == Echo_Answer::With_Data ? 1 : 2;
}

}  // namespace

Echo_Outcome Send_Ping(Echo_Session& session, Echo_Wait& wait, const std::string& address, int& ping_res)
{
  // While a wait is already in progress, the call returns Busy at once and leaves ping_res as the
  // caller had it.
  if (Echo_Wait::Waiting()) return Echo_Outcome::Busy;
  ping_res = 0;
  Wait_Clock& clock = wait.Clock();
  // Marks the start of the whole run; the loop condition measures the 5000 ms limit from here, not
  // from the first send.
  const long long start = clock.Now_Ms();
  switch (session.Open(address)) {
    case Echo_Open_Result::Refused_Address: return Echo_Outcome::Refused_Address;
    case Echo_Open_Result::No_Socket: return Echo_Outcome::No_Socket;
    case Echo_Open_Result::Opened: break;
  }
  int good_tries = 0;
  do {
    const long long try_start = clock.Now_Ms();
    if (!session.Send(address)) return Echo_Outcome::Send_Failed;
    // A good answer ends the try at once; any other try lasts its 400 ms, so that requests never
    // follow each other faster than that.
    bool answered_well = false;
    wait.Until(
        [&] {
          const Echo_Answer answer = session.Poll();
          // Only a real answer overwrites ping_res, so a silent try keeps whatever the previous
          // try left.
          if (answer != Echo_Answer::None) ping_res = Ping_Res_Of(answer);
          answered_well = answered_well || answer == Echo_Answer::With_Data;
          return answered_well;
        },
        try_start, Try_Limit_Ms);
    // For example, a good answer and then a silent try raise good_tries to 1 and then 2, which
    // ends the loop.
    if (ping_res == 1) ++good_tries;
  } while (good_tries < Good_Tries_Wanted && clock.Now_Ms() - start <= Send_Ping_Limit_Ms);
  if (ping_res == 1) return Echo_Outcome::Reply_With_Data;
  return ping_res == 2 ? Echo_Outcome::Reply_Without_Data : Echo_Outcome::No_Reply;
}

std::string Project_Ping_Address(const std::string& project_folder)
{
  // An empty or one-character folder gives the no-address text without touching the file system.
  if (project_folder.size() <= 1) return No_Address;
  pugi::xml_document doc;
  pugi::xml_node root;
  if (Load_Xml_File(Join_Path(project_folder, "pargen.xml"), doc, root) != Xml_Load_Result::Loaded) return No_Address;
  std::string address;
  for (const char* name : {"Eth_IP1", "Eth_IP2", "Eth_IP3", "Eth_IP4"}) {
    if (!address.empty()) address += '.';
    address += Child_Text_Or(root, name, "255");
  }
  return address;
}
