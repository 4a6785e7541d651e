/*
 * Shows the progress of one engine operation in a small dialog. Follow stores the engine, resets
 * the bar to 0, shows the window and starts the timer. Each tick sets the bar from the engine's
 * three memory indices through Progress_Percent. Once the engine is idle, the tick stops the timer
 * and closes the window. Cancel, closing the window and reject each call blocca_operazioni on the
 * followed engine. Before the first Follow no engine is set, so none of these does anything.
 */
#include "updater/dialogs/progress.h"

#include "updater/Update_Sequence.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int Tick_Ms = 100;
}

TFprogress::TFprogress(Engine_Clock& clock, QWidget* parent) : QDialog(parent), clock_(clock)
{
  setObjectName("Fprogress");
  setWindowTitle("Progress");
  setFixedSize(320, 90);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(16, 16, 288, 20);
  ProgressBar1->setRange(0, 100);
  BitBtn1 = new QPushButton("Cancel", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(120, 50, 80, 28);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The 100 ms tick is passed through the clock's Wall_Ms, so the real interval is whatever that
  // clock makes of it.
  Timer1->setInterval(clock_.Wall_Ms(Tick_Ms));
  connect(Timer1, &QTimer::timeout, this, &TFprogress::Timer1Timer);
  connect(BitBtn1, &QPushButton::clicked, this, &TFprogress::BitBtn1Click);
}

void TFprogress::Follow(Tarm_SER* engine)
{
  engine_ = engine;
  ProgressBar1->setValue(0);
  show();
  Timer1->start();
}

void TFprogress::Timer1Timer()
{
  if (!engine_) return;
  ProgressBar1->setValue(Progress_Percent(engine_->indice_memoria.load(), engine_->indice_memoria_start.load(),
                                          engine_->indice_memoria_end.load()));
  if (engine_->Is_Idle()) {
    Timer1->stop();
    // close() goes through closeEvent, which also calls blocca_operazioni on the engine that has
    // just become idle.
    close();
  }
}

void TFprogress::BitBtn1Click()
{
  if (engine_) engine_->blocca_operazioni();
}

void TFprogress::closeEvent(QCloseEvent* event)
{
  if (engine_) engine_->blocca_operazioni();
  QDialog::closeEvent(event);
}

void TFprogress::reject()
{
  if (engine_) engine_->blocca_operazioni();
  QDialog::reject();
}
