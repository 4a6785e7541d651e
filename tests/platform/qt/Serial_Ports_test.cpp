/*
 * Checks Get_Com_Ports against Qt's own list of available ports: the same count, each name a path
 * under /dev/, sorted by Port_Name_Less, and the same list on a second call.
 */
#include "platform/qt/Serial_Ports.h"

#include <gtest/gtest.h>

#include <QSerialPortInfo>
#include <algorithm>

#include "platform/Serial_Port_Names.h"

TEST(Get_Com_Ports, ListsEveryPresentPortByItsDevicePathInOrder)
{
  const std::vector<std::string> ports = Get_Com_Ports();
  EXPECT_EQ(ports.size(), static_cast<size_t>(QSerialPortInfo::availablePorts().size()));
  for (const std::string& port : ports) EXPECT_EQ(port.rfind("/dev/", 0), 0u) << port;
  EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
    return Port_Name_Less(a, b);
  }));
  EXPECT_EQ(Get_Com_Ports(), ports) << "the same ports twice in the same order";
}
