#pragma once
// Starts an updater program and waits for it, as the update dialogs need.
#include "platform/Process.h"

#include <string>
#include <vector>

enum class Start_Result { Not_Started, Ended, Abandoned };

inline constexpr long long Start_Program_Wait_Limit_Ms = 150000;

// Starts `NomeSW` with the argument list `Parameter` (no shell is involved, so blanks and quotes in an
// argument arrive as they are), then polls every 10 ms until it ends or 150 s have passed; a program
// still running then is left running, and no other program is started (an error box says why) until
// it has ended. A program that cannot be started is reported in an error box.
// `tipo` 0 asks for the program's window to be shown; this host has no hidden start, so it only
// documents the caller's wish.
Start_Result Start_Program(const std::string& NomeSW, const std::vector<std::string>& Parameter, int tipo,
                           Wait_Clock& clock = System_Wait_Clock());
