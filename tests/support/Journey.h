#pragma once
// The journey layer: the configurator as a user runs it. A journey starts the program as `main` does
// (Set_Application_Rules, Start_Windows in a temporary program folder: the main window shown,
// QApplication::exec on the test's main thread) and plays a user's steps from a script thread of its
// own, while the real event loop runs:
//
//   Journey journey;                       // model 13, an empty program folder
//   const int exit_code = journey.Run([](Journey& user) {
//     user.Click("New");                   // the main window's button: the New Configuration dialog opens
//     user.Wait_For_Window("Fsaveproj");
//     user.Type("E_New_Proj", "P1");
//     user.Click("Btn_OK");
//     user.Wait_For_Main_Window();         // the dialog has closed and the program still runs
//     user.Click(main_window::Update_Device);  // "LbButton2" (support/Control_Names.h)
//     user.Wait_For_Window("FBoot");
//   });
//
// Every step acts on the window on top at that moment: the modal dialog open then, else the main window.
// Controls are found by objectName. Message boxes go through the Recorded_Messages seam (Answer_Next,
// Boxes). Controls whose own names say nothing have readable names in support/Control_Names.h. A step
// that cannot be done (no such control, a window that does not appear within Window_Wait_Ms, the program
// that has ended) fails the test with a message naming the step and stops the script; the journey then
// ends the program. The script must not touch widgets itself: On_Gui runs a
// function on the window thread and gives back its result. When the script returns and the program
// still runs, the journey ends it (Left_Running tells).
#include "base/Model_Table.h"
#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "base/USetting.h"
#include "platform/Message_Box.h"
#include "platform/qt/Column_Grid.h"
#include "platform/qt/Qt_Message_Box.h"
#include "shell/dialogs/Startup.h"
#include "shell/dialogs/UFabrivoneFirmWare.h"
#include "support/Control_Names.h"
#include "support/Grid_Clicks.h"
#include "support/Temp_Folder.h"
#include "support/Wait_Until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

class Journey {
 public:
  // How long a step waits for a window to appear or for the window thread to answer: far above the
  // time it takes, so that a busy machine never reaches it.
  static constexpr int Window_Wait_Ms = static_cast<int>(Wait_Limit.count());

  explicit Journey(int model = 13) : model_(model) {}
  ~Journey()
  {
    if (real_boxes_) Set_Message_Presenter(&boxes_);
    Free_All_Dialogs();
    Model_Type = saved_model_;
    Name_Project.clear();
    Apply_Settings(Program_Settings{});
    Load_Default_Language();
  }
  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  // The program folder, empty until the journey or the program puts something in it.
  const Temp_Folder& Folder() const { return folder_; }
  std::string Path(const std::string& relative) const { return folder_ / relative; }

  // Starts the configurator, runs `script` on its own thread and the event loop on this one until the
  // program ends; returns the event loop's exit code.
  int Run(const std::function<void(Journey&)>& script)
  {
    Model_Type = model_;
    Set_Application_Rules(*qApp);
    Start_Windows(folder_.Path());
    ended_ = false;
    std::thread player([this, &script] { Play(script); });
    const int exit_code = QApplication::exec();
    {
      std::lock_guard lock(mutex_);
      ended_ = true;
    }
    player.join();
    return exit_code;
  }

  // True when the script returned with the program still running and the journey ended it.
  bool Left_Running() const { return left_running_; }

  // How long the steps wait for a window or a condition (Window_Wait_Ms unless set): only a test of a
  // wait that must fail shortens it.
  void Limit_Waits(std::chrono::milliseconds limit) { wait_limit_ = limit; }

  // ---- Steps: from the script thread only ----

  // Clicks the control named `name` in the window on top, with the mouse, in its middle.
  void Click(const std::string& name)
  {
    Step("click " + name, [this, name] {
      QWidget* control = nullptr;
      return Usable_Control(name, control);
    });
    Act("click " + name, [this, name] {
      QWidget* control = nullptr;
      if (Usable_Control(name, control).empty()) QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    });
  }

