#pragma once
// Every message box of the programs goes through Show_Message. The window program installs a presenter
// that shows real boxes; tests install a Recorded_Messages, which records each box and answers from a
// script, so that no test ever waits on a modal box.
#include <deque>
#include <string>
#include <vector>

enum class Box_Kind { Error, Warning, Information, Confirm_Yes_No, Confirm_Yes_No_Cancel, Plain };
enum class Box_Answer { Ok, Yes, No, Cancel };

class Message_Presenter {
 public:
  virtual ~Message_Presenter() = default;
  virtual Box_Answer Show(Box_Kind kind, const std::string& text) = 0;
};

// Shows a box through the installed presenter. With none installed the box is written to standard
// error and answered Ok for plain boxes and No for confirmations.
Box_Answer Show_Message(Box_Kind kind, const std::string& text);

// Installs `presenter` (not owned); nullptr restores the default. Returns the previous one.
Message_Presenter* Set_Message_Presenter(Message_Presenter* presenter);

struct Shown_Box {
  Box_Kind kind;
  std::string text;
  bool operator==(const Shown_Box&) const = default;
};

// Test seam: installed for its lifetime, records every box and answers from a script. A box shown
// with the script empty gets Ok, or `unscripted_confirmation` for a confirmation.
class Recorded_Messages : public Message_Presenter {
 public:
  Recorded_Messages();
  ~Recorded_Messages() override;
  Recorded_Messages(const Recorded_Messages&) = delete;
  Recorded_Messages& operator=(const Recorded_Messages&) = delete;

  Box_Answer Show(Box_Kind kind, const std::string& text) override;
  void Answer_Next(Box_Answer answer) { script_.push_back(answer); }

  std::vector<Shown_Box> shown;
  Box_Answer unscripted_confirmation = Box_Answer::No;

 private:
  std::deque<Box_Answer> script_;
  Message_Presenter* previous_;
};
