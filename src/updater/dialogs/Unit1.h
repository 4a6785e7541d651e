#pragma once
// The updater's window: the automatic panel with its three status lines and progress bar, which runs
// the automatic update sequence once after start, or the service panel (controls hidden) when the
// program was started without arguments.
#include "updater/Update_Sequence.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TFprogress;

class TFUpdate : public QWidget, public Update_View {
  Q_OBJECT
 public:
  // `arguments` without the program's name; the face must not be Start_Face::Nothing_To_Do.
  TFUpdate(const std::vector<std::string>& arguments, TFprogress* progress, Engine_Clock& clock = Program_Clock(),
           QWidget* parent = nullptr);
  ~TFUpdate() override;

  const Update_Options& Options() const { return options_; }
  bool Protection_OK = false;
  std::string Exe_Folder;  // with a trailing separator
  Tarm_SER* Ser_Engine() const { return engine_.get(); }

  // 0 when every requested step succeeded (the service panel requests none), 1 otherwise, also while
  // the automatic sequence has not ended.
  int Exit_Code() const { return exit_code_; }
  bool Sequence_Ended() const { return sequence_ended_; }

  // Update_View
  void Show_State(int init, int firmware, int project) override;
  void Process_Messages() override;
  void Clear_Progress() override;
  void Follow_Progress() override;
  bool Following_Progress() const override;
  bool Closing() const override { return closing_; }

  // Chooses the file of a service operation: a save dialog for reads, an open dialog for writes, both in
  // Exe_Folder. Returns "" when cancelled. Tests replace it.
  std::function<std::string(bool save)> Choose_File;

  QFrame* Panel_Auto;
  QLabel* LInit;
  QLabel* LFirm;
  QLabel* LProj;
  QProgressBar* GPB;
  QLabel* L_Version;
  QLabel* L_Debug;

  QFrame* Panel_Button;
  QComboBox* CB_ComPort;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QPushButton* Button10;
  QPushButton* Button11;
  QPushButton* Button12;
  QPushButton* BitBtn1;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label9;

  QTimer* T_Avvio_Auto;
  QTimer* T_Auto;
  QTimer* Timer1;

  void T_Avvio_AutoTimer();
  void T_AutoTimer();
  void Timer1Timer();
  bool Read_Protection();

  void Button2Click();
  void Button12Click();
  void Button5Click();
  void Button6Click();
  void Button3Click();
  void Button7Click();
  void Button8Click();
  void Button10Click();
  void Button1Click();
  void BitBtn1Click();
  void Button4Click();

 signals:
  void Sequence_Finished(bool ok);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build_Auto_Panel();
  void Build_Service_Panel();
  void Auto_Update();
  // The identity test of the service operations; shows the warning "Protection" when it fails.
  bool Service_Protection_Test();
  // A file operation of the service panel: `request` makes the engine's request for the chosen file.
  void Service_File_Operation(bool save, const std::function<int(Tarm_SER&)>& request);
  std::string Default_Choose_File(bool save);

  Update_Options options_;
  TFprogress* progress_;
  Engine_Clock& clock_;
  std::unique_ptr<Tarm_SER> engine_;
  bool closing_ = false;
  bool sequence_ended_ = false;
  int exit_code_ = 1;
};
