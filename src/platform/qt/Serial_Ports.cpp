/*
 * Lists the serial ports that Qt reports, by system path and sorted, and holds one lister that
 * callers can replace.
 */
#include "platform/qt/Serial_Ports.h"

#include <QSerialPortInfo>

#include "platform/Serial_Port_Names.h"

std::vector<std::string> Get_Com_Ports()
{
  std::vector<std::string> ports;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    const QString path = port.systemLocation();
    if (!path.isEmpty()) ports.push_back(path.toStdString());
  }
  Sort_Port_Names(ports);
  return ports;
}

Com_Port_List_Function& Com_Port_Lister()
{
  // This static is built on the first call, and each later call returns the same object, so a
  // lister assigned through the reference stays in use.
  static Com_Port_List_Function lister = Get_Com_Ports;
  return lister;
}
