#pragma once
// What a user waits for: from an action (a click) to the window it opens shown and painted, as the event
// loop paints a window that appears (its first paint pass, every visible control drawn into the
// platform's backing store), timed in CPU time of the whole process.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

inline double Process_Cpu_Ms()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Notes the first paint of a window; `then` runs once that paint pass has ended.
class First_Paint : public QObject {
 public:
  First_Paint(QWidget& window, std::function<void()> then) : window_(window), then_(std::move(then))
  {
    window_.installEventFilter(this);
  }
  ~First_Paint() override { window_.removeEventFilter(this); }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The window paints first, then its controls, in one pass: a zero timer runs after that pass.
      QTimer::singleShot(0, this, [this] { then_(); });
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> then_;
  bool seen_ = false;
};

// Shows a window that is not modal and runs the event loop until it is painted; the process's CPU time
// at that moment, or -1 when it was never painted.
inline double Show_Until_Painted(QWidget& window)
{
  double painted_at = -1;
  First_Paint paint(window, [&] { painted_at = Process_Cpu_Ms(); });
  window.show();
  for (int turn = 0; turn < 100000 && painted_at < 0; ++turn) QCoreApplication::processEvents();
  return painted_at;
}

// Runs `click`, which opens `dialog` modally, until the dialog is painted, then closes it with Cancel;
// the CPU time from the click to the painted dialog, or -1 when the dialog never appeared.
inline double Click_Until_Painted(QDialog& dialog, const std::function<void()>& click)
{
  double painted_at = -1;
  First_Paint paint(dialog, [&] {
    painted_at = Process_Cpu_Ms();
    dialog.reject();
  });
  const double start = Process_Cpu_Ms();
  click();
  return painted_at < 0 ? -1 : painted_at - start;
}

// The controls of every baseline window: a dozen buttons in two columns.
inline void Add_Dozen_Buttons(QWidget& window)
{
  for (int i = 0; i < 12; ++i) {
    auto* button = new QPushButton(QString("Button %1").arg(i + 1), &window);
    button->setGeometry(80 + (i % 2) * 178, 112 + (i / 2) * 44, 170, 36);
  }
}

// The baseline of a dialog's figure: a bare Qt dialog with a dozen buttons, opened by a click and painted.
class Bare_Dialog : public QDialog {
 public:
  Bare_Dialog()
  {
    setFixedSize(640, 500);
    Add_Dozen_Buttons(*this);
  }
  double Open() { return Click_Until_Painted(*this, [this] { exec(); }); }
};

// Every iteration of `state` runs `click`, which opens `dialog` modally, until the dialog is painted,
// and then opens a bare dialog the same way. The iteration time is the dialog's CPU time; the counters
// are first_ms (the first opening), bare_ms and ratio (the dialog's mean over the bare one's).
// `after_first` runs once the first opening has been timed. False, the benchmark skipped, when a dialog
// was not painted.
inline bool Time_Openings(benchmark::State& state, QDialog& dialog, const std::function<void()>& click,
                          const std::function<void()>& after_first = {})
{
  Bare_Dialog bare;
  double dialog_sum = 0, bare_sum = 0, first = -1;
  for (auto _ : state) {
    const double opened = Click_Until_Painted(dialog, click);
    const double base = bare.Open();
    if (opened < 0 || base < 0) {
      state.SkipWithError("a dialog was not painted");
      return false;
    }
    if (first < 0) {
      first = opened;
      if (after_first) after_first();
    }
    state.SetIterationTime(opened / 1e3);
    dialog_sum += opened;
    bare_sum += base;
  }
  state.counters["first_ms"] = first;
  state.counters["bare_ms"] = bare_sum / static_cast<double>(state.iterations());
  state.counters["ratio"] = dialog_sum / bare_sum;
  return true;
}
