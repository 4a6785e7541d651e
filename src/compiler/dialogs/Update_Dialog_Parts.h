#pragma once
// What the update dialogs and the ping test share: the option check boxes, the address edits and
// their full-stop key, the port lists, the start of an updater and the ping's socket and clock.
#include "compiler/Updater_Arguments.h"
#include "platform/Icmp_Echo.h"

#include <QObject>
#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The four check boxes of an options step: firmware, read firmware, configuration, read configuration.
using Option_Boxes = std::array<QCheckBox*, 4>;
Option_Boxes Make_Option_Boxes(QWidget* parent, const std::array<const char*, 4>& names);
// Places them at the options step's positions and shows them.
void Show_Option_Boxes(const Option_Boxes& boxes);
Update_Choice Choice_Of(const Option_Boxes& boxes);

// The four address edits `E_IP1` to `E_IP4`.
using Address_Edits = std::array<QLineEdit*, 4>;
Address_Edits Make_Address_Edits(QWidget* parent, const std::array<int, 4>& lefts, int top, int width);
// The edits' texts joined by full stops.
std::string Joined_Address(const Address_Edits& edits);
// Puts the parts of `address` into the edits when Split_IP_Address accepts it; else changes nothing.
void Show_Address(const Address_Edits& edits, const std::string& address);
// A full stop typed into the first three edits is dropped and moves the focus on to the next edit;
// in the last edit it is dropped too unless `last_takes_full_stop`.
void Handle_Full_Stops(const Address_Edits& edits, bool last_takes_full_stop);

// Refills `list` from Com_Port_Lister and chooses the first port (none when there is none).
void Fill_Port_List(QComboBox* list);

// The program folders and the open project.
Update_Folders Current_Folders();
// Starts the updater and waits for it; a model the dialog does not serve (nothing) starts nothing.
void Run_Updater(const std::optional<Updater_Start>& start);

// The ping's socket and clock: the system's unless a test replaced them.
Echo_Socket_Opener& Ping_Socket_Opener();
Wait_Clock*& Ping_Clock();
// A wait that keeps the windows running while it waits.
Echo_Wait Window_Echo_Wait();
