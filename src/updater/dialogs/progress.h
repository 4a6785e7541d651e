#pragma once
// The small window that follows one service operation of the engine: a progress bar and Cancel.
#include <QDialog>

class QProgressBar;
class QPushButton;
class QTimer;
class Tarm_SER;
class Engine_Clock;

class TFprogress : public QDialog {
  Q_OBJECT
 public:
  explicit TFprogress(Engine_Clock& clock, QWidget* parent = nullptr);

  // Shows the window (not modal) and follows `engine` until it is idle.
  void Follow(Tarm_SER* engine);

  QProgressBar* ProgressBar1;
  QPushButton* BitBtn1;
  QTimer* Timer1;

  void Timer1Timer();
  void BitBtn1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  Engine_Clock& clock_;
  Tarm_SER* engine_ = nullptr;
};
