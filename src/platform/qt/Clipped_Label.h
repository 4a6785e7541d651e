#pragma once
// A one-line label for a text that may run far beyond its width (a list of bytes): it shows what fits
// and cuts off the rest, as a label does, but lays out only the characters that can show, however long
// its text. Plain text only.
#include <QLabel>

class Clipped_Label : public QLabel {
 public:
  explicit Clipped_Label(QWidget* parent = nullptr) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
