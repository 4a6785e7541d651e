/*
 * Maps a rule's Data_Type text to its BACnet object type. The text's upper-case form is compared
 * with each entry of a fixed table, and the index of the matching entry is the type.
 */
#include "profibus/BACnet_Object_Types.h"

#include "platform/Conversions.h"

namespace {

const char* const Object_Type_Texts[BACnet_Type_Count] = {
    "ANALOG INPUT",      "ANALOG OUT",         "BINARY INPUT",      "BINARY OUT",       "LARGE ANALOG VALUE",
    "DATETIME VALUE",    "POSITIVE INTEGER VALUE", "CHARACTERSTRING VALUE", "INTEGER VALUE", "MULTI STATE INPUT",
    "MULTI STATE OUTPUT", "MULTI STATE VALUE", "ANALOG VALUE",      "BINARY VALUE",     "LIFE SAFETY POINT",
    "LIFE SAFETY ZONE",  "ACCESS DOOR",        "ACCUMULATOR",
};

}  // namespace

int BACnet_Object_Type(const std::string& data_type)
{
  // The table holds upper-case texts, so "Analog Input" matches entry 0 only after this
  // conversion.
  const std::string upper = Upper_Ascii(data_type);
  for (int type = 0; type < BACnet_Type_Count; ++type)
    if (upper == Object_Type_Texts[type]) return type;
  // Also returned for an empty text, since no entry is empty.
  return -1;
}
