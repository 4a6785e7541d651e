#pragma once
// Define Offset: the user places each byte of each PROFIBUS slave in the gateway's input and output
// arrays (models 4, 5 and 10). The page shows one slave's bytes at a time; its slaves, array sizes and
// steps are its TDefOffset_Page, `Page`, which works on the cells of the grids.
#include "mapping/UDefOffset.h"
#include "platform/qt/Dialog_Frame.h"

class Column_Grid;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

class TFDefOffset : public Dialog_Frame {
  Q_OBJECT
 public:
  explicit TFDefOffset(QWidget* parent = nullptr);
  void Set_Lang();

  TDefOffset_Page Page;

  QLabel* Label1;
  Column_Grid* ACG_DN_Slaves;
  QLabel* Label2;
  QLabel* Label3;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  Column_Grid* ACG_ByteIN;
  Column_Grid* ACG_ByteOUT;
  QPushButton* Btn_OK;
  QPushButton* Btn_Cancel;

 protected:
  void Form_Opened() override { FormShow(); }

 private:
  void FormShow();
  void ACG_DN_SlavesClick();
  void bitbtn1Click();
  Def_Offset_Grids Grids();
};

extern TFDefOffset* FDefOffset;
