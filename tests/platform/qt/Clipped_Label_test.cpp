/*
 * Checks that Clipped_Label draws exactly what QLabel draws in a 300-pixel one-line box, pixel for
 * pixel. The texts tried are empty, short, far wider than the box and non-ASCII. The label must
 * also keep and return its whole text, even when only part of it is drawn.
 */
#include "platform/qt/Clipped_Label.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

// What a label shows of `text` in a one-line box of 300 pixels.
template <class Label>
QImage Shown(const QString& text)
{
  Label label;
  label.setGeometry(0, 0, 300, 16);
  label.setText(text);
  return label.grab().toImage();
}

}  // namespace

TEST(Clipped_Label, ShowsWhatALabelShowsOfTextsOfAnyLength)
{
  QString bytes = "Prm Data = ";
  // About 600 entries of "0x.., ": thousands of characters, far wider than the box.
  for (int i = 0; i < 600; ++i) bytes += QString("0x%1, ").arg(i % 256, 2, 16, QChar('0'));
  const QString cases[] = {"", "short", bytes, bytes.left(60), QString(400, 'i'), "Prm Data = \u00e0\u00e8\u00ec " + bytes};
  for (const QString& text : cases) {
    EXPECT_EQ(Shown<Clipped_Label>(text), Shown<QLabel>(text)) << text.left(40).toStdString();
  }
  Clipped_Label label;
  label.setText(bytes);
  EXPECT_EQ(label.text(), bytes) << "the label keeps its whole text";
}
