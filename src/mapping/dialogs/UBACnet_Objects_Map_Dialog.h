#pragma once
// The save dialog of the BACnet object map (`SD1`): CSV files, opened in the project folder. It asks
// nothing about an existing file; the main window does.
#include <string>

class QWidget;

// The chosen file name, or "" when the user cancelled.
std::string Choose_Object_Map_File(QWidget* owner, const std::string& initial_folder);
