#pragma once
// The BACnet object types a slave's BACnet rule can name in its "Data_Type" text, in the order of the
// gateway's object table.

#include <string>

inline constexpr int BACnet_Type_Count = 18;

// The object type of a rule's "Data_Type" text (any case), or -1 for a text of no type.
int BACnet_Object_Type(const std::string& data_type);