  // Replaces the text of the edit `name` in the window on top by typing `text` into it, key by key.
  void Type(const std::string& name, const QString& text)
  {
    Step("type into " + name, [this, name, text]() -> std::string {
      QWidget* control = nullptr;
      if (std::string failure = Usable_Control(name, control); !failure.empty()) return failure;
      auto* edit = qobject_cast<QLineEdit*>(control);
      if (!edit) return name + " is no edit";
      edit->setFocus(Qt::MouseFocusReason);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, text);
      return {};
    });
  }

  // Picks the entry `item` of the list or combo box `name` in the window on top, as with the mouse.
  void Pick(const std::string& name, const QString& item)
  {
    Step("pick \"" + item.toStdString() + "\" in " + name, [this, name, item]() -> std::string {
      QWidget* control = nullptr;
      if (std::string failure = Usable_Control(name, control); !failure.empty()) return failure;
      if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
        if (found.isEmpty()) return name + " has no entry \"" + item.toStdString() + "\"";
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.front()).center());
        return {};
      }
      if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(item);
        if (index < 0) return name + " has no entry \"" + item.toStdString() + "\"";
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return {};
      }
      if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        QTabBar* bar = tabs->tabBar();
        for (int index = 0; index < bar->count(); ++index)
          if (bar->tabText(index).trimmed() == item.trimmed()) {  // as the user reads it
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
            return {};
          }
        return name + " has no tab \"" + item.toStdString() + "\"";
      }
      return name + " is neither a list, a combo box nor a tab widget";
    });
  }

  // ---- Steps on the grid `grid` of the window on top; cells as the grid addresses them (row 1 the
  // first data row, column 0 the fixed column) ----

  // Clicks the cell, as with the mouse: it becomes the current cell (a check box toggles).
  void Click_Cell(const std::string& grid, int col, int row)
  {
    Step("click cell " + Grid_Cell_Name(grid, col, row), [this, grid, col, row]() -> std::string {
      Column_Grid* table = nullptr;
      if (std::string failure = Usable_Grid(grid, table); !failure.empty()) return failure;
      Click_Grid_Cell(*table, col, row);
      return {};
    });
  }

  // Double-clicks the cell; whatever window that opens stays open for the next steps.
  void Double_Click_Cell(const std::string& grid, int col, int row)
  {
    Step("find " + grid, [this, grid] {
      Column_Grid* table = nullptr;
      return Usable_Grid(grid, table);
    });
    Act("double-click cell " + Grid_Cell_Name(grid, col, row), [this, grid, col, row] {
      Column_Grid* table = nullptr;
      if (Usable_Grid(grid, table).empty()) Double_Click_Grid_Cell(*table, col, row);
    });
  }

  // Types `text` over the cell's content as a user does: a click on the cell (unless it is the current
  // one), F2, the old text deleted, the keys, Return (Type_Into_Grid_Cell).
  void Type_Cell(const std::string& grid, int col, int row, const QString& text)
  {
    Step("type into cell " + Grid_Cell_Name(grid, col, row), [this, grid, col, row, text]() -> std::string {
      Column_Grid* table = nullptr;
      if (std::string failure = Usable_Grid(grid, table); !failure.empty()) return failure;
      return Type_Into_Grid_Cell(*table, col, row, text);
    });
  }

  // Opens the cell's drop-down and picks `item`, as with the mouse.
  void Pick_Cell(const std::string& grid, int col, int row, const QString& item)
  {
    Step("pick \"" + item.toStdString() + "\" in cell " + Grid_Cell_Name(grid, col, row), [this, grid, col, row, item]() -> std::string {
      Column_Grid* table = nullptr;
      if (std::string failure = Usable_Grid(grid, table); !failure.empty()) return failure;
      return Pick_In_Grid_Cell(*table, col, row, item);
    });
  }

  // ---- Keys as the keyboard sends them: to the control that has the focus in the window on top (an
  // open drop-down list takes them first). A key may open a window that stays open for the next steps;
  // otherwise what it started (an editor's commit on Return) is done before the next step.

  // Presses one key: Return, F2, Tab, ...
  void Press_Key(Qt::Key key)
  {
    Act("press " + QKeySequence(key).toString().toStdString(), [key] { QTest::keyClick(Keyboard_Target(), key); });
    Settle();
  }

  // Types `text`, one key per character, each to the control that has the focus by then.
  void Press_Keys(const QString& text)
  {
    Act("type \"" + text.toStdString() + "\"", [text] {
      for (QChar character : text) QTest::keyClicks(Keyboard_Target(), QString(character));
    });
    Settle();
  }

  // The tool tip the user sees resting the mouse on the cell of the grid `grid` in the window on top;
  // "" when it shows none.
  std::string Cell_Tool_Tip(const std::string& grid, int col, int row)
  {
    std::string tip;
    Step("rest the mouse on cell " + Grid_Cell_Name(grid, col, row), [this, grid, col, row, &tip]() -> std::string {
      Column_Grid* table = nullptr;
      if (std::string failure = Usable_Grid(grid, table); !failure.empty()) return failure;
      const QModelIndex cell = Grid_Cell_Index(*table, col, row);
      table->scrollTo(cell);
      tip = Tool_Tip_At(table->viewport(), table->visualRect(cell).center());
      return {};
    });
    return tip;
  }

  // The tool tip the user sees resting the mouse on the first line of the tree `tree` in the window on
  // top that begins with `start`, on the part of the line in sight; "" when it shows none.
  std::string Tree_Line_Tool_Tip(const std::string& tree, const QString& start)
  {
    std::string tip;
    Step("rest the mouse on the tree line \"" + start.toStdString() + "\"", [this, tree, start, &tip]() -> std::string {
      QWidget* control = nullptr;
      if (std::string failure = Usable_Control(tree, control); !failure.empty()) return failure;
      auto* view = qobject_cast<QTreeView*>(control);
      if (!view) return tree + " is no tree";
      const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, start, 1,
                                                          Qt::MatchStartsWith | Qt::MatchRecursive);
      if (found.isEmpty()) return tree + " has no line beginning with \"" + start.toStdString() + "\"";
      view->scrollTo(found.front());
      const QRect line = view->visualRect(found.front()).intersected(view->viewport()->rect());
      tip = Tool_Tip_At(view->viewport(), line.center());
      return {};
    });
    return tip;
  }

  // The text of a cell of the grid `grid` in the form `form`.
  std::string Cell(const std::string& form, const std::string& grid, int col, int row)
  {
    return On_Gui([this, form, grid, col, row]() -> std::string {
      QWidget* window = Form(form);
      auto* table = window ? window->findChild<Column_Grid*>(QString::fromStdString(grid)) : nullptr;
      if (table) return table->Cells(col, row);
      ADD_FAILURE() << "no grid " << grid << " in " << form;
      return {};
    });
  }

  // "New Configuration" from the main window: the name typed, OK, the main window on top again with the
  // new project open.
  void New_Configuration(const QString& name)
  {
    Click("New");
    Wait_For_Window("Fsaveproj");
    Type("E_New_Proj", name);
    Click("Btn_OK");
    Wait_For_Main_Window();
  }

  // "Set Communication" on the open project: the edits given (objectName, text) typed, OK, the main
  // window on top again.
  void Set_Communication(const std::vector<std::pair<std::string, QString>>& entries = {})
  {
    Click("btn_Prm_Gen");
    Wait_For_Window("Fpargen");
    for (const auto& [edit, text] : entries) Type(edit, text);
    Click("Btn_OK");
    Wait_For_Main_Window();
  }

  // "Update Device" on the open project: the bank files are compiled and the model's update dialog
  // `update_dialog` opens; its Cancel closes it and the main window is on top again.
  void Update_Device(const std::string& update_dialog)
  {
    Click(main_window::Update_Device);
    Wait_For_Window(update_dialog);
    Click("Btn_Cancel");
    Wait_For_Main_Window();
  }

  // Waits until `condition`, checked on the window thread, holds: `what` names it in the failure.
  void Wait_For(const std::string& what, std::function<bool()> condition) { Wait_Until(what, std::move(condition)); }

  // Waits until the modal dialog `form` (its objectName) is open and on top.
  void Wait_For_Window(const std::string& form)
  {
    Wait_Until("the window " + form + " to open", [form] {
      QWidget* top = QApplication::activeModalWidget();
      return top && top->objectName().toStdString() == form && top->isVisible();
    });
  }

  // Waits until no dialog is open any more and the main window is shown, the program still running.
  void Wait_For_Main_Window()
  {
    Wait_Until("the main window to be on top again", [] {
      return !QApplication::activeModalWidget() && FFabrivoneFirmWare && FFabrivoneFirmWare->isVisible();
    });
  }

  // Whether the program still runs: its event loop has not ended and its main window is shown.
  bool Running()
  {
    if (Ended()) return false;
    bool shown = false;
    if (!Try_On_Gui([&shown] { shown = FFabrivoneFirmWare && FFabrivoneFirmWare->isVisible(); })) return false;
    return shown;
  }

  // The name of the window on top: the open modal dialog's, else the main window's.
  std::string Top_Window() { return On_Gui([this] { return Name_Of(Top()); }); }

  // The text of the label, button or edit `name` in the form `form` (the main window by default).
  std::string Text(const std::string& name, const std::string& form = "FFabrivoneFirmWare")
  {
    return On_Gui([this, name, form]() -> std::string {
      QWidget* window = Form(form);
      QWidget* control = window ? window->findChild<QWidget*>(QString::fromStdString(name)) : nullptr;
      if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
      if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().toStdString();
      if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
      ADD_FAILURE() << "no text control " << name << " in " << form;
      return {};
    });
  }

  // The next message box gets `answer`; the boxes shown so far.
  void Answer_Next(Box_Answer answer)
  {
    On_Gui([this, answer] { boxes_.Answer_Next(answer); });
  }
  std::vector<Shown_Box> Boxes()
  {
    return On_Gui([this] { return boxes_.shown; });
  }

  // From now on the boxes are real modal Qt message boxes, as `main` shows them, instead of the seam's.
  void Use_Real_Message_Boxes()
  {
    On_Gui([this] {
      real_boxes_ = std::make_unique<Qt_Message_Presenter>(QString::fromLatin1(Application_Title), FFabrivoneFirmWare);
      Set_Message_Presenter(real_boxes_.get());
    });
  }

  struct Message_Box_Seen {
    std::string title;
    std::string text;
    bool above_its_owner = false;  // transient for the window it was opened from
  };
  // Waits for a real message box on top and closes it with its default button, as a user would.
  Message_Box_Seen Close_Message_Box()
  {
    Wait_Until("a message box to open", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
    const Message_Box_Seen seen = On_Gui([] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      const QWindow* owner = box->parentWidget() ? box->parentWidget()->window()->windowHandle() : nullptr;
      return Message_Box_Seen{box->windowTitle().toStdString(), box->text().toStdString(),
                              owner && box->windowHandle() && box->windowHandle()->transientParent() == owner};
    });
    Act("close the message box", [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QAbstractButton* button = box ? box->defaultButton() : nullptr;
      if (!button && box && !box->buttons().isEmpty()) button = box->buttons().front();
      if (button) QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    });
    return seen;
  }

  // Runs `function` on the window thread and gives back its result; it must not open a window.
  template <class Function>
  auto On_Gui(Function function) -> decltype(function())
  {
    using Result = decltype(function());
    if constexpr (std::is_void_v<Result>) {
      if (!Try_On_Gui(function)) Stop("the window thread did not answer: " + End_Reason());
    } else {
      std::optional<Result> result;
      if (!Try_On_Gui([&result, &function] { result.emplace(function()); })) Stop("the window thread did not answer: " + End_Reason());
      return std::move(*result);
    }
  }

 private:
  struct Stopped : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // A function posted to the window thread. Once the script has given up waiting for it, it does not run.
  struct Posted {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
    bool abandoned = false;
  };

  void Play(const std::function<void(Journey&)>& script)
  {
    try {
      Wait_For_Main_Window();
      script(*this);
    } catch (const Stopped& stop) {
      ADD_FAILURE() << stop.what();
    }
    // A program whose main window is still shown is ended by the journey; one whose main window has
    // closed must end by itself.
    bool shown = false;
    if (!Try_On_Gui([&shown] { shown = FFabrivoneFirmWare && FFabrivoneFirmWare->isVisible(); })) return;
    if (!shown && Wait_For_End()) return;
    if (shown)
      left_running_ = true;
    else
      ADD_FAILURE() << "the main window has closed but the program did not end within " << Window_Wait_Ms << " ms";
    Post([] { QCoreApplication::exit(0); }, false);
  }

  bool Wait_For_End()
  {
    return ::Wait_Until([this] { return Ended(); });
  }

  bool Ended()
  {
    std::lock_guard lock(mutex_);
    return ended_;
  }

  std::string End_Reason() { return Ended() ? "the program has ended" : "no answer within " + std::to_string(Window_Wait_Ms) + " ms"; }

  [[noreturn]] void Stop(const std::string& why) { throw Stopped("journey step failed: " + why); }

  // Posts `function` to the window thread and waits until it has run (done) or only until it has
  // started (a click may open a modal dialog that runs until a later step closes it). False when the
  // program ended or the window thread did not start it in time.
  template <class Function>
  bool Post(Function function, bool wait_until_done)
  {
    auto posted = std::make_shared<Posted>();
    QMetaObject::invokeMethod(
        qApp,
        [posted, function]() mutable {
          {
            std::lock_guard lock(posted->mutex);
            if (posted->abandoned) return;
            posted->started = true;
          }
          posted->changed.notify_all();
          function();
          {
            std::lock_guard lock(posted->mutex);
            posted->done = true;
          }
          posted->changed.notify_all();
        },
        Qt::QueuedConnection);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Window_Wait_Ms);
    std::unique_lock lock(posted->mutex);
    while (!(wait_until_done ? posted->done : posted->started)) {
      if (Ended() || std::chrono::steady_clock::now() >= deadline) {
        if (!posted->started) {
          posted->abandoned = true;
          return false;
        }
        if (Ended()) return false;
      }
      posted->changed.wait_for(lock, std::chrono::milliseconds(10));
    }
    return true;
  }

  template <class Function>
  bool Try_On_Gui(Function function)
  {
    // The function refers to the script's stack: it may only run while the script waits for it.
    return Post([&function] { function(); }, true);
  }

  // A step that checks and does something at once on the window thread; "" when it could be done.
  void Step(const std::string& what, std::function<std::string()> step)
  {
    std::string failure;
    if (!Try_On_Gui([&] { failure = step(); })) Stop(what + ": " + End_Reason());
    if (!failure.empty()) Stop(what + ": " + failure);
  }

  // An action that may open a modal window and so may not return before a later step closes it.
  void Act(const std::string& what, std::function<void()> action)
  {
    if (!Post(std::move(action), false)) Stop(what + ": " + End_Reason());
  }

  void Wait_Until(const std::string& what, std::function<bool()> condition)
  {
    bool answered = true;
    std::string top;
    const bool met = ::Wait_Until(
        [&] {
          bool now = false;
          answered = Try_On_Gui([&] {
            now = condition();
            top = Name_Of(Top());
          });
          return now || !answered;
        },
        wait_limit_);
    if (!answered) Stop("waiting for " + what + ": " + End_Reason());
    if (!met) Stop("waited " + std::to_string(wait_limit_.count()) + " ms for " + what + "; the window on top is " + top);
  }

  // ---- On the window thread ----

  static std::string Name_Of(const QWidget* widget) { return widget ? widget->objectName().toStdString() : std::string("(none)"); }

  static QWidget* Top()
  {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return FFabrivoneFirmWare;
  }

  static QWidget* Form(const std::string& name)
  {
    if (FFabrivoneFirmWare && FFabrivoneFirmWare->objectName().toStdString() == name) return FFabrivoneFirmWare;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName().toStdString() == name) return window;
    return nullptr;
  }

  // Runs what the last action left queued on the window thread (behind it, or inside a window it opened).
  void Settle()
  {
    On_Gui([] { QCoreApplication::processEvents(); });
  }

  static QWidget* Keyboard_Target()
  {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* top = Top();
    QWidget* focus = top ? top->focusWidget() : nullptr;
    return focus ? focus : top;
  }

  // The control `name` in the window on top, shown and enabled; else why not.
  std::string Usable_Control(const std::string& name, QWidget*& control) const
  {
    QWidget* top = Top();
    if (!top) return "no window is open";
    control = top->findChild<QWidget*>(QString::fromStdString(name));
    if (!control) return "the window on top, " + Name_Of(top) + ", has no control " + name;
    if (!control->isVisibleTo(top)) return name + " is hidden in " + Name_Of(top);
    if (!control->isEnabled()) return name + " is disabled in " + Name_Of(top);
    return {};
  }

  std::string Usable_Grid(const std::string& name, Column_Grid*& grid) const
  {
    QWidget* control = nullptr;
    if (std::string failure = Usable_Control(name, control); !failure.empty()) return failure;
    grid = qobject_cast<Column_Grid*>(control);
    return grid ? std::string() : name + " is no grid";
  }

  // The tool tip shown for the mouse resting at `at` in `viewport`; "" when none is shown.
  static std::string Tool_Tip_At(QWidget* viewport, QPoint at)
  {
    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rest);
    return rest.isAccepted() ? QToolTip::text().toStdString() : std::string();
  }

  int model_;
  int saved_model_ = Model_Type;
  Temp_Folder folder_{"journey"};
  Recorded_Messages boxes_;  // installed from the journey's start, answered on the window thread
  std::unique_ptr<Qt_Message_Presenter> real_boxes_;
  std::mutex mutex_;
  bool ended_ = false;
  std::atomic<bool> left_running_{false};
  std::chrono::milliseconds wait_limit_{Window_Wait_Ms};
};
