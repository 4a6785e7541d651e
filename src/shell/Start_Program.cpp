/*
 * Starts another program and polls it every 10 ms through the given clock until it ends or
 * Start_Program_Wait_Limit_Ms has passed; a failed start shows an error box with the child's error
 * text.
 */
#include "shell/Start_Program.h"

#include "platform/Message_Box.h"
#include "shell/ULanguage.h"

namespace {

constexpr int kPollMs = 10;
constexpr int kStartFailedText = 1088;

}  // namespace

Start_Result Start_Program(const std::string& NomeSW, const std::vector<std::string>& Parameter, int /*tipo*/,
                           Wait_Clock& clock)
{
  Child_Process process;
  std::string error;
  if (!process.Start(NomeSW, Parameter, error)) {
    Show_Message(Box_Kind::Error, Lang(kStartFailedText) + NomeSW + " (" + error + ")");
    return Start_Result::Not_Started;
  }
  const long long start = clock.Now_Ms();
  while (process.Running()) {
    // The limit runs from the start, and this code does not stop a child still running then; it
    // only reports Abandoned.
    if (clock.Now_Ms() - start >= Start_Program_Wait_Limit_Ms) return Start_Result::Abandoned;
    clock.Sleep_Ms(kPollMs);
  }
  clock.Sleep_Ms(kPollMs);
  return Start_Result::Ended;
}
