#pragma once
// The pings of the update dialogs and the ping test, over Icmp_Echo.
#include "platform/Icmp_Echo.h"

#include <string>

// The message shown when a ping cannot open its socket (Echo_Outcome::No_Socket).
inline constexpr int Text_No_Ping_Socket = 1248;

// Each ping waits this long for its answer.
inline constexpr long long Device_Ping_Limit_Ms = 10000;

// The Ethernet update's check (`Send_Ping`): tries of one request each, until two tries have ended
// with a good answer or 5000 ms have passed; a try ends at a good answer or after 400 ms. `ping_res` is the last answer (0 none, 1 with data,
// 2 without) and is not reset between tries, so a good answer followed by silence still counts.
// Reply_With_Data when `ping_res` ends at 1; Reply_Without_Data when at 2; No_Reply when at 0; or why
// nothing could be sent.
Echo_Outcome Send_Ping(Echo_Session& session, Echo_Wait& wait, const std::string& address, int& ping_res);

// The address the ping test offers for the project in `project_folder`: the "Eth_IP1" to "Eth_IP4"
// elements of its "pargen.xml", "255" for each missing one; "255.255.255.255" without a readable file.
std::string Project_Ping_Address(const std::string& project_folder);
