/*
 * Sends every box to one presenter pointer shared by the whole process, and writes to standard
 * error when none is set. Recorded_Messages installs itself on construction and puts back the
 * presenter it replaced on destruction, so nested recorders restore correctly when destroyed in
 * reverse order.
 */
#include "platform/Message_Box.h"

#include <cstdio>

namespace {

Message_Presenter* g_presenter = nullptr;

bool Is_Confirmation(Box_Kind kind) { return kind == Box_Kind::Confirm_Yes_No || kind == Box_Kind::Confirm_Yes_No_Cancel; }

}  // namespace

Box_Answer Show_Message(Box_Kind kind, const std::string& text)
{
  if (g_presenter) return g_presenter->Show(kind, text);
  std::fprintf(stderr, "%s\n", text.c_str());
  return Is_Confirmation(kind) ? Box_Answer::No : Box_Answer::Ok;
}

Message_Presenter* Set_Message_Presenter(Message_Presenter* presenter)
{
  Message_Presenter* previous = g_presenter;
  g_presenter = presenter;
  return previous;
}

// previous_ is filled by the swap itself, so the destructor reinstalls exactly what was active
// before this recorder.
Recorded_Messages::Recorded_Messages() : previous_(Set_Message_Presenter(this)) {}

Recorded_Messages::~Recorded_Messages() { Set_Message_Presenter(previous_); }

Box_Answer Recorded_Messages::Show(Box_Kind kind, const std::string& text)
{
  shown.push_back({kind, text});
  if (!script_.empty()) {
    Box_Answer answer = script_.front();
    script_.pop_front();
    return answer;
  }
  return Is_Confirmation(kind) ? unscripted_confirmation : Box_Answer::Ok;
}
