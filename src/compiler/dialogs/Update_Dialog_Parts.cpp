/*
 * Helpers shared by the update and ping dialogs. Check boxes and address edits are made at fixed
 * positions and later read back as an Update_Choice or as a dotted address. A key filter on each
 * edit turns a typed full stop into a move to the next edit. Pings get their socket opener and
 * clock from function statics returned by reference, so they can be swapped, and Window_Echo_Wait
 * binds whichever clock is current when it is called.
 */
#include "compiler/dialogs/Update_Dialog_Parts.h"

#include "base/Comon.h"
#include "base/Program_State.h"
#include "base/Start_Program.h"
#include "platform/qt/Dialog_Frame.h"
#include "platform/qt/Serial_Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Drops a typed full stop and, where asked, moves the focus to the next edit.
class Full_Stop_Filter : public QObject {
 public:
  Full_Stop_Filter(QObject* parent, QLineEdit* next, bool takes_full_stop)
      : QObject(parent), next_(next), takes_full_stop_(takes_full_stop)
  {
  }

 protected:
  // Events other than a full-stop key press go to QObject's filter unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != ".") return QObject::eventFilter(watched, event);
    // Returning false lets the edit receive the full stop as ordinary input.
    if (takes_full_stop_) return false;
    // A disabled or hidden next edit does not take the focus, but the full stop is still
    // swallowed.
    if (next_ && next_->isEnabled() && next_->isVisible()) next_->setFocus();
    return true;
  }

 private:
  QLineEdit* next_;
  bool takes_full_stop_;
};

struct Box_Place {
  int left, top;
};
// The boxes alternate between a left edge of 36 and an indent of 56, each 23 pixels below the one
// before.
constexpr Box_Place Option_Places[4] = {{36, 96}, {56, 119}, {36, 142}, {56, 165}};

}  // namespace

Option_Boxes Make_Option_Boxes(QWidget* parent, const std::array<const char*, 4>& names)
{
  Option_Boxes boxes;
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i] = Place<QCheckBox>(parent, names[i], Option_Places[i].left, Option_Places[i].top, 280, 20);
    // Every option starts ticked.
    boxes[i]->setChecked(true);
  }
  return boxes;
}

void Show_Option_Boxes(const Option_Boxes& boxes)
{
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->move(Option_Places[i].left, Option_Places[i].top);
    boxes[i]->show();
  }
}

Update_Choice Choice_Of(const Option_Boxes& boxes)
{
  return {boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked(), boxes[3]->isChecked()};
}

Address_Edits Make_Address_Edits(QWidget* parent, const std::array<int, 4>& lefts, int top, int width)
{
  const char* names[4] = {"E_IP1", "E_IP2", "E_IP3", "E_IP4"};
  Address_Edits edits;
  for (size_t i = 0; i < edits.size(); ++i) {
    edits[i] = Place<QLineEdit>(parent, names[i], lefts[i], top, width, 22);
    edits[i]->setText("0");
  }
  return edits;
}

std::string Joined_Address(const Address_Edits& edits)
{
  std::string address;
  for (QLineEdit* edit : edits) {
    if (edit != edits.front()) address += '.';
    address += edit->text().toStdString();
  }
  return address;
}

void Show_Address(const Address_Edits& edits, const std::string& address)
{
  std::array<std::string, 4> parts;
  if (address.empty() || !Split_IP_Address(address, parts[0], parts[1], parts[2], parts[3])) return;
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::fromStdString(parts[i]));
}

void Handle_Full_Stops(const Address_Edits& edits, bool last_takes_full_stop)
{
  for (size_t i = 0; i < edits.size(); ++i) {
    const bool last = i + 1 == edits.size();
    // Each filter is a child of its edit and is deleted with it.
    edits[i]->installEventFilter(new Full_Stop_Filter(edits[i], last ? nullptr : edits[i + 1], last && last_takes_full_stop));
  }
}

void Fill_Port_List(QComboBox* list)
{
  list->clear();
  for (const std::string& port : Com_Port_Lister()()) list->addItem(QString::fromStdString(port));
  // An empty list gets index -1, so nothing is selected.
  list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

Update_Folders Current_Folders() { return {Dir_Exe, Dir_Master, Path_Project}; }

void Run_Updater(const std::optional<Updater_Start>& start)
{
  if (start) Start_Program(start->program, start->arguments, 0);
}

Echo_Socket_Opener& Ping_Socket_Opener()
{
  static Echo_Socket_Opener opener = Open_Echo_Socket;
  return opener;
}

Wait_Clock*& Ping_Clock()
{
  static Wait_Clock* clock = &System_Wait_Clock();
  return clock;
}

Echo_Wait Window_Echo_Wait()
{
  // The clock is read when the wait is made; processEvents keeps the windows repainting and clicks
  // arriving while it waits.
  return Echo_Wait(*Ping_Clock(), [] { QApplication::processEvents(); });
}
