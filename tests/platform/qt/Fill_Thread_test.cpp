#include "platform/qt/Fill_Thread.h"
#include "support/Process_Threads.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <set>
#include <string>

// Qt splits each of these fills into tasks of 64 lines for its thread pool: a tall scroll bar as the
// style draws it, and a gradient over an image of 600 lines.
TEST(Fill_Thread, FillsOfManyLinesRunOnTheKeptThreadAndStartNoOther)
{
  Keep_One_Fill_Thread();
  const std::set<std::string> threads = Process_Threads();
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 1000);
  bar.resize(16, 400);
  EXPECT_FALSE(bar.grab().isNull());
  QImage image(300, 600, QImage::Format_ARGB32_Premultiplied);
  QLinearGradient gradient(0, 0, 0, image.height());
  gradient.setColorAt(0, Qt::white);
  gradient.setColorAt(1, Qt::darkBlue);
  QPainter(&image).fillRect(image.rect(), gradient);
  EXPECT_EQ(image.pixelColor(150, 0), QColor(Qt::white)) << "the fill ran to its end";
  EXPECT_EQ(image.pixelColor(150, 599).blue(), QColor(Qt::darkBlue).blue());
  EXPECT_EQ(Process_Threads(), threads) << "no thread was started for the fills";
}
