#pragma once
// The main window: the numbered steps of a configuration, the tool buttons and the update link.
#include "platform/qt/On_Demand.h"
#include "shell/Main_Steps.h"

#include <QWidget>
#include <functional>
#include <string>

class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

// What the main window's buttons open. Start-up fills in the pages that exist; a button whose page is
// not set does nothing.
struct Main_Window_Actions {
  std::function<bool()> New_Configuration;   // true when a project was created
  std::function<bool()> Open_Configuration;  // true when a project was chosen and opened
  std::function<void()> Set_Communication;
  std::function<void()> Ping_Device;
  std::function<void()> PROFIBUS_Network;
  std::function<void()> Define_Offset;
  std::function<void()> PROFINET_XML;
  std::function<void()> BACnet_Access;
  std::function<void()> Set_BACnet_Access;
  std::function<std::string(const std::string& initial_folder)> Choose_Object_Map_File;  // "" = cancelled
  std::function<void(const std::string& file_name)> Export_Object_Map;
  std::function<bool()> Compile_And_Save;                   // true when the bank files were written
  std::function<void(int bacnet_type)> Show_Update_Dialog;  // the BACnet type matters for model 7 only
  std::function<void()> Show_About;
  std::function<void()> Show_Options;
  std::function<void()> Save_Setting;
  std::function<bool()> Check_Version;  // true when a newer version exists
  std::function<void(const std::string& target)> Open_Link;
  std::function<void()> End_Program;  // after the main window closed (settings saved)
  std::vector<std::function<void()>> Dialogs_Set_Lang;  // Change_Language's dialogs, in order
};

class TFFabrivoneFirmWare : public QWidget {
  Q_OBJECT
 public:
  explicit TFFabrivoneFirmWare(QWidget* parent = nullptr);

  void Set_Lang();
  void Show_Active_Configuration();
  void Change_Language();
  // Enables the update timer when both internet flags are set.
  void Set_Update_Timer(bool enable_internet, bool enable_update);
  // Points the (hidden) update link at the download page, in the current language.
  void Set_Update_Link_Caption();

  Main_Window_Actions Actions;

  QLabel* L_SW_Code;
  QLabel* L_SW_Desc;
  QToolButton* Btn_Info;
  QToolButton* Btn_Opz;
  QToolButton* btn_Exit;
  QLabel* LL_Update;
  QLabel* Label1;
  QLabel* Label7;
  QFrame* Frame_Conf;
  QLabel* L_Name_Conf;
  QLabel* L_Name_Conf_L2;
  QLabel* Step_Labels[6];
  QPushButton* New;
  QPushButton* open;
  QPushButton* btn_Prm_Gen;
  QPushButton* Btn_Ping;
  QPushButton* btn_Network;
  QPushButton* btn_Def_Offset;
  QPushButton* Btn_PROFINET_XML;
  QPushButton* Btn_BACnet_Access;
  QPushButton* Btn_BACnet_Object_Map;
  QPushButton* Btn_Set_BACnet_Access;
  QPushButton* LbButton2;
  QFrame* Bevel_Line;
  QFrame* P_Bottom;
  QTimer* Timer_Update;
  // The save dialogs, built when first shown.
  On_Demand<QFileDialog> SD1;  // the BACnet object map
  On_Demand<QFileDialog> SD_Profinet_XML;
  On_Demand<QFileDialog> SaveEDS;
  On_Demand<QFileDialog> SaveGDS;

  void btn_str_lng1aClick(QPushButton* button);
  void CreateBinaClick();
  void LbButton1Click(QToolButton* button);
  void Timer_UpdateTimer();
  void BACnet_Objects_Map();
  // Ask for a file in the project folder and write the CANopen EDS file or the PROFIBUS slave GSD
  // file there. No control calls them.
  void Crea_EDS();
  void Crea_Gds();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* Step_Button_Widget(Step_Button button) const;
  void Lay_Out_Steps();
  static void Run(const std::function<void()>& action);
};

extern TFFabrivoneFirmWare* FFabrivoneFirmWare;
