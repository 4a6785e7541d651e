#pragma once
// What a user waits for: from an action (a click) to the window it opens shown and painted, as the window
// system paints a window that appears (its expose handled: every visible control drawn into the
// platform's backing store and the image handed to the window system, on an X server put to the server
// and the connection flushed), timed in CPU time of the whole process. The benchmarks run on Qt's
// offscreen platform unless another is asked for (QT_QPA_PLATFORM=xcb under an X server).
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

inline double Process_Cpu_Ms()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Qt's offscreen platform, unless the environment names another.
inline void Use_Offscreen_Unless_Asked()
{
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

class Next_Paint;

// The application of a benchmark that waits for paints: it notes the process's CPU time when the window
// system's expose of a window has been handled, that is when the window has been painted.
class Timed_Application : public QApplication {
 public:
  Timed_Application(int& argc, char** argv) : QApplication(argc, argv) {}
  static Timed_Application& Instance() { return *static_cast<Timed_Application*>(QCoreApplication::instance()); }
  // The process's CPU time when the first window was painted; -1 before.
  double Painted_At() const { return painted_at_; }
  // The one paint waited for, or none.
  void Wait_For(Next_Paint* paint) { waiting_ = paint; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  double painted_at_ = -1;
  Next_Paint* waiting_ = nullptr;
};

// The next paint of a window, waited for while this lives; `then` runs right after it.
class Next_Paint {
 public:
  Next_Paint(const QWidget& window, std::function<void()> then) : window_(window), then_(std::move(then))
  {
    Timed_Application::Instance().Wait_For(this);
  }
  ~Next_Paint() { Timed_Application::Instance().Wait_For(nullptr); }
  Next_Paint(const Next_Paint&) = delete;
  Next_Paint& operator=(const Next_Paint&) = delete;
  bool Of(const QWindow& window) const { return window_.windowHandle() == &window; }
  // The CPU time of the paint; -1 before.
  double At() const { return at_; }
  void Painted(double at)
  {
    at_ = at;
    then_();
  }

 private:
  const QWidget& window_;
  std::function<void()> then_;
  double at_ = -1;
};

inline bool Timed_Application::notify(QObject* receiver, QEvent* event)
{
  const bool handled = QApplication::notify(receiver, event);
  auto* window = event->type() == QEvent::Expose ? qobject_cast<QWindow*>(receiver) : nullptr;
  if (window && window->isExposed()) {
    const double now = Process_Cpu_Ms();
    if (painted_at_ < 0) painted_at_ = now;
    if (Next_Paint* paint = waiting_; paint && paint->Of(*window)) {
      waiting_ = nullptr;
      paint->Painted(now);
    }
  }
  return handled;
}

// Shows a window that is not modal and runs the event loop until it is painted; the process's CPU time
// at that moment, or -1 when it was never painted.
inline double Show_Until_Painted(QWidget& window)
{
  Next_Paint paint(window, [] {});
  window.show();
  for (int turn = 0; turn < 100000 && paint.At() < 0; ++turn) QCoreApplication::processEvents();
  return paint.At();
}

// Runs `click`, which opens `dialog` modally, until the dialog is painted, then closes it with Cancel;
// the CPU time from the click to the painted dialog, or -1 when the dialog never appeared.
inline double Click_Until_Painted(QDialog& dialog, const std::function<void()>& click)
{
  Next_Paint paint(dialog, [&dialog] { dialog.reject(); });
  const double start = Process_Cpu_Ms();
  click();
  return paint.At() < 0 ? -1 : paint.At() - start;
}

// The controls of every baseline window: a dozen buttons in two columns.
inline void Add_Dozen_Buttons(QWidget& window)
{
  for (int i = 0; i < 12; ++i) {
    auto* button = new QPushButton(QString("Button %1").arg(i + 1), &window);
    button->setGeometry(80 + (i % 2) * 178, 112 + (i / 2) * 44, 170, 36);
  }
}

// The baseline of a dialog's figure: a bare Qt dialog of the dialog's size with a dozen buttons, opened
// by a click and painted.
class Bare_Dialog : public QDialog {
 public:
  explicit Bare_Dialog(QSize size)
  {
    setFixedSize(size);
    Add_Dozen_Buttons(*this);
  }
  double Open() { return Click_Until_Painted(*this, [this] { exec(); }); }
};

// Every iteration of `state` runs `click`, which opens `dialog` modally, until the dialog is painted,
// and then opens a bare dialog of the same size the same way. The iteration time is the dialog's CPU
// time; the counters are first_ms (the first opening), bare_first_ms (the bare dialog's first opening
// right after it: what any new window of that size costs the first time it appears), bare_ms and
// ratio (the dialog's mean over the bare one's). `after_first` runs once the first opening has been
// timed. False, the benchmark skipped, when a dialog was not painted.
inline bool Time_Openings(benchmark::State& state, QDialog& dialog, const std::function<void()>& click,
                          const std::function<void()>& after_first = {})
{
  Bare_Dialog bare(dialog.size());
  double dialog_sum = 0, bare_sum = 0, first = -1, bare_first = -1;
  for (auto _ : state) {
    const double opened = Click_Until_Painted(dialog, click);
    const double base = bare.Open();
    if (opened < 0 || base < 0) {
      state.SkipWithError("a dialog was not painted");
      return false;
    }
    if (first < 0) {
      first = opened;
      bare_first = base;
      if (after_first) after_first();
    }
    state.SetIterationTime(opened / 1e3);
    dialog_sum += opened;
    bare_sum += base;
  }
  state.counters["first_ms"] = first;
  state.counters["bare_first_ms"] = bare_first;
  state.counters["bare_ms"] = bare_sum / static_cast<double>(state.iterations());
  state.counters["ratio"] = dialog_sum / bare_sum;
  return true;
}
