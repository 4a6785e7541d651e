#pragma once
#include "platform/Message_Box.h"

#include <QString>

class QWidget;

// Shows the boxes as modal Qt message boxes, titled `title` (the application's display name when
// empty), above the modal dialog open at that moment, else the active window, else `parent`.
class Qt_Message_Presenter : public Message_Presenter {
 public:
  explicit Qt_Message_Presenter(const QString& title = {}, QWidget* parent = nullptr) : title_(title), parent_(parent) {}
  Box_Answer Show(Box_Kind kind, const std::string& text) override;
  void Set_Parent(QWidget* parent) { parent_ = parent; }

 private:
  QString title_;
  QWidget* parent_;
};
