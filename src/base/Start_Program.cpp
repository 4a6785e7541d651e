#include "base/Start_Program.h"

#include "base/ULanguage.h"
#include "platform/Message_Box.h"

namespace {

constexpr int Poll_Ms = 10;
constexpr int Text_Start_Failed = 1088;
constexpr int Text_Still_Running = 1247;

// Programs left running after the wait; each later start reaps those that have ended since, so that
// they do not linger as zombies until the configurator exits.
std::vector<Child_Process>& Left_Running()
{
  static std::vector<Child_Process> programs;
  return programs;
}

void Reap_Ended_Programs()
{
  auto& programs = Left_Running();
  std::erase_if(programs, [](Child_Process& program) { return !program.Running(); });
}

}  // namespace

Start_Result Start_Program(const std::string& NomeSW, const std::vector<std::string>& Parameter, int /*tipo*/,
                           Wait_Clock& clock)
{
  Reap_Ended_Programs();
  // Two updaters must never talk to the gateway at the same time.
  if (!Left_Running().empty()) {
    Show_Message(Box_Kind::Error, Lang(Text_Still_Running));
    return Start_Result::Not_Started;
  }
  Child_Process process;
  std::string error;
  if (!process.Start(NomeSW, Parameter, error)) {
    Show_Message(Box_Kind::Error, Lang(Text_Start_Failed) + NomeSW + " (" + error + ")");
    return Start_Result::Not_Started;
  }
  const long long start = clock.Now_Ms();
  while (process.Running()) {
    if (clock.Now_Ms() - start >= Start_Program_Wait_Limit_Ms) {
      Left_Running().push_back(process);
      return Start_Result::Abandoned;
    }
    clock.Sleep_Ms(Poll_Ms);
  }
  clock.Sleep_Ms(Poll_Ms);
  return Start_Result::Ended;
}
