#pragma once
// The ping test's result box: a picture for the kind of result, the message and OK.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class TFPing : public QDialog {
  Q_OBJECT
 public:
  enum Kind { Found = 0, Not_Found = 1, Error = 2 };

  explicit TFPing(QWidget* parent = nullptr);
  // Shows the picture of `kind` (none for another kind), `message` and the caption `title`.
  void Prepare(int kind, const std::string& title, const std::string& message);

  QLabel* I_P_F;
  QLabel* I_P_NF;
  QLabel* I_P_E;
  QLabel* Label1;
  QPushButton* LbButton1;
};

extern TFPing* FPing;
