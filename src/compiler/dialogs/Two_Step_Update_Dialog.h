#pragma once
// The frame of the TCP and CAN update dialogs: a first step that ends with Cancel and Next, then an
// options step with the four check boxes and the update button.
#include "compiler/dialogs/Update_Dialog_Parts.h"
#include "platform/qt/Dialog_Frame.h"

#include <initializer_list>

class QLabel;
class QPushButton;

class Two_Step_Update_Dialog : public Dialog_Frame {
  Q_OBJECT
 public:
  Two_Step_Update_Dialog(const char* form_name, QWidget* parent);

  QPushButton* Btn_Cancel;
  QPushButton* Btn_Next;
  QLabel* L_Options;
  Option_Boxes Options;
  QPushButton* Btn_Update;

 protected:
  struct Step_Texts {
    int cancel, next, options, first_box, update;
  };
  void Set_Step_Texts(const Step_Texts& texts);
  // Shows the first step (its `controls`, Cancel and Next) or, with `first` false, the options step.
  void Show_First_Step(std::initializer_list<QWidget*> controls, bool first);
};
