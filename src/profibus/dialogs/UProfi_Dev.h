#pragma once
// PROFIBUS Device, the slave editor: the slave's modules picked within its GSD file's limits, its
// module and user parameters, modules made by hand, user parameter bytes typed by hand and the
// slave's options. The network page opens it through `Edit`; it decodes the slave's GSD file once per
// opening and hands back the control states and the decoded file when it closes with OK.
#include "platform/qt/Dialog_Frame.h"
#include "profibus/UPROFI_Network_Actions.h"
#include "profibus/UProfi_Dev.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Column_Grid;
class Prm_Page;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class TFProfi_Dev : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFProfi_Dev(QWidget* parent = nullptr);
  ~TFProfi_Dev() override;
  void Set_Lang();

  // Fills the editor from `in`, shows it modally and gives what it holds on OK. A GSD file that is
  // missing or cannot be read shows an error box and the editor does not open.
  std::optional<Slave_Editor_Result> Edit(const Slave_Editor_Input& in);
  // The two halves of Edit around showing: false (after the error box) when the file cannot be
  // decoded; the result as the controls and the file stand.
  bool Prepare(const Slave_Editor_Input& in);
  Slave_Editor_Result Result() const;

  // The editor's state.
  std::string File_GSD;
  uint8_t New_Dev = 1;
  TGSD_File GSDFile;
  std::vector<TModulo> List_Mod_Sel;
  std::vector<TModulo_Prm_Data> Lista_Prm_Data_Mod;
  std::vector<uint8_t> Array_Prm_Data;
  std::vector<uint8_t> Array_Prm_Data_Modify;
  bool App_Use_Usr_PRM_Manually = false;
  int32_t App_Len_Usr_PRM_Manually = 0;
  Prm_Area App_Data_Usr_PRM_Manually{};
  int32_t Num_Input = 0;
  int32_t Num_Output = 0;
  // What reopening the stored slave could not keep; confirmed on OK before it is stored.
  std::vector<Stored_Module_Change> Stored_Changes;

  // Header.
  QLabel* Label1;
  QLineEdit* E_ID;
  QLabel* Label56;
  QLineEdit* E_ID_Modbus;
  QTabWidget* AdvPageControl1;
  QWidget* AdvTabSheet1;
  QWidget* AdvTabSheet4;
  QWidget* AdvTabSheet2;
  QWidget* AdvTabSheet3;
  QWidget* AdvTabSheet5;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

  // Module Selection.
  QLabel* L_Model_Name1;
  QLabel* L_Vendor_Name1;
  QLabel* L_Ident_Number1;
  QLabel* L_GSD_File_Name1;
  QLabel* L_Prm_Data_Len1;
  QLabel* L_Prm_Data1;
  QCheckBox* CB_Read_Mod_Conf;
  QCheckBox* CB_SendBroadcast;
  QLabel* L_Select_Modules;
  Column_Grid* ASG_Sel;
  QLabel* L_Available_Modules;
  Column_Grid* ASG_Ava;
  QLabel* L_Configuration_Data;
  Column_Grid* ASG_Conf;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton5;
  QToolButton* SB_Move_Over;
  QToolButton* SB_Move_Below;
  QToolButton* SB_Move_Position;
  QMenu* Popup_Module;
  QAction* MovesModuleOver1;
  QAction* MovesModuleBelow1;
  QAction* MovesModuleinPosition1;
  QLabel* L_Maximum_Value;
  std::array<QLabel*, 4> L_Max_Captions{};
  QLabel* L_Max_Input;
  QLabel* L_Max_Output;
  QLabel* L_Max_Data;
  QLabel* L_Max_Module;
  QLabel* L_In_Use;
  QLabel* L_Input_Caption;
  QLabel* L_Output_Caption;
  QLabel* L_Input;
  QLabel* L_Output;

  // User Parameters (the shared part is User_Page).
  Prm_Page* User_Page;
  QCheckBox* CB_Use_PRM_Man;
  QLabel* L_Len_PRM_Man1;
  QLabel* L_PRM_Man1;
  QPushButton* LbButton6;

  // Module Parameters (the shared part is Module_Page).
  QLabel* Label13;
  Column_Grid* ACG_Sel_Prm;
  Prm_Page* Module_Page;

  // Capabilities: the five features, then the eleven baud rates.
  std::array<QFrame*, 16> Squares{};
  std::array<QLabel*, 16> Square_Labels{};
  QLabel* L_Features;
  QLabel* L_Baudrates;
  QFrame* S_Supported;
  QFrame* S_Not_Supported;
  QLabel* L_Supported;
  QLabel* L_Not_Supported;

  // Options.
  QCheckBox* CB_En_Sync;
  QCheckBox* CB_En_Freeze;
  QCheckBox* CB_En_PROFI_TO;
  QCheckBox* CB_En_Modbus_TO;
  QLineEdit* E_TO_Modbus;
  QLabel* Label54;

  // Operations, as the user triggers them.
  void FormShow();
  void Show_Main_Object_GSD();
  void Show_GSD_Modules();
  void Show_Selected_Modules();
  void ASG_AvaClick();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton5Click();
  void ASG_SelDblClickCell(int col, int row);
  void CB_Read_Mod_ConfClick();
  void AdvPageControl1Change(int page);
  void ACG_Sel_PrmClick();
  void CB_Use_PRM_ManClick();
  void LbButton6Click();
  void MovesModuleOver1Click();
  void MovesModuleBelow1Click();
  void MovesModuleinPosition1Click();
  void bitbtn1Click();

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormCreate();
  void Build_Header();
  void Build_Module_Selection();
  void Build_User_Parameters();
  void Build_Module_Parameters();
  void Build_Capabilities();
  void Build_Options();
  void Set_Controls(const Slave_Editor_Input& in);
  // The file's modules and then Show_Selection; Show_Selection: what follows the selection (its header
  // labels and limits, the selected modules, both parameter pages).
  void Full_Refresh();
  void Show_Selection();
  void Show_Capabilities();
  void Show_Manual_Prm_Labels();
  void Apply_Options_Layout();
  void After_Selection_Change();
  void After_Move(std::optional<int> row);
  void Show_Page(QWidget* page);
};

extern TFProfi_Dev* FProfi_Dev;
