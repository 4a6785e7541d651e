#pragma once
#include "platform/Message_Box.h"

class QWidget;

// Shows the boxes as modal Qt message boxes above `parent` (or the active window).
class Qt_Message_Presenter : public Message_Presenter {
 public:
  explicit Qt_Message_Presenter(QWidget* parent = nullptr) : parent_(parent) {}
  Box_Answer Show(Box_Kind kind, const std::string& text) override;

 private:
  QWidget* parent_;
};
